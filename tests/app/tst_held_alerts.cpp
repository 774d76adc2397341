// Every pane's alerts held far longer than a user would, with the world moving meanwhile: each alert runs
// an event loop for 2 s, while the account service closes connections idle for 0.3 s, other tabs are
// selected and the hub is unplugged and plugged in again. Afterwards the program still runs, the
// Utilities pane holds the hub's port and its next press gets the hub's answer.

#include "AccountInfoViewController.h"
#include "AppTestSupport.h"
#include "DeviceLink.h"
#include "DeviceLinkTestAccess.h"
#include "FirmwareImage.h"
#include "GlobalVariables.h"
#include "HubDevice.h"
#include "NamedControls.h"
#include "RegisterGrilloraViewController.h"
#include "ScriptedDialogs.h"
#include "SerialPort.h"
#include "SetupMenuViewController.h"
#include "SimulatedHub.h"
#include "StandinAccountService.h"
#include "UtilitiesViewController.h"
#include "WifiSetupViewController.h"

#include <QEventLoop>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

using namespace AppTestSupport;

namespace {
using Alert = ScriptedDialogs::Alert;
// Milliseconds a wait on the hub or the service may take before the row fails. The QTRY macros
// return as soon as their condition holds, so a generous value costs nothing in a passing run.
constexpr int patience = 30000;
// Longer than idleClose by more than six times (2000 against 300 ms), so a connection left idle
// when the alert comes up passes the service's limit while the alert is still held.
constexpr int holdMs = 2000;
constexpr std::chrono::milliseconds idleClose{300};

// Positions in the setup menu's tab widget. They must follow the order of its tabs, and the "% 4"
// sums below count on there being exactly these four, numbered from 0.
constexpr int accountTab = 0;
constexpr int registerTab = 1;
constexpr int wifiTab = 2;
constexpr int utilitiesTab = 3;

// The hub's answer is the title, line ends included, and the message is "Success". It is compared
// whole, so a change to either text fails the rows that use it.
const Alert powerOk{QStringLiteral("POWER OK\n\r"), QStringLiteral("Success")};

// What a row does to bring up its alert, once its tab is selected.
enum class Start {
    UtilitiesAnswer,
    UtilitiesTimeOut,
    UtilitiesReset,
    UtilitiesLatestVersion,
    UtilitiesUpdateFinished,
    // Needs a hub that first keeps silent and then sends a byte of the test's choosing; the other
    // update row lets the simulated hub answer by itself.
    UtilitiesWrongBootloaderAnswer,
    WifiAnswer,
    WifiTimeOut,
    WifiReset,
    RegisterRefusal,
    AccountRefusal,
    AccountSaved,
};

// Asks the menu for its pane anew on each call, because selecting a tab can replace the pane: a
// view kept from before a tab change may be out of its tab or deleted. Null when the tab has no
// pane; an index other than the first three counts as the Utilities tab.
QWidget *viewOnTab(SetupMenuViewController &setupMenu, int tab) {
    switch (tab) {
    case accountTab:
        return setupMenu.accountInfoPane() ? setupMenu.accountInfoPane()->view() : nullptr;
    case registerTab:
        return setupMenu.registerGrilloraPane() ? setupMenu.registerGrilloraPane()->view() : nullptr;
    case wifiTab:
        return setupMenu.wifiSetupPane() ? setupMenu.wifiSetupPane()->view() : nullptr;
    default:
        return setupMenu.utilitiesPane() ? setupMenu.utilitiesPane()->view() : nullptr;
    }
}

// True means that the button was found and clicked, not that its work is done: an answer from the
// hub or the service comes later, so callers wait for the effect they need.
bool press(SetupMenuViewController &setupMenu, int tab, const QString &button) {
    auto *control = NamedControls::named<QPushButton>(viewOnTab(setupMenu, tab), button);
    if (!control)
        return false;
    // An alert of the button's own handler is shown inside this call, and the tabs may change
    // meanwhile. The pane can thus be out of its tab when the call returns, so control is not used
    // after it.
    click(control);
    return true;
}

// False in three cases: no Utilities pane, a pane whose link has no port, and a port that is
// closed. After a replug or a tab change these can hold for a while, so callers poll this.
bool utilitiesHoldsOpenPort(const SetupMenuViewController &setupMenu) {
    const UtilitiesViewController *pane = setupMenu.utilitiesPane();
    if (!pane)
        return false;
    const std::shared_ptr<SerialPort> &port = DeviceLinkTestAccess::port(pane->deviceLink());
    return port && port->isOpen();
}
} // namespace

