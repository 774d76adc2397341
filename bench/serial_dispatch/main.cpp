// Serial dispatch benchmark: requests with the reply test moreThan 3 through the device link over a
// pseudo-terminal, against a plain termios poll/read loop doing the same exchange with the same peer. The
// peer is a process of its own that answers every byte at once with four bytes. Prints the time from the
// request's write to its reply, p50 and p99, of both; then the resident memory around 1,000 requests queued
// at once (as rapid button presses would), before, at the peak and after they have drained.

#include "BenchStatistics.h"
#include "DeviceLink.h"
#include "HubDeviceChoice.h"
#include "ReplyTests.h"
#include "SerialPort.h"
#include "SerialPortManager.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTextStream>
#include <QTimer>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {
constexpr int defaultRequests = 10000;
constexpr int rounds = 5;
constexpr double p50Goal = 1.5;
constexpr double p99LimitMs = 2.0;
const QByteArray answer = "OK\n\r";

double nowMicroseconds() {
    return double(BenchStatistics::monotonicNanoseconds()) / 1000.0;
}

qint64 statusKiB(const QByteArray &field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// The hub's side: every byte received is answered at once with one write of four bytes.
[[noreturn]] void runPeer(int controller) {
    char bytes[1024];
    for (;;) {
        pollfd readable{controller, POLLIN, 0};
        if (::poll(&readable, 1, -1) < 0)
            continue;
        const ssize_t count = ::read(controller, bytes, sizeof bytes);
        if (count <= 0) {
            ::usleep(1000);
            continue;
        }
        for (ssize_t index = 0; index < count; ++index) {
            if (::write(controller, answer.constData(), size_t(answer.size())) < 0)
                std::_Exit(1);
        }
    }
}

void makeRaw(int descriptor) {
    termios settings{};
    ::tcgetattr(descriptor, &settings);
    ::cfmakeraw(&settings);
    settings.c_cflag |= CLOCAL | CREAD;
    ::cfsetspeed(&settings, B9600);
    ::tcsetattr(descriptor, TCSANOW, &settings);
}

void discardInput(int descriptor) {
    char bytes[1024];
    while (::read(descriptor, bytes, sizeof bytes) > 0) {
    }
}

// The baseline: write one byte, then poll and read until more than 3 bytes have come.
bool plainExchanges(const QString &path, int count, std::vector<double> &latencies) {
    const int descriptor = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (descriptor < 0)
        return false;
    makeRaw(descriptor);
    discardInput(descriptor);
    char bytes[1024];
    for (int request = 0; request < count; ++request) {
        const double writtenAt = nowMicroseconds();
        if (::write(descriptor, "0", 1) != 1)
            return false;
        ssize_t received = 0;
        while (received <= 3) {
            pollfd readable{descriptor, POLLIN, 0};
            if (::poll(&readable, 1, 2000) <= 0)
                return false;
            const ssize_t count = ::read(descriptor, bytes, sizeof bytes);
            if (count > 0)
                received += count;
        }
        latencies.push_back(nowMicroseconds() - writtenAt);
    }
    ::close(descriptor);
    return true;
}

// The device link: the next request is queued from the reply handler, as a pane does.
class TimingPane : public DeviceLinkListener {
public:
    // Queues count requests at once and runs the loop until every reply has come.
    bool burst(DeviceLink &link, int count, qint64 &peakKiB) {
        std::vector<double> latencies;
        remaining = count;
        samples = &latencies;
        failed = false;
        chained = false;
        QEventLoop loop;
        finished = [&loop] { loop.quit(); };
        for (int request = 0; request < count; ++request)
            link.queueRequest(QByteArrayLiteral("0"), ReplyTests::moreThan(3));
        peakKiB = statusKiB("VmRSS");
        loop.exec();
        chained = true;
        return !failed;
    }

    bool run(DeviceLink &link, int count, std::vector<double> &latencies) {
        remaining = count;
        samples = &latencies;
        failed = false;
        QEventLoop loop;
        finished = [&loop] { loop.quit(); };
        sendNext(link);
        loop.exec();
        return !failed;
    }

    void didReceiveReply(const QByteArray &) override {
        samples->push_back(nowMicroseconds() - writtenAt);
        if (--remaining == 0) {
            finished();
            return;
        }
        if (chained)
            sendNext(*currentLink);
    }

    void requestDidTimeOut() override {
        failed = true;
        finished();
    }

private:
    void sendNext(DeviceLink &link) {
        currentLink = &link;
        writtenAt = nowMicroseconds();
        link.queueRequest(QByteArrayLiteral("0"), ReplyTests::moreThan(3));
    }

    DeviceLink *currentLink = nullptr;
    std::function<void()> finished;
    std::vector<double> *samples = nullptr;
    double writtenAt = 0;
    int remaining = 0;
    bool failed = false;
    bool chained = true;
};
} // namespace

