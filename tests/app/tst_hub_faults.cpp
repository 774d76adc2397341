// The three panes that talk to the hub, with the hub unplugged at each stage of their exchanges (before the
// press, with the request written, with half the answer in, while the answer's alert is up): no crash, no
// hang, at most the one alert the exchange itself gives, a pane that waited for the hub lit again with the
// status bar's reason, and the port found again once the hub is back. Every wait that dims a pane ends when
// the hub stays silent. Then a thousand presses in a row: every request reaches the hub, in the order of
// the presses.

#include "DeviceLink.h"
#include "DeviceLinkTestAccess.h"
#include "HubDevice.h"
#include "NamedControls.h"
#include "RegisterGrilloraViewController.h"
#include "ScriptedDialogs.h"
#include "SerialPort.h"
#include "SerialPortManager.h"
#include "SimulatedHub.h"
#include "UtilitiesViewController.h"
#include "WifiSetupViewController.h"

#include <QFile>
#include <QGraphicsOpacityEffect>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

namespace {
using Alert = ScriptedDialogs::Alert;
constexpr int patience = 30000;
// The link gives a request this long before it reports a time-out.
constexpr int pastTheTimeOutMs = 2500;
constexpr int presses = 1000;

const QString registerPane = QStringLiteral("Register Grillora");
const QString wifiPane = QStringLiteral("Wifi Setup");
const QString utilitiesPane = QStringLiteral("Utilities");
// The exchange the Register Grillora pane makes as it is made: the MAC address query.
const QString whenMade = QString();
const QString checkName = QStringLiteral("Check network name");

enum class Stage { BeforeThePress, Written, HalfAnswered, AlertUp };

// A pane of any of the three kinds, as the setup window holds it.
struct Pane {
    std::shared_ptr<QObject> controller;
    QWidget *view = nullptr;
    const DeviceLink *link = nullptr;
};

Pane makePane(const QString &kind) {
    Pane pane;
    if (kind == registerPane) {
        auto made = RegisterGrilloraViewController::create();
        pane = {made, made->view(), &made->deviceLink()};
    } else if (kind == wifiPane) {
        auto made = WifiSetupViewController::create();
        pane = {made, made->view(), &made->deviceLink()};
    } else {
        auto made = UtilitiesViewController::create();
        pane = {made, made->view(), &made->deviceLink()};
    }
    pane.view->show();
    return pane;
}

bool press(const Pane &pane, const QString &button) {
    return NamedControls::press(pane.view, button);
}

// Dimmed, or its busy indicator showing.
bool isDimmed(const Pane &pane) {
    const auto *effect = qobject_cast<const QGraphicsOpacityEffect *>(pane.view->graphicsEffect());
    const auto *indicator = pane.view->findChild<QProgressBar *>(QStringLiteral("loginProgressIndicator"));
    return (effect && effect->opacity() < 1.0) || (indicator && indicator->isVisible());
}

bool portIsOpen(const Pane &pane) {
    const std::shared_ptr<SerialPort> &port = DeviceLinkTestAccess::port(*pane.link);
    return port && port->isOpen();
}
} // namespace

Q_DECLARE_METATYPE(Stage)

class HubFaultsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void unplugged_data();
    void unplugged();
    void silentHubEndsTheWait_data();
    void silentHubEndsTheWait();
    void thousandPresses_data();
    void thousandPresses();

private:
    // Starts the exchange: the pane is made (the Register Grillora pane asks at once), then the button.
    // An update begins with its version check when sent is the "4" the check asks.
    Pane start(const QString &kind, const QString &button, const QByteArray &sent = {});

    std::unique_ptr<HubDevice> device;
    std::unique_ptr<ScriptedDialogs> dialogs;
};

void HubFaultsTest::init() {
    dialogs = std::make_unique<ScriptedDialogs>();
    device = std::make_unique<HubDevice>();
    QVERIFY(device->attach());
    device->announcePlugging();
}

void HubFaultsTest::cleanup() {
    device.reset();
    dialogs.reset();
}

