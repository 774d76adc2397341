// No secret reaches a log: the network password and WEP key as typed, and the stored network password
// read back, through the real Utilities and Wifi Setup panes against the simulated hub on a
// pseudo-terminal, in every order of presses that routes them somewhere, with the system log, Qt's
// messages (standard error), the Hub traffic log, Copy diagnostics and a saved traffic log captured.
// The log lines that hold no secret stay as they are. A command whose byte could not be written sends
// none of its payload: the hub receives nothing of it.

#include "CapturedSystemLog.h"
#include "DeviceLinkTestAccess.h"
#include "HubDevice.h"
#include "HubTrafficLog.h"
#include "NamedControls.h"
#include "ScriptedDialogs.h"
#include "SerialPort.h"
#include "SerialPortManager.h"
#include "SetupMenuViewController.h"
#include "UtilitiesViewController.h"
#include "WifiScan.h"
#include "WifiSetupViewController.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <chrono>
#include <memory>

using Alert = ScriptedDialogs::Alert;

namespace {
// A press while the hub's port is not open.
Alert notOpenAlert(const QString &path) {
    return {QStringLiteral("The hub cannot be reached"),
            QStringLiteral("Serial device %1: not open; the Register Grillora, Wifi Setup and Utilities tabs "
                           "open it")
                .arg(path)};
}

// Every secret of these tests holds it.
const QString secretMark = QStringLiteral("S3cret");
const QString typedPassword = QStringLiteral("S3cret-pw");
const QString typedWEPKey = QStringLiteral("S3cret-wep");
constexpr int patience = 20000;

// Every message Qt's logging is given (what reaches standard error), for as long as it exists.
class CapturedMessages {
public:
    CapturedMessages() {
        captured = this;
        previous = qInstallMessageHandler(&CapturedMessages::handle);
    }
    ~CapturedMessages() {
        qInstallMessageHandler(previous);
        captured = nullptr;
    }
    CapturedMessages(const CapturedMessages &) = delete;
    CapturedMessages &operator=(const CapturedMessages &) = delete;

    QStringList messages;

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message) {
        if (captured)
            captured->messages.append(message);
        if (captured && captured->previous)
            captured->previous(type, context, message);
    }

    static inline CapturedMessages *captured = nullptr;
    QtMessageHandler previous = nullptr;
};

// The requests that carry a secret.
enum class Secret {
    WifiPassword,      // Wifi Setup: Send password
    WifiWEPKey,        // Wifi Setup: Send WEP key
    WifiReadBack,      // Wifi Setup: Check password
    UtilitiesReadBack, // Utilities: Read network password
    UtilitiesPassword, // Utilities: Set network password
};

// The orders of presses around it that route the hub's answers somewhere.
enum class Order {
    Alone,
    // Utilities' Connection status (or ADC number) right after it, the hub answering after 300 ms: its
    // answer is routed into the gathering of the status answer, which logs its first chunk.
    ConnectionStatusAfter,
    ADCNumberAfter,
    // Connection status gathered before, and pressed again after it; the stored password holds the hub's
    // line end "0\n\r", so the gathering only logs it.
    GatheringAroundAPasswordWithTheLineEnd,
    // Connection status; then Power status (the hub not answering it), the secret and Connection status:
    // the status answer completes Power status's request (its test takes any 4 bytes), and the secret
    // goes out behind it while the status answer is gathered.
    BehindPowerStatus,
    // The port closed when it is sent and open again before the time-out.
    FailedCommandWrite,
};

bool isWifi(Secret secret) {
    return secret == Secret::WifiPassword || secret == Secret::WifiWEPKey || secret == Secret::WifiReadBack;
}
} // namespace

Q_DECLARE_METATYPE(Secret)
Q_DECLARE_METATYPE(Order)

class HubSecretsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void passwordReadBackWhileTheStatusIsGathered();
    void passwordAnswerAfterConnectionStatus();
    void failedCommandWriteSendsNoPayload();
    void everySecretInEveryOrder_data();
    void everySecretInEveryOrder();

private:
    void pressSecret(Secret secret);
    void pressUtilities(const QString &button);
    void waitForAlerts(qsizetype count);
    // The hub's reading of everything written so far, through a byte written after it.
    QByteArray receivedBeforeMarker();
    void verifyNoSecretAnywhere();

    std::unique_ptr<HubDevice> device;
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<CapturedSystemLog> systemLog;
    std::unique_ptr<CapturedMessages> messages;
    std::unique_ptr<SetupMenuViewController> setupMenu;
    std::shared_ptr<WifiSetupViewController> wifi;
    std::shared_ptr<UtilitiesViewController> utilities;
};

