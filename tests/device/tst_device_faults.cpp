// The device link when things go wrong: the hub unplugged at each stage of an exchange (one removal, no
// time-out or reply after it, nothing queued written later, the port found again when the hub comes
// back), a command whose byte could not be written (none of its payload follows), a long run of requests
// queued at once (every one written in order, every reply its own), and a hub that sends bytes without
// end (the time-out still comes).

#include "DeviceCommandSenders.h"
#include "DeviceLink.h"
#include "DeviceLinkTestAccess.h"
#include "HubTrafficLog.h"
#include "RecordingListener.h"
#include "ReplyTests.h"
#include "SerialPort.h"
#include "SerialPortManager.h"
#include "SimulatedHub.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

namespace {
struct Pane : RecordingListener {
    DeviceLink link{*this};
    QString queryNumber;
};

// A hub that never stops talking: a process of its own writing a kilobyte of "x" every millisecond to the
// controller side of a pseudo-terminal, until it is destroyed.
class ChatteringHub {
public:
    bool start() {
        controller = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (controller < 0 || ::grantpt(controller) != 0 || ::unlockpt(controller) != 0)
            return false;
        devicePath = QString::fromLocal8Bit(::ptsname(controller));
        writer = ::fork();
        if (writer == 0) {
            const QByteArray chatter(1024, 'x');
            for (;;) {
                [[maybe_unused]] const ssize_t written = ::write(controller, chatter.constData(), 1024);
                ::usleep(1000);
            }
        }
        return writer > 0;
    }

    ~ChatteringHub() {
        if (writer > 0) {
            ::kill(writer, SIGKILL);
            ::waitpid(writer, nullptr, 0);
        }
        if (controller >= 0)
            ::close(controller);
    }

    QString devicePath;

private:
    int controller = -1;
    pid_t writer = -1;
};

enum class Command { NetworkName, NetworkPassword, SecurityType, WEPKey, Throttle };

QString send(Command command, DeviceLink &link) {
    switch (command) {
    case Command::NetworkName:
        return DeviceCommand::sendSSID(link, QStringLiteral("7b 3e"));
    case Command::NetworkPassword:
        return DeviceCommand::sendNetworkPassword(link, QStringLiteral("S3cret-pw"));
    case Command::SecurityType:
        return DeviceCommand::sendSecurityType(link, 4);
    case Command::WEPKey:
        return DeviceCommand::sendWEPKey(link, QStringLiteral("3e0123"));
    case Command::Throttle:
        return DeviceCommand::sendThrottle(link, 51);
    }
    return QString();
}

enum class Stage { Idle, RequestWritten, AnswerHalfReceived, RequestsQueuedBehind, PlainSendHalfAnswered };

// Long enough for any time-out of a request written before the removal to have fired.
constexpr int pastTheTimeOutMs = 2300;
constexpr int longRunTimeoutMs = 120000;
} // namespace

Q_DECLARE_METATYPE(Stage)
Q_DECLARE_METATYPE(Command)

class DeviceFaultsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void unplugAtEachStageOfAnExchange_data();
    void unplugAtEachStageOfAnExchange();
    void failedCommandByteSendsNoPayload_data();
    void failedCommandByteSendsNoPayload();
    void thousandRequestsQueuedAtOnceGoOutInOrder();
    void timeOutComesWhileTheHubSendsWithoutEnd();

private:
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<SimulatedHub> hub;
    SerialPortManager *manager = nullptr;
};

void DeviceFaultsTest::init() {
    folder = std::make_unique<QTemporaryDir>();
    hub = std::make_unique<SimulatedHub>();
    QVERIFY(hub->start());
    QVERIFY(hub->placeLinkAt(folder->filePath(QStringLiteral("dev/ttyUSB0"))));
    hub->setAnswer('0', "PWR OK\n\r");
    hub->setAnswer('1', "512\n\r");
    hub->setAnswer('f', "30\n\r");
    manager = &SerialPortManager::shared();
    manager->useGivenDevices({hub->devicePath()});
}

void DeviceFaultsTest::cleanup() {
    manager->useGivenDevices({});
    hub.reset();
    folder.reset();
}

void DeviceFaultsTest::unplugAtEachStageOfAnExchange_data() {
    QTest::addColumn<Stage>("stage");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QStringList>("eventsBeforeRemoval");

    QTest::newRow("nothing out") << Stage::Idle << QByteArray() << QStringList{};
    QTest::newRow("request written, no answer yet")
        << Stage::RequestWritten << QByteArray("f") << QStringList{};
    QTest::newRow("half the answer received")
        << Stage::AnswerHalfReceived << QByteArray("f") << QStringList{QStringLiteral("data:30")};
    QTest::newRow("requests queued behind the pending one")
        << Stage::RequestsQueuedBehind << QByteArray("8My$Net\0", 8) << QStringList{};
    QTest::newRow("plain send, half answered")
        << Stage::PlainSendHalfAnswered << QByteArray("1") << QStringList{QStringLiteral("data:5")};
}

