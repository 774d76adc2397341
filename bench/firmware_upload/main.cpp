// A firmware update through the real utilities pane, on screen, to the simulated hub's bootloader over a
// pseudo-terminal, the hub taking the bytes at a real 9600-baud line's rate (960 a second) on a thread of
// its own: a file of 300 lines, timed from the bootloader's "U" to the "Finished Updating Firmware"
// alert against the pacing floor (0.1 s of quiet after every line, plus every byte at 960 a second); the
// time left the pane shows as the upload starts against the upload's time; the shortest quiet the
// bootloader saw after a line; the main thread's share of a core over the upload; and
// the worst lateness of a 10 ms timer on the main event loop over the same span.
//
//   bench_firmware_upload [--rounds N]   (default 3; each round takes about 45 s)

#include "BenchStatistics.h"
#include "FirmwareImage.h"
#include "FirmwareProgress.h"
#include "FirmwareUpload.h"
#include "HubOnItsThread.h"
#include "MainThreadStallWatch.h"
#include "NamedControls.h"
#include "RoundsOption.h"
#include "ScriptedDialogs.h"
#include "SerialPort.h"
#include "SerialPortManager.h"
#include "SimulatedHub.h"
#include "UtilitiesViewController.h"
#include "WriteBursts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <ctime>