void HubSecretsTest::init() {
    messages = std::make_unique<CapturedMessages>();
    device = std::make_unique<HubDevice>();
    dialogs = std::make_unique<ScriptedDialogs>();
    systemLog = std::make_unique<CapturedSystemLog>();
    QVERIFY(device->attach());
    device->hub.settings().networkPassword = typedPassword.toUtf8();
    // No network list is needed here: a bus without NetworkManager answers at once.
    WifiScan::useBusConnection(QStringLiteral("no-such-connection"));
    HubTrafficLog::shared().clear();
    setupMenu = std::make_unique<SetupMenuViewController>();
    setupMenu->showWindow();
    setupMenu->window()->menuBar()->findChild<QAction *>(QStringLiteral("hubTrafficAction"))->trigger();
    QVERIFY(NamedControls::windowNamed(QStringLiteral("Hub traffic")));
}

void HubSecretsTest::cleanup() {
    utilities.reset();
    wifi.reset();
    setupMenu.reset();
    device.reset();
    WifiScan::useBusConnection(QString());
    HubTrafficLog::shared().clear();
    systemLog.reset();
    dialogs.reset();
    messages.reset();
}

void HubSecretsTest::pressSecret(Secret secret) {
    switch (secret) {
    case Secret::WifiPassword:
        NamedControls::named<QLineEdit>(wifi->view(), QStringLiteral("Network password"))
            ->setText(typedPassword);
        QVERIFY(NamedControls::press(wifi->view(), QStringLiteral("Send password")));
        return;
    case Secret::WifiWEPKey: {
        auto *types = NamedControls::named<QComboBox>(wifi->view(), QStringLiteral("Security type"));
        types->setCurrentIndex(types->findText(QStringLiteral("WEP-128")));
        Q_EMIT types->activated(types->currentIndex());
        NamedControls::named<QLineEdit>(wifi->view(), QStringLiteral("WEP key"))->setText(typedWEPKey);
        QVERIFY(NamedControls::press(wifi->view(), QStringLiteral("Send WEP key")));
        return;
    }
    case Secret::WifiReadBack:
        QVERIFY(NamedControls::press(wifi->view(), QStringLiteral("Check password")));
        return;
    case Secret::UtilitiesReadBack:
        return pressUtilities(QStringLiteral("Read network password"));
    case Secret::UtilitiesPassword:
        NamedControls::named<QLineEdit>(utilities->view(), QStringLiteral("New network password"))
            ->setText(typedPassword);
        return pressUtilities(QStringLiteral("Set network password"));
    }
}

void HubSecretsTest::pressUtilities(const QString &button) {
    QVERIFY2(NamedControls::press(utilities->view(), button), qPrintable(button));
}

void HubSecretsTest::waitForAlerts(qsizetype count) {
    QTRY_COMPARE_WITH_TIMEOUT(dialogs->alerts.size(), count, patience);
}

QByteArray HubSecretsTest::receivedBeforeMarker() {
    const std::shared_ptr<SerialPort> port =
        SerialPortManager::shared().portForPath(device->hub.devicePath());
    if (!port || !port->sendBytes("h"))
        return "(no marker sent)";
    if (!QTest::qWaitFor([this] { return device->hub.received().endsWith('h'); }, patience))
        return "(no marker received)";
    return device->hub.received().chopped(1);
}

// Nowhere a log or a report can take it: the system log, Qt's messages, the traffic log and its window,
// Copy diagnostics and Save log.
void HubSecretsTest::verifyNoSecretAnywhere() {
    const auto verifyNone = [](const QString &where, const QString &text) {
        QVERIFY2(!text.contains(secretMark), qPrintable(where + QStringLiteral(": ") + text));
    };
    verifyNone(QStringLiteral("system log"), systemLog->lines.join(u'|'));
    verifyNone(QStringLiteral("Qt's messages"), messages->messages.join(u'|'));
    verifyNone(QStringLiteral("traffic log"),
               HubTrafficLog::shared().lastLines(HubTrafficLog::lineLimit).join(u'|'));

    setupMenu->window()->menuBar()->findChild<QAction *>(QStringLiteral("copyDiagnosticsAction"))->trigger();
    const QString diagnostics = QGuiApplication::clipboard()->text();
    QVERIFY(diagnostics.contains(QStringLiteral("Hub traffic, the last 200 lines:")));
    verifyNone(QStringLiteral("Copy diagnostics"), diagnostics);

    const QString file = device->folder.filePath(QStringLiteral("traffic.txt"));
    dialogs->chooseNextFile(file);
    const qsizetype alertsBefore = dialogs->alerts.size();
    QVERIFY(NamedControls::press(NamedControls::windowNamed(QStringLiteral("Hub traffic")),
                                 QStringLiteral("Save log")));
    QCOMPARE(dialogs->alerts.size(), alertsBefore);
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QString savedText = QString::fromUtf8(saved.readAll());
    QVERIFY(!savedText.isEmpty());
    verifyNone(QStringLiteral("saved log"), savedText);
}

