// The Register Grillora pane on the offscreen platform, against the simulated hub on a pseudo-terminal and
// the stand-in account service over TLS: the MAC address query, the save button's checks and alerts, the
// registration request and its outcomes.

#include "AppTestSupport.h"
#include "CapturedSystemLog.h"
#include "DeviceLinkTestAccess.h"
#include "GlobalVariables.h"
#include "HubDevice.h"
#include "HubDeviceChoice.h"
#include "RegisterGrilloraViewController.h"
#include "ScriptedDialogs.h"
#include "SerialPort.h"
#include "SerialPortManager.h"
#include "SetupMenuViewController.h"
#include "StandinAccountService.h"
#include "WebServiceClient.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <memory>

using namespace AppTestSupport;
using Alert = ScriptedDialogs::Alert;
using Misbehaviour = StandinAccountService::Misbehaviour;

namespace {
// The "Id" of the account the hubs are registered to, made at the start.
QString accountID;
// The account ID, the MAC address and the name follow as one path segment each, for example
// registerPath + accountID + "/AC:67:B2:1F:3C:90/Patio".
const QString registerPath = servicePath + QStringLiteral("insertAccountGrilloras/");
const Alert successAlert{QStringLiteral("Success"),
                         QStringLiteral("Device Successfully Registered. Proceed to WiFi Setup.")};
// Expected when the hub's port is open but gave no usable address; with no port at all the pane
// shows another alert, spelled out in noQueryWhenNoPathIsTheHubsAdapter().
const Alert missingMacAlert{
    QStringLiteral("ERROR"),
    QStringLiteral("Failed to retrieve Mac Address of the Grillora. Please try again")};
} // namespace

// The account service and its one account last for the whole run, while the hub and the alert
// recorder are made anew for each test function and each data row. A test therefore sets up the
// hub's answer and the service's misbehaviour itself, before the step that depends on them.
class RegisterGrilloraTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void noQueryWhenNoPathIsTheHubsAdapter();
    void queryToTheDeviceTheUserChose();
    void hubPluggedInLaterIsNotAsked();
    void macAddressNotKnown_data();
    void macAddressNotKnown();
    void registrationSent_data();
    void registrationSent();
    void twoSavesRegisterTwice();
    void refusedBeforeSending_data();
    void refusedBeforeSending();
    void failedRequest();
    void replyAfterTheTabWasReplacedReachesTheOldPane();

private:
    // Returns null when the hub cannot be attached or the address does not arrive in time, so a
    // caller checks the result with QVERIFY before using it.
    std::shared_ptr<RegisterGrilloraViewController> paneWithKnownMac();
    void save(RegisterGrilloraViewController &pane, const QString &name);

    StandinAccountService service;
    std::unique_ptr<HubDevice> device;
    std::unique_ptr<ScriptedDialogs> dialogs;
};

void RegisterGrilloraTest::initTestCase() {
    QVERIFY(connectClientTo(service));
    StandinAccountService::Account owner;
    owner.accountLogin = QStringLiteral("owner");
    owner.password = QStringLiteral("owner pass");
    owner.email = QStringLiteral("owner@example.com");
    accountID = service.addAccount(owner);
    QVERIFY(!accountID.isEmpty());
}

// Qt Test runs this before every data row too. It puts back what tests leave changed:
// failedRequest() and the tab test leave the service misbehaving, and refusedBeforeSending() can
// leave the account ID empty.
void RegisterGrilloraTest::init() {
    device = std::make_unique<HubDevice>();
    dialogs = std::make_unique<ScriptedDialogs>();
    service.misbehave(Misbehaviour::None);
    service.clearReceivedPaths();
    // The probe is replaced so that a save does not depend on whether the machine running the
    // tests has a network.
    WebServiceClient::setReachabilityProbe([] { return true; });
    GlobalVariables::setGlobalAccountID(accountID);
}

// Runs after a failed test as well. The test function has returned by then, so its own pointers to
// panes are gone before the hub and the alert recorder are.
void RegisterGrilloraTest::cleanup() {
    device.reset();
    dialogs.reset();
}