// Lets Start travel through the test table's columns, which store values by meta-type. The macro
// has to stand at global scope, hence after the unnamed namespace, and before the first use in
// addColumn or QFETCH.
Q_DECLARE_METATYPE(Start)

class HeldAlertsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void everyAlertHeldLong_data();
    void everyAlertHeldLong();
    void alertInAHandlerWhileItsTabIsSelectedAgain_data();
    void alertInAHandlerWhileItsTabIsSelectedAgain();

private:
    // Called from inside a shown alert; returns after holdMs with the hub plugged in again and
    // another tab selected.
    void holdTheAlert(SetupMenuViewController &setupMenu);

    // Made anew for each row, as is device, so recorded alerts, queued answers and hub faults do
    // not reach the next row. The service alone lasts from the first row to the last.
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<StandinAccountService> service;
    std::unique_ptr<HubDevice> device;
};

// One service for all rows, as the program has one.
void HeldAlertsTest::initTestCase() {
    service = std::make_unique<StandinAccountService>();
    QVERIFY(connectClientTo(*service));
    service->setLatestFirmware(10, QStringLiteral("10.5"));
    // Holds for all rows, so a request made after a long alert may find its earlier connection
    // gone.
    service->closeIdleConnectionsAfter(idleClose);
}

void HeldAlertsTest::cleanupTestCase() {
    service.reset();
}

// Qt Test runs this before each row. The scripted dialogs come first, so they are in place before
// the hub is announced.
void HeldAlertsTest::init() {
    dialogs = std::make_unique<ScriptedDialogs>();
    device = std::make_unique<HubDevice>();
    QVERIFY(device->attach());
    device->announcePlugging();
}

// Runs after a failed row too, when the test function's own setup menu is already destroyed. The
// login path is global to the program, so it is put back here rather than at the end of a test,
// which a failed check would skip.
void HeldAlertsTest::cleanup() {
    GlobalVariables::setLoginPath(GlobalVariables::LoginPath::Unknown);
    device.reset();
    dialogs.reset();
}

// As a modal alert does: an event loop of its own, here for holdMs, while the service drops its idle
// connections (closeIdleConnectionsAfter), the tabs change and the hub goes and comes back.
void HeldAlertsTest::holdTheAlert(SetupMenuViewController &setupMenu) {
    QEventLoop alert;
    QTabWidget *tabs = setupMenu.tabView();
    // Steps are relative to the tab selected at that moment. The steps 1, 2 and 3 add up to 1, 3
    // and 6, which is 2 modulo 4, so each of the other three tabs is selected once and the alert's
    // own tab is not: from Utilities (3) the path is 0, 2, 1.
    const auto selectAnother = [tabs](int step) { tabs->setCurrentIndex((tabs->currentIndex() + step) % 4); };
    // The loop is the context object of all these timers, so none can fire after this function has
    // returned and the captured references are gone. One tab change falls before the unplugging,
    // one while the hub is away and one after its return.
    QTimer::singleShot(400, &alert, [&] { selectAnother(1); });
    QTimer::singleShot(700, &alert, [this] { device->hub.unplug(); });
    QTimer::singleShot(1000, &alert, [&] { selectAnother(2); });
    // A QVERIFY that fails here leaves only the lambda: the row is marked as failed, but the hold
    // runs on to its end.
    QTimer::singleShot(1300, &alert, [this] { QVERIFY(device->hub.plugIn()); });
    QTimer::singleShot(1700, &alert, [&] { selectAnother(3); });
    QTimer::singleShot(holdMs, &alert, &QEventLoop::quit);
    alert.exec();
}