namespace {
constexpr int records = 299; // and the end-of-file record: 300 lines
constexpr int lineRate = 960;
constexpr double timeGoalLow = 1.00;
constexpr double timeGoalHigh = 1.005;
constexpr double quietGoalMs = 100;
// The time left shown at the start, against the time the upload took: within a few percent.
constexpr double estimateGoal = 0.05;
constexpr double cpuShareGoal = 0.10;
constexpr double stallGoalMs = 50;

QByteArray firmwareFile() {
    return FirmwareImage::ofRecords(records);
}

double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

struct Round {
    bool completed = false;
    bool uploadEqualsFile = false;
    double seconds = 0;
    double cpuShare = 0;
    double worstStallMs = 0;
    double shortestQuietMs = 0;
    double shortestWireQuietMs = 0;
};

Round uploadOnce(const QByteArray &file) {
    Round round;
    QTemporaryDir folder;
    HubOnItsThread hubThread(folder.filePath(QStringLiteral("dev/ttyUSB0")), lineRate);
    if (!hubThread.isReady())
        return round;
    SerialPortManager::shared().useGivenDevices({hubThread.devicePath()});
    const QString path = folder.filePath(QStringLiteral("grillora.hex"));
    if (!FirmwareImage::writeTo(path, file))
        return round;

    ScriptedDialogs dialogs;
    {
        auto pane = UtilitiesViewController::create();
        pane->view()->resize(760, 600);
        pane->view()->show();

        MainThreadStallWatch watch;
        qint64 uploadStartNs = 0;
        double cpuAtStart = 0;
        // Queued from the hub's thread: the "U" has gone out a moment before.
        QObject::connect(hubThread.hub(), &SimulatedHub::answerPieceSent, pane.get(),
                         [&](const QByteArray &bytes) {
                             if (bytes != "U" || uploadStartNs)
                                 return;
                             uploadStartNs = BenchStatistics::monotonicNanoseconds();
                             cpuAtStart = threadCpuSeconds();
                             watch.start();
                         });
        // Every write of the port, as it happens: a firmware line's characters are writes of their own.
        std::vector<TimedWrite> writeNs;
        writeNs.reserve(20000);
        const std::shared_ptr<SerialPort> port =
            SerialPortManager::shared().portForPath(hubThread.devicePath());
        const QMetaObject::Connection countingWrites =
            QObject::connect(port.get(), &SerialPort::wroteToLine, pane.get(), [&](qsizetype bytes) {
                writeNs.push_back({BenchStatistics::monotonicNanoseconds(), bytes});
            });
        // A plain event loop, as the application runs: QTest's waiting sleeps 10 ms between its passes.
        QEventLoop untilAlert;
        bool alerted = false;
        dialogs.whileAlertIsShown([&](const ScriptedDialogs::Alert &alert) {
            if (alerted || !uploadStartNs)
                return;
            alerted = true;
            const double wall = double(BenchStatistics::monotonicNanoseconds() - uploadStartNs) / 1e9;
            round.seconds = wall;
            round.cpuShare = (threadCpuSeconds() - cpuAtStart) / wall;
            round.worstStallMs = watch.stop();
            round.completed = alert.title == QStringLiteral("Finished Updating Firmware");
            untilAlert.quit();
        });
        dialogs.answerNextQuestion(false);
        dialogs.answerNextQuestion(true);
        dialogs.chooseNextFile(path);
        if (auto *update = NamedControls::named<QPushButton>(pane->view(), QStringLiteral("Update firmware")))
            update->click();
        QTimer::singleShot(std::chrono::minutes(3), &untilAlert, &QEventLoop::quit);
        if (!alerted)
            untilAlert.exec();
        // The hub's version is read back after the alert; the next round starts once it has answered.
        while (pane->isReadingVersionBack())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QObject::disconnect(countingWrites);
        const std::vector<double> wireQuiets = quietsBetweenWriteBurstsMs(writeNs, lineRate);
        round.shortestWireQuietMs =
            wireQuiets.empty() ? 0 : *std::min_element(wireQuiets.begin(), wireQuiets.end());
    }
    QCoreApplication::sendPostedEvents();
    SerialPortManager::shared().useGivenDevices({});

    hubThread.onHubThread([&] {
        QByteArray sent = file;
        round.uploadEqualsFile = hubThread.hub()->firmwareUpload() == sent.replace('\n', "");
        const QList<FirmwareLine> &lines = hubThread.hub()->firmwareLines();
        double shortest = 1e9;
        for (qsizetype index = 1; index < lines.size(); ++index)
            shortest = std::min(shortest, double(lines.at(index).gapBefore.count()) / 1000);
        round.shortestQuietMs = shortest;
    });
    return round;
}
} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const int rounds = roundsOption(arguments, 3);
    // The updates' records go in a state folder of the run's own, never the user's.
    const QTemporaryDir stateFolder;
    qputenv("XDG_STATE_HOME", QFile::encodeName(stateFolder.path()));

    const QByteArray file = firmwareFile();
    // Every line, the last empty one after the final LF included, is followed by its pause; the bytes
    // on the line are the file's without its line ends.
    const int lines = int(file.count('\n')) + 1;
    const qsizetype bytes = file.size() - file.count('\n');
    const double floorSeconds = lines * 0.1 + double(bytes) / lineRate;
    const double estimatedSeconds =
        double(FirmwareProgress::timeLeft(QString::fromLatin1(file).split(u'\n'), 0, lineRate * 10,
                                          FirmwareUpload::pauseAfterLine)
                   .count()) /
        1000;

    std::vector<double> ratios, estimateRatios, quiets, wireQuiets, cpuShares, stalls;
    QTextStream out(stdout);
    for (int index = 0; index < rounds; ++index) {
        const Round round = uploadOnce(file);
        if (!round.completed || !round.uploadEqualsFile) {
            out << "firmware upload: round " << index + 1
                << (round.completed ? " sent the bootloader other bytes than the file" : " did not finish")
                << Qt::endl;
            return 1;
        }
        ratios.push_back(round.seconds / floorSeconds);
        estimateRatios.push_back(estimatedSeconds / round.seconds);
        quiets.push_back(round.shortestQuietMs);
        wireQuiets.push_back(round.shortestWireQuietMs);
        cpuShares.push_back(round.cpuShare * 100);
        stalls.push_back(round.worstStallMs);
    }

    using namespace BenchStatistics;
    const auto verdict = [](bool met) { return met ? "met" : "missed"; };
    const double ratio = median(ratios);
    const double shortestQuiet = *std::min_element(quiets.begin(), quiets.end());
    const double cpuShare = median(cpuShares);
    const double worstStall = *std::max_element(stalls.begin(), stalls.end());
    out << "firmware upload: " << lines << " lines, " << bytes << " bytes, the hub taking " << lineRate
        << " bytes a second, " << rounds << " rounds" << Qt::endl;
    out << "  pacing floor: " << QString::number(floorSeconds, 'f', 3) << " s (" << lines << " x 0.1 s + "
        << QString::number(double(bytes) / lineRate, 'f', 3) << " s of bytes)" << Qt::endl;
    out << "  upload time / pacing floor: " << summary(ratios, QString(), 4) << " (goal " << timeGoalLow
        << " to " << timeGoalHigh << ": " << verdict(ratio >= timeGoalLow && ratio <= timeGoalHigh) << ")"
        << Qt::endl;
    const double shortestWireQuiet = *std::min_element(wireQuiets.begin(), wireQuiets.end());
    const double estimateRatio = median(estimateRatios);
    out << "  time left shown at the start (" << QString::number(estimatedSeconds, 'f', 3)
        << " s) / upload time: " << summary(estimateRatios, QString(), 4) << " (goal " << 1 - estimateGoal
        << " to " << 1 + estimateGoal << ": " << verdict(std::abs(estimateRatio - 1) <= estimateGoal) << ")"
        << Qt::endl;
    out << "  shortest quiet after a line, from the writes' times at the line's rate: "
        << summary(wireQuiets, QStringLiteral("ms"), 2) << "; shortest "
        << QString::number(shortestWireQuiet, 'f', 2) << " ms (goal at least " << quietGoalMs
        << " ms: " << verdict(shortestWireQuiet >= quietGoalMs) << ")" << Qt::endl;
    out << "  shortest quiet the simulated hub recorded (a pseudo-terminal also delays what it hands over, "
           "by "
           "up to a few ms on a busy or virtual machine): "
        << summary(quiets, QStringLiteral("ms"), 2) << "; shortest " << QString::number(shortestQuiet, 'f', 2)
        << " ms" << Qt::endl;
    out << "  main thread's share of a core: " << summary(cpuShares, QStringLiteral("%"), 1)
        << " (goal at most " << cpuShareGoal * 100 << " %: " << verdict(cpuShare <= cpuShareGoal * 100) << ")"
        << Qt::endl;
    out << "  main loop worst stall: " << summary(stalls, QStringLiteral("ms"), 1) << "; worst "
        << QString::number(worstStall, 'f', 1) << " ms (goal under " << stallGoalMs
        << " ms: " << verdict(worstStall < stallGoalMs) << ")" << Qt::endl;
    return 0;
}