// The first sequence of the report: the read-back waits behind Power status, which the hub does not
// answer; the second connection status answer completes that request instead, the read-back goes out,
// and its answer, though the last command is "2", stays out of the gathering of the connection status:
// it is shown only by the read-back's own alert.
void HubSecretsTest::passwordReadBackWhileTheStatusIsGathered() {
    utilities = UtilitiesViewController::create();
    device->hub.setAnswer('0', QByteArray());
    pressUtilities(QStringLiteral("Connection status"));
    QTRY_COMPARE_WITH_TIMEOUT(systemLog->lines.size(), 1, patience);
    pressUtilities(QStringLiteral("Power status"));
    pressUtilities(QStringLiteral("Read network password"));
    pressUtilities(QStringLiteral("Connection status"));

    waitForAlerts(3);
    QCOMPARE(dialogs->alerts,
             QList<Alert>({{QStringLiteral("CONNECTED\n\rCONNECTED\n\r"),
                            QStringLiteral("Grillora is Connected to your WIFI Network")},
                           {QStringLiteral("CONNECTED\n\r"), QStringLiteral("Success")},
                           {typedPassword + QStringLiteral("\n\n\r"), QStringLiteral("Success")}}));
    QCOMPARE(systemLog->lines, QStringList{QStringLiteral("The string is CONNECTED\n\r")});
    verifyNoSecretAnywhere();
}

// The second: the hub answers after 300 ms, and Connection status is pressed after Read network
// password: the password's chunks do not begin the gathering, the status answer does.
void HubSecretsTest::passwordAnswerAfterConnectionStatus() {
    utilities = UtilitiesViewController::create();
    device->hub.faults().delay = std::chrono::milliseconds(300);
    pressUtilities(QStringLiteral("Read network password"));
    pressUtilities(QStringLiteral("Connection status"));

    waitForAlerts(1);
    QTRY_COMPARE_WITH_TIMEOUT(systemLog->lines, QStringList{QStringLiteral("The string is CONNECTED\n\r")},
                              patience);
    QCOMPARE(dialogs->alerts,
             QList<Alert>({{typedPassword + QStringLiteral("\n\n\r"), QStringLiteral("Success")}}));
    verifyNoSecretAnywhere();
}

// The report's failed write: Set network password while the port is closed, open again before the
// time-out. The press says at once that the port is not open and writes nothing, so the hub gets none of
// the payload, which it would have run as commands (its MAC address, a new throttle). A command whose
// byte cannot be written once it is under way is dropped whole by the port (tst_device_faults).
void HubSecretsTest::failedCommandWriteSendsNoPayload() {
    utilities = UtilitiesViewController::create();
    const std::shared_ptr<SerialPort> port = DeviceLinkTestAccess::port(utilities->deviceLink());
    QVERIFY(port && port->isOpen());
    const int throttleCode = device->hub.settings().throttleCode;
    port->close();
    pressSecret(Secret::UtilitiesPassword);
    QVERIFY(port->open());

    waitForAlerts(1);
    QCOMPARE(dialogs->alerts, QList<Alert>{notOpenAlert(device->hub.devicePath())});
    QVERIFY(!utilities->deviceLink().hasRequestsOutstanding());
    QCOMPARE(receivedBeforeMarker(), QByteArray());
    QCOMPARE(device->hub.settings().throttleCode, throttleCode);
    QCOMPARE(device->hub.settings().networkPassword, typedPassword.toUtf8());
    QCOMPARE(dialogs->alerts.size(), 1);
    verifyNoSecretAnywhere();
}