// The title is compared as a beginning, since a hub's answer carries line ends: "Kitchen" matches
// "Kitchen\n\n\r".
void HeldAlertsTest::everyAlertHeldLong_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<Start>("start");
    QTest::addColumn<QString>("title"); // the held alert's title
    QTest::newRow("Utilities: the hub's answer") << utilitiesTab << Start::UtilitiesAnswer << powerOk.title;
    QTest::newRow("Utilities: a time-out")
        << utilitiesTab << Start::UtilitiesTimeOut << QStringLiteral("ERROR");
    QTest::newRow("Utilities: reset")
        << utilitiesTab << Start::UtilitiesReset << QStringLiteral("Finished Resetting Device");
    QTest::newRow("Utilities: the latest version")
        << utilitiesTab << Start::UtilitiesLatestVersion
        << QStringLiteral("Your Grillora is updated with the latest version. There is no need to update.");
    QTest::newRow("Utilities: the update finished")
        << utilitiesTab << Start::UtilitiesUpdateFinished << QStringLiteral("Finished Updating Firmware");
    QTest::newRow("Utilities: a wrong bootloader answer")
        << utilitiesTab << Start::UtilitiesWrongBootloaderAnswer
        << QStringLiteral("Failed to enter bootloader mode");
    QTest::newRow("Wifi Setup: the hub's answer")
        << wifiTab << Start::WifiAnswer << QStringLiteral("Kitchen");
    QTest::newRow("Wifi Setup: a time-out") << wifiTab << Start::WifiTimeOut << QStringLiteral("ERROR");
    QTest::newRow("Wifi Setup: reset")
        << wifiTab << Start::WifiReset << QStringLiteral("Finished Resetting Device");
    QTest::newRow("Register Grillora: a refusal")
        << registerTab << Start::RegisterRefusal << QStringLiteral("ERROR");
    // A null title means that the row does not check it; an empty but non-null one would be
    // compared.
    QTest::newRow("Account Information: a refusal") << accountTab << Start::AccountRefusal << QString();
    QTest::newRow("Account Information: saved")
        << accountTab << Start::AccountSaved << QStringLiteral("Success!");
}