Pane HubFaultsTest::start(const QString &kind, const QString &button, const QByteArray &sent) {
    Pane pane = makePane(kind);
    if (kind == wifiPane)
        NamedControls::named<QLineEdit>(pane.view, QStringLiteral("Network name"))
            ->setText(QStringLiteral("Kitchen"));
    if (button == QStringLiteral("Update firmware") && sent == "4") {
        dialogs->answerNextQuestion(true);
    } else if (button == QStringLiteral("Update firmware")) {
        const QString file = device->folder.filePath(QStringLiteral("grillora.hex"));
        QFile hex(file);
        if (hex.open(QIODevice::WriteOnly))
            hex.write(":00000001FF\n");
        dialogs->answerNextQuestion(false);
        dialogs->answerNextQuestion(true);
        dialogs->chooseNextFile(file);
    }
    if (!button.isEmpty() && !press(pane, button))
        qWarning("no button \"%s\"", qPrintable(button));
    return pane;
}

void HubFaultsTest::unplugged_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<Stage>("stage");
    QTest::addColumn<QList<Alert>>("alerts");
    // The alert that checks the port is back, from the same pane.
    QTest::addColumn<QString>("probe");
    QTest::addColumn<Alert>("probeAlert");

    const QList<Alert> none;
    const Alert powerOK{QStringLiteral("POWER OK\n\r"), QStringLiteral("Success")};
    const Alert kitchen{QStringLiteral("Kitchen\n\n\r"), QStringLiteral("Success")};
    const QString powerStatus = QStringLiteral("Power status");

    const struct {
        const char *name;
        QString kind;
        QString button;
        QByteArray sent;
        QList<Stage> stages;
        // The alert the hub's whole answer gives: the one shown while the hub is unplugged.
        Alert answered;
        // The pane is dimmed while it waits for the hub's answer.
        bool dims;
    } exchanges[] = {
        // clang-format off
        {"MAC address at load", registerPane, whenMade, "3",
         {Stage::BeforeThePress, Stage::Written, Stage::HalfAnswered}, {}, false},
        {"send network name", wifiPane, QStringLiteral("Send network name"), QByteArray("8Kitchen\0", 9),
         {Stage::BeforeThePress, Stage::Written, Stage::HalfAnswered, Stage::AlertUp},
         {QStringLiteral("SSID SAVED\n\r"), QStringLiteral("Success")}, true},
        {"check network name", wifiPane, checkName, "c",
         {Stage::Written, Stage::HalfAnswered, Stage::AlertUp}, kitchen, true},
        {"power status", utilitiesPane, powerStatus, "0",
         {Stage::BeforeThePress, Stage::Written, Stage::HalfAnswered, Stage::AlertUp}, powerOK, true},
        {"ADC number", utilitiesPane, QStringLiteral("ADC number"), "1",
         {Stage::BeforeThePress, Stage::Written, Stage::HalfAnswered}, {}, false},
        {"firmware version", utilitiesPane, QStringLiteral("Firmware version"), "4",
         {Stage::Written, Stage::HalfAnswered, Stage::AlertUp},
         {QStringLiteral("10.5\n\r"), QStringLiteral("Device Firmware Version")}, false},
        {"update's version check", utilitiesPane, QStringLiteral("Update firmware"), "4", {Stage::Written},
         {}, true},
        {"bootloader", utilitiesPane, QStringLiteral("Update firmware"), "7b", {Stage::Written}, {}, false},
        // clang-format on
    };
    const char *stageNames[] = {"before the press", "written", "half answered", "alert up"};
    for (const auto &exchange : exchanges) {
        for (const Stage stage : exchange.stages) {
            const QString probe = exchange.kind == registerPane ? whenMade
                                  : exchange.kind == wifiPane   ? checkName
                                                                : powerStatus;
            // The hub comes back still in its bootloader, which does not answer "0".
            const Alert stillInBootloader{QStringLiteral("ERROR"), QStringLiteral("Please try again")};
            const Alert probeAlert = exchange.kind == registerPane ? Alert{}
                                     : exchange.kind == wifiPane   ? kitchen
                                     : exchange.sent == "7b"       ? stillInBootloader
                                                                   : powerOK;
            // Unplugged while the bootloader's prompt is awaited, the update ends with its alert.
            const Alert notEntered{QStringLiteral("Encountered problem with entering bootloader"),
                                   QStringLiteral("Error")};
            // A press with the hub gone says so at once.
            const Alert unreachable{QStringLiteral("The hub cannot be reached"),
                                    QStringLiteral("No serial device found: plug in the hub's USB cable")};
            const bool pressed = exchange.button != whenMade;
            // A wait for the hub's answer ends with the removal, and says why.
            const QList<Alert> shown = stage == Stage::AlertUp ? QList<Alert>{exchange.answered}
                                       : stage == Stage::BeforeThePress && pressed ? QList<Alert>{unreachable}
                                       : exchange.sent == "7b"                     ? QList<Alert>{notEntered}
                                       : exchange.dims                             ? QList<Alert>{unreachable}
                                                                                   : none;
            QTest::addRow("%s, %s", exchange.name, stageNames[int(stage)])
                << exchange.kind << exchange.button << exchange.sent << stage << shown << probe << probeAlert;
        }
    }
}