void DeviceFaultsTest::unplugAtEachStageOfAnExchange() {
    QFETCH(Stage, stage);
    QFETCH(QByteArray, written);
    QFETCH(QStringList, eventsBeforeRemoval);
    Pane pane;
    pane.link.initializeSerialPortForCommunication();
    QVERIFY(DeviceLinkTestAccess::port(pane.link) && DeviceLinkTestAccess::port(pane.link)->isOpen());

    switch (stage) {
    case Stage::Idle:
        break;
    case Stage::RequestWritten:
        hub->faults().silent = true;
        pane.queryNumber = DeviceCommand::queryThrottle(pane.link);
        break;
    case Stage::AnswerHalfReceived:
        hub->faults().pieceSizes = {2};
        hub->faults().pieceGap = std::chrono::minutes(1);
        pane.queryNumber = DeviceCommand::queryThrottle(pane.link);
        QTRY_COMPARE(pane.chunks, QList<QByteArray>{"30"});
        break;
    case Stage::RequestsQueuedBehind:
        hub->faults().silent = true;
        pane.queryNumber = DeviceCommand::sendSSID(pane.link, QStringLiteral("My Net"));
        pane.queryNumber = DeviceCommand::queryThrottle(pane.link);
        QCOMPARE(DeviceLinkTestAccess::port(pane.link)->queuedRequestCount(), 1);
        break;
    case Stage::PlainSendHalfAnswered:
        hub->faults().pieceSizes = {1};
        hub->faults().pieceGap = std::chrono::minutes(1);
        const DeviceCommand::QuerySent sent = DeviceCommand::queryADCNumber(pane.link);
        pane.queryNumber = sent.queryNumber;
        QVERIFY(sent.written);
        QTRY_COMPARE(pane.chunks, QList<QByteArray>{"5"});
        break;
    }
    QTRY_COMPARE(hub->received(), written);

    hub->unplug();
    QTRY_COMPARE(pane.removals, 1);
    QVERIFY(!DeviceLinkTestAccess::port(pane.link));
    QTest::qWait(pastTheTimeOutMs);
    QCOMPARE(pane.events, eventsBeforeRemoval + QStringList{QStringLiteral("removed")});

    hub->faults() = AnswerFaults{};
    hub->clearReceived();
    QVERIFY(hub->plugIn());
    manager->announceArrival(hub->devicePath());
    // No other pane held the old port object, so the hub comes back with a new one.
    QTRY_VERIFY(DeviceLinkTestAccess::port(pane.link));
    QVERIFY(DeviceLinkTestAccess::port(pane.link)->isOpen());
    QVERIFY(hub->isHeldExclusively());
    pane.events.clear();
    pane.queryNumber = DeviceCommand::queryPowerStatus(pane.link);
    QTRY_COMPARE(pane.replies, QList<QByteArray>{"PWR OK\n\r"});
    // Nothing that was queued before the removal went out afterwards.
    QCOMPARE(hub->received(), QByteArray("0"));
    QCOMPARE(pane.events,
             (QStringList{QStringLiteral("data:PWR OK\n\r"), QStringLiteral("reply:PWR OK\n\r")}));
}

// The port closed when the command is sent (its byte cannot be written) and open again before the
// time-out: the command fails with that one time-out, and the hub, which would run a payload as commands
// of its own ("3", "e", "7" then "b"), gets nothing of it.
void DeviceFaultsTest::failedCommandByteSendsNoPayload_data() {
    QTest::addColumn<Command>("command");
    QTest::addColumn<char>("commandByte");
    QTest::newRow("network name") << Command::NetworkName << '8';
    QTest::newRow("network password") << Command::NetworkPassword << '9';
    QTest::newRow("security type") << Command::SecurityType << 'a';
    QTest::newRow("WEP key") << Command::WEPKey << 'b';
    QTest::newRow("throttle") << Command::Throttle << 'e';
}