// Each row brings up one alert, holds it, then checks that the Utilities pane still works from a
// fresh selection of its tab. The hub's network name, the firmware file and the login path are set
// before the menu is made, as its panes may use them from the start.
void HeldAlertsTest::everyAlertHeldLong() {
    QFETCH(int, tab);
    QFETCH(Start, start);
    QFETCH(QString, title);
    SimulatedHub &hub = device->hub;
    hub.settings().ssid = "Kitchen";
    const QString firmware = device->folder.filePath(QStringLiteral("grillora.hex"));
    QVERIFY(FirmwareImage::writeTo(firmware, FirmwareImage::ofRecords(1)));

    GlobalVariables::setLoginPath(GlobalVariables::LoginPath::NewAccount);
    SetupMenuViewController setupMenu;
    setupMenu.showWindow();
    setupMenu.tabView()->setCurrentIndex(tab);
    QVERIFY(viewOnTab(setupMenu, tab));
    // The pane reads the hub's address by itself; the press waits until that has come in, so the
    // alert held is the one for Save.
    if (tab == registerTab)
        QTRY_VERIFY_WITH_TIMEOUT(!setupMenu.registerGrilloraPane()->macAddressString().isEmpty(), patience);

    bool held = false;
    // Only the first alert is held. The flag is set before the hold begins, so an alert that comes
    // up during it, from a pane made by a tab change, returns at once instead of starting a second
    // hold inside the first.
    dialogs->whileAlertIsShown([&](const Alert &) {
        if (std::exchange(held, true))
            return;
        holdTheAlert(setupMenu);
    });
    switch (start) {
    case Start::UtilitiesAnswer:
        QVERIFY(press(setupMenu, tab, QStringLiteral("Power status")));
        break;
    case Start::UtilitiesTimeOut:
        // An empty answer to this one command leaves the pane waiting until it times out; other
        // commands keep their answers. clearAnswers undoes it below.
        hub.setAnswer('0', QByteArray());
        QVERIFY(press(setupMenu, tab, QStringLiteral("Power status")));
        break;
    case Start::UtilitiesReset:
        QVERIFY(press(setupMenu, tab, QStringLiteral("Reset hub")));
        break;
    case Start::UtilitiesLatestVersion:
        // Answers are queued before the press, because the question can come up inside the click.
        dialogs->answerNextQuestion(true);
        QVERIFY(press(setupMenu, tab, QStringLiteral("Update firmware")));
        break;
    case Start::UtilitiesUpdateFinished:
        // Taken in the order asked: no to the first question, yes to the second, then the file to
        // send.
        dialogs->answerNextQuestion(false);
        dialogs->answerNextQuestion(true);
        dialogs->chooseNextFile(firmware);
        QVERIFY(press(setupMenu, tab, QStringLiteral("Update firmware")));
        break;
    case Start::UtilitiesWrongBootloaderAnswer:
        // Silence keeps the simulated hub from giving its proper answer. Once the pane's "7b" has
        // arrived, the pane is waiting for a reply, and the unprompted "x" becomes that reply.
        // Sent any earlier, it could be taken for the answer to something else.
        hub.faults().silent = true;
        dialogs->answerNextQuestion(false);
        dialogs->answerNextQuestion(true);
        dialogs->chooseNextFile(firmware);
        QVERIFY(press(setupMenu, tab, QStringLiteral("Update firmware")));
        QTRY_COMPARE_WITH_TIMEOUT(hub.received().right(2), QByteArray("7b"), patience);
        hub.faults() = AnswerFaults();
        hub.sendUnprompted("x");
        break;
    case Start::WifiAnswer:
        QVERIFY(press(setupMenu, tab, QStringLiteral("Check network name")));
        break;
    case Start::WifiTimeOut:
        hub.faults().silent = true;
        QVERIFY(press(setupMenu, tab, QStringLiteral("Check network name")));
        break;
    case Start::WifiReset:
        QVERIFY(press(setupMenu, tab, QStringLiteral("Reset hub")));
        break;
    case Start::AccountSaved: {
        // Keyed by the fields' object names. The entries must pass the pane's checks for Save to
        // reach the service: both passwords equal their confirmations, and the guest password
        // differs from the main one.
        const QList<std::pair<const char *, QString>> fields = {
            {"accountID", QStringLiteral("griller")},
            {"password", QStringLiteral("secret1")},
            {"confirmPassword", QStringLiteral("secret1")},
            {"guestPassword", QStringLiteral("guest12")},
            {"confirmGuestPassword", QStringLiteral("guest12")},
            {"email", QStringLiteral("g@example.com")},
            {"name", QStringLiteral("Gina Griller")},
            {"address", QStringLiteral("1 Main St")},
            {"address2", QStringLiteral("Apt 2")},
            {"cityName", QStringLiteral("Springfield")},
            {"stateName", QStringLiteral("OR")},
            {"countryName", QStringLiteral("USA")},
            {"zipCode", QStringLiteral("97477")},
        };
        for (const auto &[name, text] : fields) {
            auto *field = viewOnTab(setupMenu, tab)->findChild<QLineEdit *>(QString::fromLatin1(name));
            QVERIFY(field);
            field->setText(text);
        }
        QVERIFY(press(setupMenu, tab, QStringLiteral("Save")));
        break;
    }
    // Nothing is typed in beforehand, so Save is refused for a missing entry.
    case Start::RegisterRefusal:
    case Start::AccountRefusal:
        QVERIFY(press(setupMenu, tab, QStringLiteral("Save")));
        break;
    }
    // The alert may have come up, and been held, inside the press, or it may still be on its way
    // from the hub or the service.
    QTRY_VERIFY_WITH_TIMEOUT(held, patience);
    QVERIFY(!dialogs->alerts.isEmpty());
    // The first alert recorded is the one that was held; later ones come from other panes and are
    // not checked here.
    if (!title.isNull())
        QVERIFY2(dialogs->alerts.constFirst().title.startsWith(title),
                 qPrintable(dialogs->alerts.constFirst().title));

    // Whatever the held alert's pane left running has ended; then the Utilities pane works.
    dialogs->whileAlertIsShown(nullptr);
    // Lifted before the wait, so that an exchange still running can end and the final press meets
    // a hub that answers normally.
    hub.faults() = AnswerFaults();
    hub.clearAnswers();
    QTRY_VERIFY_WITH_TIMEOUT(setupMenu.tabView()->isTabEnabled(accountTab), patience);
    // Selecting the current tab again changes nothing, so the menu has to leave Utilities first to
    // get a fresh pane. A Register Grillora row needs this: from tab 1 the hold goes to 2, 0 and
    // 3, ending on Utilities.
    if (setupMenu.tabView()->currentIndex() == utilitiesTab)
        setupMenu.tabView()->setCurrentIndex(accountTab);
    setupMenu.tabView()->setCurrentIndex(utilitiesTab);
    QCOMPARE(setupMenu.tabView()->currentIndex(), utilitiesTab);
    // The new pane may get the port only after an earlier pane has let go of it, so this is
    // awaited rather than checked once.
    QTRY_VERIFY_WITH_TIMEOUT(utilitiesHoldsOpenPort(setupMenu), patience);
    // A hub held in its bootloader by the update leaves it with the end of a firmware.
    if (hub.inBootloader()) {
        hub.faults() = AnswerFaults();
        // Written straight to the pane's port, past its buttons. The part from the colon is the
        // Intel HEX end-of-file record: no data, type 01, and checksum FF, which brings the sum of
        // the bytes to 0x100, zero in its low byte.
        QVERIFY(
            DeviceLinkTestAccess::port(setupMenu.utilitiesPane()->deviceLink())->sendBytes("u:00000001FF\r"));
        QTRY_VERIFY_WITH_TIMEOUT(!hub.inBootloader(), patience);
        // The hub's reply must have reached the pane as well; otherwise it could arrive during the
        // next exchange and be taken for part of the power status.
        QTRY_COMPARE_WITH_TIMEOUT(setupMenu.utilitiesPane()->lastReceivedString(), QStringLiteral("U"),
                                  patience);
    }
    // Panes made during the hold may still show what their own exchanges brought.
    const qsizetype alertsBefore = dialogs->alerts.size();
    QVERIFY(press(setupMenu, utilitiesTab, QStringLiteral("Power status")));
    // Looks only at alerts added since the press, so a "POWER OK" from the held alert itself
    // cannot satisfy it, and accepts others before or after it.
    QTRY_VERIFY_WITH_TIMEOUT(dialogs->alerts.mid(alertsBefore).contains(powerOk), patience);
}