int main(int argc, char *argv[]) {
    const int requests = argc > 1 ? std::atoi(argv[1]) : defaultRequests;

    // The peer is forked before anything of Qt exists.
    const int controller = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (controller < 0 || ::grantpt(controller) != 0 || ::unlockpt(controller) != 0)
        return 1;
    const QString devicePath = QString::fromLocal8Bit(::ptsname(controller));
    // Held open for the whole run, so that the link closing the device does not hang the terminal up.
    const int heldDevice = ::open(::ptsname(controller), O_RDWR | O_NOCTTY | O_NONBLOCK);
    makeRaw(heldDevice);
    const pid_t peer = ::fork();
    if (peer == 0)
        runPeer(controller);
    ::close(controller);

    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    SerialPortManager::shared().useGivenDevices({devicePath});
    // A pseudo-terminal has no adapter's path: chosen as the user would.
    HubDeviceChoice::shared().choose(devicePath);
    TimingPane pane;
    DeviceLink link(pane);

    std::vector<double> linkLatencies, plainLatencies;
    std::vector<double> linkRoundP50, plainRoundP50;
    bool ok = true;
    for (int round = 0; round < rounds && ok; ++round) {
        for (int turn = 0; turn < 2 && ok; ++turn) {
            const bool linkTurn = (round + turn) % 2 == 0;
            std::vector<double> sample;
            if (linkTurn) {
                link.initializeSerialPortForCommunication();
                ok = link.isOpen() && pane.run(link, requests / rounds, sample);
                if (const std::shared_ptr<SerialPort> port =
                        SerialPortManager::shared().portForPath(devicePath))
                    port->close();
            } else {
                ok = plainExchanges(devicePath, requests / rounds, sample);
            }
            (linkTurn ? linkRoundP50 : plainRoundP50).push_back(BenchStatistics::median(sample));
            auto &all = linkTurn ? linkLatencies : plainLatencies;
            all.insert(all.end(), sample.begin(), sample.end());
        }
    }
    constexpr int burstRequests = 1000;
    const qint64 beforeBurstKiB = statusKiB("VmRSS");
    qint64 queuedKiB = 0;
    link.initializeSerialPortForCommunication();
    ok = ok && pane.burst(link, burstRequests, queuedKiB);
    const qint64 afterBurstKiB = statusKiB("VmRSS");
    ::kill(peer, SIGKILL);
    ::waitpid(peer, nullptr, 0);
    ::close(heldDevice);
    if (!ok) {
        out << "serial dispatch: an exchange failed\n";
        return 1;
    }

    using namespace BenchStatistics;
    const double linkP99Ms = percentile(linkLatencies, 0.99) / 1000.0;
    out << "serial dispatch (" << linkLatencies.size() << " requests each, moreThan 3, write to reply, "
        << rounds << " alternating rounds)\n"
        << "  device link:  p50 " << QString::number(median(linkLatencies), 'f', 1) << " us, p99 "
        << QString::number(percentile(linkLatencies, 0.99), 'f', 1)
        << " us; all: " << summary(linkLatencies, QStringLiteral("us"), 1) << '\n'
        << "  termios loop: p50 " << QString::number(median(plainLatencies), 'f', 1) << " us, p99 "
        << QString::number(percentile(plainLatencies, 0.99), 'f', 1)
        << " us; all: " << summary(plainLatencies, QStringLiteral("us"), 1) << '\n'
        << "  p50 of each round: device link " << summary(linkRoundP50, QStringLiteral("us"), 1)
        << "; termios loop " << summary(plainRoundP50, QStringLiteral("us"), 1) << '\n'
        << "  " << ratioLine(QStringLiteral("p50"), median(linkLatencies), median(plainLatencies), p50Goal)
        << '\n'
        << "  p99 of the device link: " << QString::number(linkP99Ms, 'f', 3) << " ms (goal under "
        << QString::number(p99LimitMs, 'f', 1) << " ms: " << (linkP99Ms < p99LimitMs ? "met" : "missed")
        << ")\n"
        << "  resident memory around " << burstRequests << " requests queued at once: before "
        << beforeBurstKiB << " KiB, all queued " << queuedKiB << " KiB, drained " << afterBurstKiB
        << " KiB\n";
    return 0;
}