void DeviceFaultsTest::failedCommandByteSendsNoPayload() {
    QFETCH(Command, command);
    QFETCH(char, commandByte);
    Pane pane;
    pane.link.initializeSerialPortForCommunication();
    const std::shared_ptr<SerialPort> port = DeviceLinkTestAccess::port(pane.link);
    QVERIFY(port && port->isOpen());
    HubTrafficLog::shared().clear();

    port->close();
    pane.queryNumber = send(command, pane.link);
    QCOMPARE(pane.queryNumber, QString(QLatin1Char(commandByte)));
    QVERIFY(port->hasPendingRequest());
    QCOMPARE(port->queuedRequestCount(), 0);
    QVERIFY(port->open());
    QTRY_COMPARE_WITH_TIMEOUT(pane.timeOuts, 1, 5000);
    QVERIFY(!port->hasPendingRequest());

    // The next request is the first thing the hub gets.
    pane.queryNumber = DeviceCommand::queryPowerStatus(pane.link);
    QTRY_COMPARE_WITH_TIMEOUT(pane.replies, QList<QByteArray>{"PWR OK\n\r"}, 5000);
    QCOMPARE(pane.events, QStringList({QStringLiteral("timeout"), QStringLiteral("data:PWR OK\n\r"),
                                       QStringLiteral("reply:PWR OK\n\r")}));
    QCOMPARE(hub->received(), QByteArray("0"));
    QCOMPARE(hub->settings().throttleCode, 30);
    QCOMPARE(hub->settings().networkPassword, QByteArray());
    QCOMPARE(HubTrafficLog::shared().lineCount(), 2);
    QVERIFY(HubTrafficLog::shared().line(0).endsWith(QStringLiteral(" sent 0")));
    HubTrafficLog::shared().clear();
}

void DeviceFaultsTest::thousandRequestsQueuedAtOnceGoOutInOrder() {
    Pane pane;
    pane.link.initializeSerialPortForCommunication();
    QByteArray expectedWritten;
    QList<QByteArray> expectedReplies;
    for (int request = 0; request < 1000; ++request) {
        const bool power = request % 2 == 0;
        pane.link.queueRequest(power ? QByteArrayLiteral("0") : QByteArrayLiteral("f"),
                               ReplyTests::moreThan(3));
        expectedWritten.append(power ? '0' : 'f');
        expectedReplies.append(power ? QByteArrayLiteral("PWR OK\n\r") : QByteArrayLiteral("30\n\r"));
    }
    // One written, the others waiting behind it.
    QVERIFY(DeviceLinkTestAccess::port(pane.link)->hasPendingRequest());
    QCOMPARE(DeviceLinkTestAccess::port(pane.link)->queuedRequestCount(), 999);
    QTRY_COMPARE_WITH_TIMEOUT(pane.replies.size(), 1000, longRunTimeoutMs);
    QCOMPARE(pane.replies, expectedReplies);
    QCOMPARE(hub->received(), expectedWritten);
    QCOMPARE(pane.timeOuts, 0);
    QVERIFY(!DeviceLinkTestAccess::port(pane.link)->hasPendingRequest());
}

void DeviceFaultsTest::timeOutComesWhileTheHubSendsWithoutEnd() {
    ChatteringHub chattering;
    QVERIFY(chattering.start());
    auto port = std::make_shared<SerialPort>(chattering.devicePath);
    RecordingListener listener;
    port->setListener(&listener);
    QVERIFY(port->open());
    port->setSpeed(9600);

    QElapsedTimer sinceWrite;
    sinceWrite.start();
    // The chatter never ends in LF LF CR; the request after it is content with any 4 bytes.
    port->queueRequest({"c", ReplyTests::endsWithLfLfCr(4)});
    port->queueRequest({"0", ReplyTests::moreThan(3)});
    qint64 timedOutAfter = -1;
    qsizetype chunksBeforeTimeOut = 0;
    qsizetype repliesBeforeTimeOut = -1;
    listener.whenTimeOut = [&] {
        timedOutAfter = sinceWrite.elapsed();
        chunksBeforeTimeOut = listener.chunks.size();
        repliesBeforeTimeOut = listener.replies.size();
    };
    QTRY_COMPARE_WITH_TIMEOUT(listener.timeOuts, 1, longRunTimeoutMs);
    QVERIFY2(timedOutAfter >= 1990, QByteArray::number(timedOutAfter));
    QVERIFY(chunksBeforeTimeOut > 0);
    QCOMPARE(repliesBeforeTimeOut, 0);

    QTRY_COMPARE_WITH_TIMEOUT(listener.replies.size(), 1, longRunTimeoutMs);
    QVERIFY(listener.replies.first().size() > 3);
    QCOMPARE(listener.replies.first(), QByteArray(listener.replies.first().size(), 'x'));
    QCOMPARE(listener.timeOuts, 1);
    port->close();
}

QTEST_GUILESS_MAIN(DeviceFaultsTest)
#include "tst_device_faults.moc"