// A null message leaves only the title to be compared, and a null hubName leaves the name field
// untouched.
void HeldAlertsTest::alertInAHandlerWhileItsTabIsSelectedAgain_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("button");
    QTest::addColumn<Alert>("alert");
    QTest::addColumn<QString>("hubName"); // typed into the Register Grillora pane first
    const QString error = QStringLiteral("ERROR");
    // A button's own handler (a refusal before anything is sent), and the hub's answer to a press.
    QTest::newRow("Account Information: Save")
        << accountTab << QStringLiteral("Save") << Alert{error, QStringLiteral("Please enter Account ID")}
        << QString();
    QTest::newRow("Register Grillora: Save")
        << registerTab << QStringLiteral("Save") << Alert{error, QStringLiteral("Please name your Grillora")}
        << QString();
    // With a name typed in, Save gets past the refusal of the row before, and the alert comes from
    // the handling of the reply.
    QTest::newRow("Register Grillora: the service's reply")
        << registerTab << QStringLiteral("Save")
        << Alert{QStringLiteral("Success"),
                 QStringLiteral("Device Successfully Registered. Proceed to WiFi Setup.")}
        << QStringLiteral("Patio");
    QTest::newRow("Wifi Setup: Send network name")
        << wifiTab << QStringLiteral("Send network name")
        << Alert{error, QStringLiteral("Please enter a valid SSID")} << QString();
    QTest::newRow("Wifi Setup: the hub's answer")
        << wifiTab << QStringLiteral("Check network name")
        << Alert{QStringLiteral("Kitchen\n\n\r"), QString()} << QString();
    QTest::newRow("Utilities: Set network name")
        << utilitiesTab << QStringLiteral("Set network name")
        << Alert{error, QStringLiteral("Please enter a valid SSID")} << QString();
    QTest::newRow("Utilities: the hub's answer")
        << utilitiesTab << QStringLiteral("Power status") << powerOk << QString();
}