void HubFaultsTest::unplugged() {
    QFETCH(QString, kind);
    QFETCH(QString, button);
    QFETCH(QByteArray, sent);
    QFETCH(Stage, stage);
    QFETCH(QList<Alert>, alerts);
    QFETCH(QString, probe);
    QFETCH(Alert, probeAlert);
    SimulatedHub &hub = device->hub;
    hub.settings().ssid = "Kitchen";
    SerialPortManager &manager = SerialPortManager::shared();

    Pane pane;
    switch (stage) {
    case Stage::BeforeThePress:
        hub.unplug();
        QTRY_VERIFY_WITH_TIMEOUT(manager.devicePaths().isEmpty(), patience);
        pane = start(kind, button);
        QCOMPARE(hub.received(), QByteArray());
        break;
    case Stage::Written:
        hub.faults().silent = true;
        pane = start(kind, button, sent);
        QTRY_COMPARE_WITH_TIMEOUT(hub.received(), sent, patience);
        hub.unplug();
        break;
    case Stage::HalfAnswered: {
        hub.faults().pieceSizes = {2};
        // The rest of the answer would come long after the hub is gone.
        hub.faults().pieceGap = std::chrono::milliseconds(60000);
        int pieces = 0;
        const QMetaObject::Connection counting =
            connect(&hub, &SimulatedHub::answerPieceSent, this, [&pieces] { ++pieces; });
        pane = start(kind, button);
        QTRY_COMPARE_WITH_TIMEOUT(pieces, 1, patience);
        disconnect(counting);
        QCOMPARE(hub.received(), sent);
        hub.unplug();
        break;
    }
    case Stage::AlertUp: {
        bool unpluggedDuringAlert = false;
        dialogs->whileAlertIsShown([&](const Alert &) {
            if (unpluggedDuringAlert)
                return;
            unpluggedDuringAlert = true;
            hub.unplug();
            // The event loop runs, as under a modal alert, until the port has seen the hang-up; the pane
            // hears of the removal once the alert is gone.
            const std::shared_ptr<SerialPort> port = DeviceLinkTestAccess::port(*pane.link);
            (void)QTest::qWaitFor([&] { return !port || !port->isOpen(); }, patience);
        });
        pane = start(kind, button);
        QTRY_VERIFY_WITH_TIMEOUT(unpluggedDuringAlert, patience);
        dialogs->whileAlertIsShown({});
        break;
    }
    }
    QTRY_VERIFY_WITH_TIMEOUT(!DeviceLinkTestAccess::port(*pane.link), patience);
    // Whatever the exchange left would have timed out by now; nothing is there to be waited for.
    QTest::qWait(pastTheTimeOutMs);
    QCOMPARE(dialogs->alerts, alerts);
    QCOMPARE(dialogs->unansweredPrompts, 0);
    QVERIFY(!isDimmed(pane));

    hub.faults() = AnswerFaults();
    hub.clearReceived();
    QVERIFY(hub.plugIn());
    QTRY_VERIFY_WITH_TIMEOUT(portIsOpen(pane), patience);
    dialogs->alerts.clear();
    if (kind == registerPane) {
        // The pane asks only as it is made: the next one made asks the hub that is back.
        auto next = RegisterGrilloraViewController::create();
        QTRY_COMPARE_WITH_TIMEOUT(next->macAddressString(), QStringLiteral("AC:67:B2:1F:3C:90\n\r"),
                                  patience);
    } else {
        QVERIFY(press(pane, probe));
        QTRY_COMPARE_WITH_TIMEOUT(dialogs->alerts, QList<Alert>{probeAlert}, patience);
        QCOMPARE(hub.received(), probe == checkName ? QByteArray("c") : QByteArray("0"));
    }
}