// The hub has to be attached before the pane is made, because the pane asks for the address only
// on creation. Waiting with qWaitFor turns the event loop, which lets the hub's answer come in.
std::shared_ptr<RegisterGrilloraViewController> RegisterGrilloraTest::paneWithKnownMac() {
    if (!device->attach(QStringLiteral("dev/ttyUSB0")))
        return nullptr;
    auto pane = RegisterGrilloraViewController::create();
    if (!QTest::qWaitFor([&] { return !pane->macAddressString().isNull(); }, 10000))
        return nullptr;
    return pane;
}

// Finds the widgets by object name, so renaming them in the pane's form means renaming them here.
// An alert for a refused save is already recorded when this returns; the outcome of a request that
// was sent has to be waited for.
void RegisterGrilloraTest::save(RegisterGrilloraViewController &pane, const QString &name) {
    pane.view()->findChild<QLineEdit *>(QStringLiteral("grilloraName"))->setText(name);
    click(pane.view()->findChild<QPushButton *>(QStringLiteral("saveButton")));
}

// With no path that is the hub's adapter and no device chosen by the user, the link holds none: nothing is
// opened or asked.
void RegisterGrilloraTest::noQueryWhenNoPathIsTheHubsAdapter() {
    // This path is not taken for the hub's adapter, unlike dev/ttyUSB0 in the other tests, so the
    // hub is present but not picked by itself.
    QVERIFY(device->attach(QStringLiteral("dev/rfcomm0")));
    auto pane = RegisterGrilloraViewController::create();
    QVERIFY(!DeviceLinkTestAccess::port(pane->deviceLink()));
    QVERIFY(!device->hub.isHeldExclusively());
    QVERIFY(pane->queryNumber().isEmpty());

    // Without the MAC address because no port is open, the save says why.
    save(*pane, QStringLiteral("Patio"));
    const Alert noAdapter{
        QStringLiteral("The hub cannot be reached"),
        QStringLiteral("No hub adapter found: plug in the hub's USB cable, or choose its device")};
    QCOMPARE(dialogs->alerts, QList<Alert>{noAdapter});
    // The marker's path alone in the list means that the save sent no request before it.
    QCOMPARE(pathsReceivedUpToMarker(service), QStringList{markerPath});
    QCOMPARE(device->hub.received(), QByteArray());
    QVERIFY(pane->macAddressString().isNull());
}

// A device the user chose as the hub is asked, whatever its path.
void RegisterGrilloraTest::queryToTheDeviceTheUserChose() {
    QVERIFY(device->attach(QStringLiteral("dev/rfcomm0")));
    // The choice has to be made before the pane is, since the query goes out on creation.
    HubDeviceChoice::shared().choose(device->hub.devicePath());
    auto pane = RegisterGrilloraViewController::create();
    // The answer is kept as received, line break included: 17 characters of address and 2 of line
    // break make 19.
    QTRY_COMPARE(pane->macAddressString(), QStringLiteral("AC:67:B2:1F:3C:90\n\r"));
    QCOMPARE(device->hub.received(), QByteArray("3"));
}

// The link takes the hub over when it arrives, but the MAC address is asked for only when the pane is made.
void RegisterGrilloraTest::hubPluggedInLaterIsNotAsked() {
    SerialPortManager &manager = SerialPortManager::shared();
    // Starts from an empty device list, so the first pane is made with no port to ask.
    manager.useGivenDevices({});
    auto pane = RegisterGrilloraViewController::create();
    QVERIFY(!DeviceLinkTestAccess::port(pane->deviceLink()));

    QVERIFY(device->start());
    manager.announceArrival(device->hub.devicePath());
    QTRY_VERIFY_WITH_TIMEOUT(DeviceLinkTestAccess::port(pane->deviceLink()), 10000);
    const std::shared_ptr<SerialPort> port = DeviceLinkTestAccess::port(pane->deviceLink());
    QVERIFY(port->isOpen());
    // An open port with nothing pending and an empty query number show that taking the hub over
    // sent no query.
    QVERIFY(!port->hasPendingRequest());
    QVERIFY(pane->queryNumber().isEmpty());

    auto nextPane = RegisterGrilloraViewController::create();
    QCOMPARE(nextPane->queryNumber(), QStringLiteral("3"));
    // The hub has received a single "3" although two panes exist, which confirms that the first
    // one never asked.
    QTRY_COMPARE_WITH_TIMEOUT(nextPane->macAddressString(), QStringLiteral("AC:67:B2:1F:3C:90\n\r"), 10000);
    QCOMPARE(device->hub.received(), QByteArray("3"));
}