// The user selects another tab and then the pane's own tab again while an alert of the pane's handler is
// up: its tab gets a new pane at once, and the pane whose code shows the alert lives on, out of its tab,
// until that code has returned; its owner deletes it on a later turn of the event loop.
void HeldAlertsTest::alertInAHandlerWhileItsTabIsSelectedAgain() {
    QFETCH(int, tab);
    QFETCH(QString, button);
    QFETCH(Alert, alert);
    QFETCH(QString, hubName);
    device->hub.settings().ssid = "Kitchen";
    GlobalVariables::setLoginPath(GlobalVariables::LoginPath::NewAccount);
    GlobalVariables::setGlobalAccountID(QStringLiteral("1"));
    SetupMenuViewController setupMenu;
    setupMenu.showWindow();
    QTabWidget *tabs = setupMenu.tabView();
    // Leaves the tab and comes back, so the pane under test is one made by a selection even where
    // its tab was already current at the start.
    tabs->setCurrentIndex((tab + 1) % 4);
    tabs->setCurrentIndex(tab);
    if (tab == registerTab)
        QTRY_VERIFY_WITH_TIMEOUT(!setupMenu.registerGrilloraPane()->macAddressString().isEmpty(), patience);
    // A QPointer turns null when the view is deleted, which is how the end of the retired pane is
    // noticed below.
    const QPointer<QWidget> firstView = viewOnTab(setupMenu, tab);
    if (!hubName.isNull())
        NamedControls::named<QLineEdit>(firstView, QStringLiteral("Hub name"))->setText(hubName);
    QPointer<QWidget> secondView;
    bool firstAliveInAlert = false;
    // -1 stands for "the callback never ran", apart from a real count of 0.
    int retiredInAlert = -1;
    // Runs while the alert is up, with the code that shows it still on the stack. secondView
    // doubles as the guard: once it is set, further alerts, including those of the new pane,
    // change no tabs.
    dialogs->whileAlertIsShown([&](const Alert &) {
        if (secondView)
            return;
        tabs->setCurrentIndex((tab + 1) % 4);
        tabs->setCurrentIndex(tab);
        secondView = viewOnTab(setupMenu, tab);
        // Alive and without a parent: the old view has been taken out of the tab widget but not
        // deleted. Deleting it here would pull the pane away from under its own running code.
        firstAliveInAlert = firstView && !firstView->parent();
        retiredInAlert = setupMenu.paneOwner().retiredCount();
    });

    // Where the handler itself refuses, the whole change of panes happens inside this call; where
    // an answer is awaited, it happens in the wait that follows.
    QVERIFY(press(setupMenu, tab, button));

    QTRY_VERIFY_WITH_TIMEOUT(secondView, patience);
    QVERIFY(firstAliveInAlert);
    QVERIFY(retiredInAlert >= 1);
    QCOMPARE(dialogs->alerts.constFirst().title, alert.title);
    if (!alert.message.isNull())
        QCOMPARE(dialogs->alerts.constFirst().message, alert.message);
    QVERIFY(secondView != firstView);
    // The deletion needs the event loop to turn, which this macro lets it do between its tries.
    // The owner's count must then fall to 0, or a retired pane would be left behind.
    QTRY_VERIFY_WITH_TIMEOUT(firstView.isNull(), patience);
    QTRY_COMPARE(setupMenu.paneOwner().retiredCount(), 0);
    // The end of the first pane must not disturb its successor: the tab still holds the view it
    // was given during the alert, and that view is on show.
    QCOMPARE(viewOnTab(setupMenu, tab), secondView.data());
    QVERIFY(secondView->isVisible());
    GlobalVariables::setGlobalAccountID(QString());
}

QTEST_MAIN(HeldAlertsTest)
#include "tst_held_alerts.moc"