// A hub that stays silent: every exchange that dims its pane ends, lit again, with "Please try again" once,
// a plain send's as a request's.
void HubFaultsTest::silentHubEndsTheWait_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("sent");
    QTest::newRow("Wifi Setup: send network name")
        << wifiPane << QStringLiteral("Send network name") << QByteArray("8Kitchen\0", 9);
    QTest::newRow("Wifi Setup: check network name") << wifiPane << checkName << QByteArray("c");
    QTest::newRow("Utilities: power status")
        << utilitiesPane << QStringLiteral("Power status") << QByteArray("0");
    QTest::newRow("Utilities: the update's version check, a plain send")
        << utilitiesPane << QStringLiteral("Update firmware") << QByteArray("4");
}

void HubFaultsTest::silentHubEndsTheWait() {
    QFETCH(QString, kind);
    QFETCH(QString, button);
    QFETCH(QByteArray, sent);
    device->hub.faults().silent = true;
    Pane pane = makePane(kind);
    QTRY_VERIFY_WITH_TIMEOUT(portIsOpen(pane), patience);
    pane = {};
    pane = start(kind, button, sent);
    QTRY_COMPARE_WITH_TIMEOUT(device->hub.received(), sent, patience);
    QVERIFY(isDimmed(pane));
    const Alert tryAgain{QStringLiteral("ERROR"), QStringLiteral("Please try again")};
    QTRY_COMPARE_WITH_TIMEOUT(dialogs->alerts, QList<Alert>{tryAgain}, patience);
    QTRY_VERIFY_WITH_TIMEOUT(!isDimmed(pane), patience);
    QCOMPARE(dialogs->unansweredPrompts, 0);
    // The hub's late answer is an answer like any other, not the awaited version.
    if (sent == "4") {
        device->hub.faults() = AnswerFaults();
        device->hub.sendUnprompted("10.5\n\r");
        QTRY_COMPARE_WITH_TIMEOUT(dialogs->alerts.size(), 2, patience);
        QCOMPARE(dialogs->alerts.constLast(),
                 Alert({QStringLiteral("10.5\n\r"), QStringLiteral("Device Firmware Version")}));
        QCOMPARE(dialogs->questions.size(), 1);
    }
}

// Buttons pressed in turn, a thousand presses before the hub's first answer is handled.
void HubFaultsTest::thousandPresses_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QByteArray>("commands");
    QTest::newRow("Wifi Setup: the two read-backs")
        << wifiPane << QStringList{checkName, QStringLiteral("Check password")} << QByteArray("cd");
    QTest::newRow("Utilities: power, MAC address, throttle")
        << utilitiesPane
        << QStringList{QStringLiteral("Power status"), QStringLiteral("MAC address"),
                       QStringLiteral("Read throttle")}
        << QByteArray("03f");
}

void HubFaultsTest::thousandPresses() {
    QFETCH(QString, kind);
    QFETCH(QStringList, buttons);
    QFETCH(QByteArray, commands);
    SimulatedHub &hub = device->hub;
    // Stored texts to read back, so that every answer passes its reply test.
    hub.settings().ssid = "Kitchen";
    hub.settings().networkPassword = "smoke";
    Pane pane = makePane(kind);
    QTRY_VERIFY_WITH_TIMEOUT(portIsOpen(pane), patience);

    QByteArray expected;
    for (int index = 0; index < presses; ++index) {
        QVERIFY(press(pane, buttons.at(index % buttons.size())));
        expected += commands.at(index % commands.size());
    }
    QTRY_COMPARE_WITH_TIMEOUT(hub.received().size(), expected.size(), 120000);
    QCOMPARE(hub.received(), expected);
    QTRY_COMPARE_WITH_TIMEOUT(dialogs->alerts.size(), presses, 120000);
    QVERIFY(!DeviceLinkTestAccess::port(*pane.link)->hasPendingRequest());
    QCOMPARE(DeviceLinkTestAccess::port(*pane.link)->queuedRequestCount(), 0);
}

QTEST_MAIN(HubFaultsTest)
#include "tst_hub_faults.moc"