void HubSecretsTest::everySecretInEveryOrder_data() {
    QTest::addColumn<Secret>("secret");
    QTest::addColumn<Order>("order");
    QTest::addColumn<int>("alertCount");
    QTest::addColumn<QStringList>("logLines");

    const QString connected = QStringLiteral("The string is CONNECTED\n\r");
    const QString adcNumber = QStringLiteral("The string is ADC 0512\n\r");
    const QString passwordSaved = QStringLiteral("The string is PASSWORD SAVED\n\r");
    const QString keySaved = QStringLiteral("The string is KEY SAVED\n\r");

    const struct {
        const char *name;
        Secret secret;
        QString savedLine;
    } senders[] = {{"Wifi Setup's password", Secret::WifiPassword, passwordSaved},
                   {"Wifi Setup's WEP key", Secret::WifiWEPKey, keySaved},
                   {"Utilities' network password", Secret::UtilitiesPassword, passwordSaved}};
    for (const auto &sender : senders) {
        const QByteArray name(sender.name);
        QTest::newRow((name + ", alone").constData()) << sender.secret << Order::Alone << 1 << QStringList();
        QTest::newRow((name + ", connection status after").constData())
            << sender.secret << Order::ConnectionStatusAfter << 2 << QStringList{sender.savedLine};
        QTest::newRow((name + ", behind Power status").constData())
            << sender.secret << Order::BehindPowerStatus << 3 << QStringList{connected, sender.savedLine};
        QTest::newRow((name + ", failed command write").constData())
            << sender.secret << Order::FailedCommandWrite << 1 << QStringList();
    }
    const struct {
        const char *name;
        Secret secret;
    } readBacks[] = {{"Wifi Setup's read-back", Secret::WifiReadBack},
                     {"Utilities' read-back", Secret::UtilitiesReadBack}};
    for (const auto &readBack : readBacks) {
        const QByteArray name(readBack.name);
        QTest::newRow((name + ", alone").constData())
            << readBack.secret << Order::Alone << 1 << QStringList();
        // The read-back's answer reaches no gathering: the status answer after it begins one.
        QTest::newRow((name + ", connection status after").constData())
            << readBack.secret << Order::ConnectionStatusAfter << 1 << QStringList{connected};
        QTest::newRow((name + ", ADC number after").constData())
            << readBack.secret << Order::ADCNumberAfter << 1 << QStringList{adcNumber};
        QTest::newRow((name + ", gathering around a password with the line end").constData())
            << readBack.secret << Order::GatheringAroundAPasswordWithTheLineEnd << 2
            << QStringList{connected};
        QTest::newRow((name + ", behind Power status").constData())
            << readBack.secret << Order::BehindPowerStatus << 3 << QStringList{connected};
    }
}

// Each row ends once its alerts have come and its log lines are written; the lines that hold no secret
// are the hub's texts as they came.
void HubSecretsTest::everySecretInEveryOrder() {
    QFETCH(Secret, secret);
    QFETCH(Order, order);
    QFETCH(int, alertCount);
    QFETCH(QStringList, logLines);

    // The pane made last listens: with both, the Utilities pane gets the answers to the Wifi pane's
    // requests and routes them by its own last command.
    const bool both = isWifi(secret) && order != Order::Alone && order != Order::FailedCommandWrite;
    if (isWifi(secret))
        wifi = WifiSetupViewController::create();
    if (!isWifi(secret) || both)
        utilities = UtilitiesViewController::create();
    const DeviceLink &link = utilities ? utilities->deviceLink() : wifi->deviceLink();
    const std::shared_ptr<SerialPort> port = DeviceLinkTestAccess::port(link);
    QVERIFY(port && port->isOpen());
    if (order == Order::GatheringAroundAPasswordWithTheLineEnd)
        device->hub.settings().networkPassword = "S3cret0\n\rpw";

    switch (order) {
    case Order::Alone:
        pressSecret(secret);
        break;
    case Order::ConnectionStatusAfter:
    case Order::ADCNumberAfter:
        device->hub.faults().delay = std::chrono::milliseconds(300);
        pressSecret(secret);
        pressUtilities(order == Order::ADCNumberAfter ? QStringLiteral("ADC number")
                                                      : QStringLiteral("Connection status"));
        break;
    case Order::GatheringAroundAPasswordWithTheLineEnd:
        pressUtilities(QStringLiteral("Connection status"));
        QTRY_COMPARE_WITH_TIMEOUT(systemLog->lines.size(), 1, patience);
        device->hub.faults().delay = std::chrono::milliseconds(300);
        pressSecret(secret);
        pressUtilities(QStringLiteral("Connection status"));
        break;
    case Order::BehindPowerStatus:
        device->hub.setAnswer('0', QByteArray());
        pressUtilities(QStringLiteral("Connection status"));
        QTRY_COMPARE_WITH_TIMEOUT(systemLog->lines.size(), 1, patience);
        pressUtilities(QStringLiteral("Power status"));
        pressSecret(secret);
        pressUtilities(QStringLiteral("Connection status"));
        break;
    case Order::FailedCommandWrite:
        port->close();
        pressSecret(secret);
        QVERIFY(port->open());
        break;
    }

    waitForAlerts(alertCount);
    QTRY_COMPARE_WITH_TIMEOUT(systemLog->lines, logLines, patience);
    QTRY_VERIFY_WITH_TIMEOUT(!link.hasRequestsOutstanding(), patience);
    if (order == Order::FailedCommandWrite) {
        QCOMPARE(dialogs->alerts.constLast(), notOpenAlert(device->hub.devicePath()));
        QCOMPARE(receivedBeforeMarker(), QByteArray());
    }
    QCOMPARE(dialogs->alerts.size(), alertCount);
    verifyNoSecretAnywhere();
}

QTEST_MAIN(HubSecretsTest)
#include "tst_hub_secrets.moc"