// A full answer has at least 19 bytes. The first row sends 17 characters and one line feed, 18 in
// all, so the request stays pending until it times out and is logged. The second row is long
// enough to complete the request but cannot be decoded, and that leaves no log line.
void RegisterGrilloraTest::macAddressNotKnown_data() {
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("notUtf8");
    QTest::addColumn<QStringList>("logLines");
    QTest::newRow("18 bytes time out") << QByteArray("AC:67:B2:1F:3C:90\n") << false
                                       << QStringList{RegisterGrilloraViewController::macAddressErrorLogLine};
    QTest::newRow("19 bytes, not UTF-8") << QByteArray("AC:67:B2:1F:3C:90\n\r") << true << QStringList();
}

// Neither case shows anything until the user saves, which then gets the missing-MAC alert.
void RegisterGrilloraTest::macAddressNotKnown() {
    QFETCH(QByteArray, answer);
    QFETCH(bool, notUtf8);
    QFETCH(QStringList, logLines);
    CapturedSystemLog log;
    // Answer and fault are set before the pane is made, as its query goes out at once.
    device->hub.setAnswer('3', answer);
    device->hub.faults().notUtf8 = notUtf8;
    QVERIFY(device->attach(QStringLiteral("dev/ttyUSB0")));

    auto pane = RegisterGrilloraViewController::create();
    const std::shared_ptr<SerialPort> port = DeviceLinkTestAccess::port(pane->deviceLink());
    // The event loop has not turned since the pane was made, so the request is still pending here
    // whatever the hub answers.
    QVERIFY(port && port->hasPendingRequest());
    QCOMPARE(pane->queryNumber(), QStringLiteral("3"));
    // The end of the request, by time-out or by a complete answer, is the point from which the
    // log, the alerts and the address can be checked.
    QTRY_VERIFY_WITH_TIMEOUT(!port->hasPendingRequest(), 10000);
    QCOMPARE(device->hub.received(), QByteArray("3"));
    QCOMPARE(log.lines, logLines);
    QVERIFY(dialogs->alerts.isEmpty());
    QVERIFY(pane->macAddressString().isNull());

    save(*pane, QStringLiteral("Patio"));
    QCOMPARE(dialogs->alerts, QList<Alert>{missingMacAlert});
    QCOMPARE(pathsReceivedUpToMarker(service), QStringList{markerPath});
}

void RegisterGrilloraTest::registrationSent_data() {
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pathAfterAccount");
    QTest::addColumn<QString>("registeredMac");
    QTest::newRow("19 bytes ending in a line break")
        << QByteArray("AC:67:B2:1F:3C:90\n\r") << QStringLiteral("Patio")
        << QStringLiteral("AC:67:B2:1F:3C:90/Patio") << QStringLiteral("AC:67:B2:1F:3C:90");
    // 2 spaces, 17 characters and 4 line break characters make 23 bytes. The pane keeps them all,
    // and only the address sent to the service is trimmed.
    QTest::newRow("white space around the address")
        << QByteArray("  AC:67:B2:1F:3C:90\r\n\n\r") << QStringLiteral("Patio")
        << QStringLiteral("AC:67:B2:1F:3C:90/Patio") << QStringLiteral("AC:67:B2:1F:3C:90");
    // Unescaped, the slash would split the name into two segments. The service must get
    // "Patio/Grill" back from "Patio%2FGrill".
    QTest::newRow("name with a slash is one segment")
        << QByteArray("AC:67:B2:1F:3C:90\n\r") << QStringLiteral("Patio/Grill")
        << QStringLiteral("AC:67:B2:1F:3C:90/Patio%2FGrill") << QStringLiteral("AC:67:B2:1F:3C:90");
    // Unlike the address, the name is not trimmed, so two spaces do not count as an empty name and
    // are sent as "%20%20".
    QTest::newRow("name of spaces, as typed")
        << QByteArray("AC:67:B2:1F:3C:90\n\r") << QStringLiteral("  ")
        << QStringLiteral("AC:67:B2:1F:3C:90/%20%20") << QStringLiteral("AC:67:B2:1F:3C:90");
}

void RegisterGrilloraTest::registrationSent() {
    QFETCH(QByteArray, answer);
    QFETCH(QString, name);
    QFETCH(QString, pathAfterAccount);
    QFETCH(QString, registeredMac);
    device->hub.setAnswer('3', answer);
    auto pane = paneWithKnownMac();
    QVERIFY(pane);
    QCOMPARE(pane->macAddressString(), QString::fromLatin1(answer));

    save(*pane, name);
    // The success alert comes after the service's reply, so the received paths and registered hubs
    // can be compared without further waiting.
    QTRY_COMPARE_WITH_TIMEOUT(dialogs->alerts, QList<Alert>{successAlert}, 20000);
    QCOMPARE(service.receivedPaths(), QStringList{registerPath + accountID + u'/' + pathAfterAccount});
    const QList<StandinAccountService::RegisteredHub> hubs = service.registeredHubs();
    QVERIFY(!hubs.isEmpty());
    // Looking at the last entry keeps the check independent of hubs registered by earlier rows or
    // tests.
    QCOMPARE(hubs.constLast().accountId, accountID);
    QCOMPARE(hubs.constLast().macAddress, registeredMac);
    QCOMPARE(hubs.constLast().name, name);
}

// The address stays known after a registration, so the same pane can save again without a new
// query, and the same name and address are sent a second time. The first alert is awaited before
// the second click, so the two requests do not overlap.
void RegisterGrilloraTest::twoSavesRegisterTwice() {
    auto pane = paneWithKnownMac();
    QVERIFY(pane);
    save(*pane, QStringLiteral("Patio"));
    QTRY_COMPARE_WITH_TIMEOUT(dialogs->alerts.size(), 1, 20000);
    save(*pane, QStringLiteral("Patio"));
    QTRY_COMPARE_WITH_TIMEOUT(dialogs->alerts.size(), 2, 20000);
    QCOMPARE(dialogs->alerts, QList<Alert>({successAlert, successAlert}));
    const QString path = registerPath + accountID + QStringLiteral("/AC:67:B2:1F:3C:90/Patio");
    QCOMPARE(service.receivedPaths(), QStringList({path, path}));
}

// The rows can use accountID because initTestCase() has run before any data function. The second
// row breaks two conditions at once, no network and no name, and fixes their order: the network
// alert is shown, and only that one.
void RegisterGrilloraTest::refusedBeforeSending_data() {
    QTest::addColumn<bool>("reachable");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("name");
    QTest::addColumn<Alert>("alert");
    QTest::newRow("network not reachable")
        << false << accountID << QStringLiteral("Patio")
        << Alert{QStringLiteral("Wi-Fi not connected"),
                 QStringLiteral("Please check your connection and try again")};
    QTest::newRow("network before an empty name")
        << false << accountID << QString()
        << Alert{QStringLiteral("Wi-Fi not connected"),
                 QStringLiteral("Please check your connection and try again")};
    QTest::newRow("empty name") << true << accountID << QString()
                                << Alert{QStringLiteral("ERROR"),
                                         QStringLiteral("Please name your Grillora")};
    QTest::newRow("no account ID, a new user")
        << true << QString() << QStringLiteral("Patio")
        << Alert{QStringLiteral("ERROR"), QStringLiteral("Please save your account information first")};
}

void RegisterGrilloraTest::refusedBeforeSending() {
    QFETCH(bool, reachable);
    QFETCH(QString, account);
    QFETCH(QString, name);
    QFETCH(Alert, alert);
    auto pane = paneWithKnownMac();
    QVERIFY(pane);
    // The network and the account are changed only once the address is known, so the missing-MAC
    // alert cannot take the place of the expected one.
    WebServiceClient::setReachabilityProbe([reachable] { return reachable; });
    GlobalVariables::setGlobalAccountID(account);

    save(*pane, name);
    QCOMPARE(dialogs->alerts, QList<Alert>{alert});
    // Reachable again before the marker is looked for, so the row's setting affects the save
    // alone.
    WebServiceClient::setReachabilityProbe([] { return true; });
    QCOMPARE(pathsReceivedUpToMarker(service), QStringList{markerPath});
}

// The request reaches the service with the usual path, and only the reply is replaced by a body
// that is no valid result. The alert thus depends on what the reply contains, and the single path
// shows that nothing was sent again before it.
void RegisterGrilloraTest::failedRequest() {
    auto pane = paneWithKnownMac();
    QVERIFY(pane);
    service.setFixedBody("<html>Service Unavailable</html>");
    service.misbehave(Misbehaviour::FixedBody);
    save(*pane, QStringLiteral("Patio"));
    const Alert failed{QStringLiteral("ERROR"),
                       QStringLiteral("Failed to Register your device. Please try again")};
    QTRY_COMPARE_WITH_TIMEOUT(dialogs->alerts, QList<Alert>{failed}, 20000);
    QCOMPARE(service.receivedPaths(),
             QStringList{registerPath + accountID + QStringLiteral("/AC:67:B2:1F:3C:90/Patio")});
}

// A registration still out when its tab is replaced is handled by the old pane, which lives until its
// handler has run. The sanitizer build catches any use after free.
void RegisterGrilloraTest::replyAfterTheTabWasReplacedReachesTheOldPane() {
    QVERIFY(device->attach(QStringLiteral("dev/ttyUSB0")));
    GlobalVariables::setUserIsLoggedIn(QStringLiteral("0")); // the account pane then sends nothing
    SetupMenuViewController setupMenu;
    setupMenu.showWindow();
    QTabBar *tabBar = setupMenu.tabView()->tabBar();
    const auto selectTab = [tabBar](int index) {
        QTest::mouseClick(tabBar, Qt::LeftButton, {}, tabBar->tabRect(index).center());
    };
    selectTab(1);
    // A QPointer does not keep the pane alive and turns null when it is deleted, so it can tell
    // how long the owner keeps the pane.
    const QPointer<RegisterGrilloraViewController> oldPane = setupMenu.registerGrilloraPane();
    QVERIFY(oldPane);
    QTRY_VERIFY_WITH_TIMEOUT(!oldPane->macAddressString().isNull(), 10000);
    service.misbehave(Misbehaviour::AnswerLate);
    // The delay leaves time to switch tabs twice and check that no alert has come before the reply
    // does.
    service.setAnswerDelay(std::chrono::milliseconds(1500));
    save(*oldPane, QStringLiteral("Patio"));
    const QString path = registerPath + accountID + QStringLiteral("/AC:67:B2:1F:3C:90/Patio");
    // The tab is switched only after the service has the request, so the registration is certain
    // to be out when the pane is replaced.
    QTRY_COMPARE_WITH_TIMEOUT(service.receivedPaths(), QStringList{path}, 20000);

    // Leaving the tab and coming back makes a new pane, which the comparison with the old pointer
    // confirms.
    selectTab(0);
    selectTab(1);
    QVERIFY(setupMenu.registerGrilloraPane() != oldPane.data());
    QVERIFY(oldPane);
    QVERIFY(dialogs->alerts.isEmpty());

    // The alert comes first and the deletion after it: the old pane must still exist to handle the
    // reply, and must not outlive it for long.
    QTRY_COMPARE_WITH_TIMEOUT(dialogs->alerts, QList<Alert>{successAlert}, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(oldPane.isNull(), 20000);
    // Still one path, so neither the new pane nor the account pane sent a request of its own.
    QCOMPARE(service.receivedPaths(), QStringList{path});
    const QList<StandinAccountService::RegisteredHub> hubs = service.registeredHubs();
    QVERIFY(!hubs.isEmpty());
    QCOMPARE(hubs.constLast().name, QStringLiteral("Patio"));
}

// The panes and the setup window are widgets, so the test needs the QApplication that QTEST_MAIN
// creates.
QTEST_MAIN(RegisterGrilloraTest)
#include "tst_register_grillora.moc"
