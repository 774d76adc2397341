// The Wifi Setup pane on the offscreen platform, against the simulated hub on a pseudo-terminal and the
// stand-in NetworkManager on a private bus: the network list (strongest first, with strength and
// security, from two wireless devices; what the empty list says), the security type a chosen network
// preselects, the security types and the controls they enable, every button's checks, the bytes the hub
// receives, the alerts and the busy state.

#include "DeviceLinkTestAccess.h"
#include "HubDevice.h"
#include "PrivateNetworkBus.h"
#include "ScriptedDialogs.h"
#include "SecurityTypes.h"
#include "SerialPort.h"
#include "SerialPortManager.h"
#include "StandinNetworkManager.h"
#include "WifiScan.h"
#include "WifiSetupViewController.h"

#include <QComboBox>
#include <QDBusConnection>
#include <QLineEdit>
#include <QPushButton>
#include <QSerialPort>
#include <QTest>
#include <memory>

using Alert = ScriptedDialogs::Alert;

namespace {
// Opened once in initTestCase(); the panes reach it through WifiScan::useBusConnection(), since
// they start their scans themselves.
const QString scanConnection = QStringLiteral("wifi-pane-scan");
// What the pane shows when an answer does not arrive in full before the time-out.
const Alert tryAgain{QStringLiteral("ERROR"), QStringLiteral("Please try again")};
// Flags, WpaFlags and RsnFlags: privacy; a pre-shared key with TKIP, or with CCMP.
constexpr quint32 privacy = 0x1;
constexpr quint32 wpaPSK = 0x144;
constexpr quint32 rsnPSK = 0x188;

// The alert of a button whose check fails, shown without anything being sent to the hub.
Alert refusal(const QString &message) {
    return {QStringLiteral("ERROR"), message};
}

// The hub's answer is the alert's title, line ends included, and the text below is the same for
// each answer. The titles therefore carry the \n\r exactly as received.
Alert hubAnswer(const QString &title) {
    return {title, QStringLiteral("Success")};
}

// Looks a control up by object name and type. findChild gives null when no child has both, and the
// helpers use the result unchecked, so the names must match those in the form.
template <typename Widget> Widget *control(const WifiSetupViewController &pane, const char *name) {
    return pane.view()->findChild<Widget *>(QString::fromLatin1(name));
}

QLineEdit *field(const WifiSetupViewController &pane, const char *name) {
    return control<QLineEdit>(pane, name);
}

QComboBox *popUp(const WifiSetupViewController &pane, const char *name) {
    return control<QComboBox>(pane, name);
}

// The click is delivered before this returns, so a refusal raised by the button's check can be
// compared right after it. A disabled button ignores the click.
void click(const WifiSetupViewController &pane, const char *buttonName) {
    QTest::mouseClick(control<QPushButton>(pane, buttonName), Qt::LeftButton);
}

// Titles in list order, the empty one at the head of the security types included.
QStringList titlesOf(const QComboBox *list) {
    QStringList titles;
    for (int index = 0; index < list->count(); ++index)
        titles.append(list->itemText(index));
    return titles;
}

QStringList namesOf(const QList<AccessPoint> &accessPoints) {
    QStringList names;
    for (const AccessPoint &accessPoint : accessPoints)
        names.append(accessPoint.name);
    return names;
}

// A new pane once its scan has reported.
std::shared_ptr<WifiSetupViewController> scannedPane() {
    auto pane = WifiSetupViewController::create();
    // Runs the event loop until the scan is over, whatever its outcome. Null means that it did not
    // end within ten seconds, so callers check the pointer first.
    if (!QTest::qWaitFor([&pane] { return !pane->isScanning(); }, 10000))
        return nullptr;
    return pane;
}

// The user picks the entry with that title.
void choose(const WifiSetupViewController &pane, const char *listName, const QString &title) {
    QComboBox *list = popUp(pane, listName);
    // A title that is not in the list gives -1, which leaves nothing selected, so the comparison
    // after it fails.
    const int index = int(titlesOf(list).indexOf(title));
    list->setCurrentIndex(index);
    // Qt emits activated only when a user picks an entry; setCurrentIndex() from code does not, so
    // the signal is sent by hand to reach what the pane does on a choice.
    Q_EMIT list->activated(index);
}

// The four settings with a save button, as a column of the data for settingSentOrRefused().
enum class Save { NetworkName, Password, SecurityType, WEPKey };

// Which field a save reads and which button sends it.
struct SaveControls {
    // Null where the setting is not typed in, as with the security type, which comes from its
    // list.
    const char *field;
    const char *button;
};

SaveControls controlsOf(Save save) {
    switch (save) {
    case Save::NetworkName:
        return {"SSID", "saveSSIDButton"};
    case Save::Password:
        return {"password", "savePasswordButton"};
    case Save::SecurityType:
        return {nullptr, "saveSecurityTypeButton"};
    case Save::WEPKey:
        return {"wepKeyField", "saveKeyButton"};
    }
    // Reached by none of the four values; it gives the function a result on each path.
    return {};
}
} // namespace

// Has to stand outside the unnamed namespace and before the first addColumn<Save>(), which needs
// the type to be known to QVariant.
Q_DECLARE_METATYPE(Save)

class WifiSetupTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void scanFillsTheNetworkList_data();
    void scanFillsTheNetworkList();
    void failedScanLeavesTheListAsTheFormMadeIt_data();
    void failedScanLeavesTheListAsTheFormMadeIt();
    void chosenNetworkIsCopiedAndTypedNameIsSent();
    void chosenNetworkPreselectsItsSecurityType();
    void nameWithDollarIsListedAndRefusedOnSending();
    void securityTypesAndTheControlsTheyEnable();
    void settingSentOrRefused_data();
    void settingSentOrRefused();
    void checkShowsTheAnswerAsReceived_data();
    void checkShowsTheAnswerAsReceived();
    void settingsReadBack();
    void shortAnswerTimesOut();
    void portThatFailedToOpenSaysWhyAtOnce();
    void resetAlertComesAtOnce();
    void removalDuringAnExchangeEndsItsWait();
    void quittingDuringAnExchangeShowsNoAlert();

private:
    // Null when the simulated hub could not be attached, so each test verifies the pointer before
    // it uses the pane.
    std::shared_ptr<WifiSetupViewController> paneWithHub();
    // Records whether the pane was busy while each alert was up.
    void watchBusyDuringAlerts(const std::shared_ptr<WifiSetupViewController> &pane);

    // One bus serves the whole run, while the NetworkManager on it comes and goes with each test.
    PrivateNetworkBus bus;
    std::unique_ptr<HubDevice> device;
    std::unique_ptr<ScriptedDialogs> dialogs;
    // One entry per alert, in order: true if the pane was busy and dimmed while that alert was up.
    QList<bool> busyDuringAlerts;
};

void WifiSetupTest::initTestCase() {
    QVERIFY(bus.startBus());
    QVERIFY(bus.connect(scanConnection).isConnected());
    // From here on each new pane scans the private bus. This comes after the connection is open
    // and before any pane exists, because a pane begins its scan when it is created.
    WifiScan::useBusConnection(scanConnection);
}

void WifiSetupTest::cleanupTestCase() {
    // The class-wide choice is withdrawn before the connection it names goes away.
    WifiScan::useBusConnection(QString());
    QDBusConnection::disconnectFromBus(scanConnection);
}

void WifiSetupTest::init() {
    // A new hub and a new alert recorder for each data row, so received bytes, injected faults and
    // alerts start out empty.
    device = std::make_unique<HubDevice>();
    dialogs = std::make_unique<ScriptedDialogs>();
    busyDuringAlerts.clear();
}

void WifiSetupTest::cleanup() {
    // The bus stays up, but the next test must find no NetworkManager unless it starts one;
    // several tests count on that.
    bus.stopNetworkManager();
    device.reset();
    dialogs.reset();
}

std::shared_ptr<WifiSetupViewController> WifiSetupTest::paneWithHub() {
    // The hub is attached before the pane is made, so that the pane finds a device to link to. The
    // alert watcher is in place before any button is clicked.
    if (!device->attach())
        return nullptr;
    auto pane = WifiSetupViewController::create();
    watchBusyDuringAlerts(pane);
    return pane;
}

void WifiSetupTest::watchBusyDuringAlerts(const std::shared_ptr<WifiSetupViewController> &pane) {
    // The callback is kept by the dialogs, which outlive the test's pane. A shared pointer in it
    // would keep the pane alive after the test; the weak one lets it go, and an alert after that
    // is not recorded.
    std::weak_ptr<WifiSetupViewController> watched = pane;
    dialogs->whileAlertIsShown([this, watched](const Alert &) {
        // Both signs must hold together: a pane that is busy but lit, or dimmed but idle, is
        // recorded as false.
        if (const auto shown = watched.lock())
            busyDuringAlerts.append(shown->isBusy() && shown->opacity() == 0.3);
    });
}

void WifiSetupTest::scanFillsTheNetworkList_data() {
    QTest::addColumn<QList<StandinAccessPoint>>("accessPoints");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("securityType");
    // Kitchen is seen at 40 with WPA2 and at 90 with WPA mixed; one entry remains, with the
    // strength and security of the 90. The nameless 99 is dropped although it is the strongest.
    // The first entry then supplies the name field and the security type.
    QTest::newRow("strongest first, with strength and security, one entry per name")
        << QList<StandinAccessPoint>{{"Kitchen", 40, privacy, 0, rsnPSK, 1},
                                     {"Garden", 75, 0, 0, 0, 1},
                                     {"", 99, 0, 0, 0, 1},
                                     {"Kitchen", 90, privacy, wpaPSK, rsnPSK, 1},
                                     {"Attic", 10, privacy, 0, 0, 1}}
        << QStringList{QStringLiteral("Kitchen (90%, WPA mixed)"), QStringLiteral("Garden (75%, Open)"),
                       QStringLiteral("Attic (10%, WEP)")}
        << QStringLiteral("Kitchen") << QStringLiteral("WPA mixed");
    // The winner comes from the second device: Kitchen at 85 has WPA flags only, so it reads WPA1,
    // not the WPA2 of the weaker one at 45.
    QTest::newRow("from both wireless devices, the stronger access point of a name seen by both")
        << QList<StandinAccessPoint>{{"Garden", 30, 0, 0, 0, 1},
                                     {"Kitchen", 45, privacy, 0, rsnPSK, 1},
                                     {"Kitchen", 85, privacy, wpaPSK, 0, 2},
                                     {"Shed", 60, 0, 0, 0, 2}}
        << QStringList{QStringLiteral("Kitchen (85%, WPA1)"), QStringLiteral("Shed (60%, Open)"),
                       QStringLiteral("Garden (30%, Open)")}
        << QStringLiteral("Kitchen") << QStringLiteral("WPA1");
    // The privacy flag without WPA or RSN flags means WEP, but not whether its key is WEP-64 or
    // WEP-128. The pane leaves that to the user and selects no type.
    QTest::newRow("the strongest is WEP: no type preselected")
        << QList<StandinAccessPoint>{{"Old Router", 70, privacy, 0, 0, 1}, {"Garden", 20, 0, 0, 0, 1}}
        << QStringList{QStringLiteral("Old Router (70%, WEP)"), QStringLiteral("Garden (20%, Open)")}
        << QStringLiteral("Old Router") << QString();
    QTest::newRow("an empty scan empties it")
        << QList<StandinAccessPoint>{} << QStringList{} << QString() << QString();
    QTest::newRow("only nameless networks")
        << QList<StandinAccessPoint>{{""}, {""}} << QStringList{} << QString() << QString();
}

void WifiSetupTest::scanFillsTheNetworkList() {
    QFETCH(QList<StandinAccessPoint>, accessPoints);
    QFETCH(QStringList, titles);
    QFETCH(QString, name);
    QFETCH(QString, securityType);
    // There are two wireless devices in each row, also where all entries belong to the first, so
    // one that sees nothing must do no harm.
    QVERIFY(bus.startNetworkManager(accessPoints, 2));
    auto pane = WifiSetupViewController::create();
    QComboBox *networks = popUp(*pane, "wifiSSIDButton");
    // The scan reports later, from the event loop.
    QVERIFY(pane->isScanning());
    // While the scan runs, the placeholder tells the user to wait.
    QCOMPARE(networks->placeholderText(), QStringLiteral(u"Looking for networks…"));
    QTRY_VERIFY_WITH_TIMEOUT(!pane->isScanning(), 10000);

    QCOMPARE(titlesOf(networks), titles);
    // Filling the list selects its first entry, the strongest; an empty list has no current entry,
    // which Qt gives as -1.
    QCOMPARE(networks->currentIndex(), titles.isEmpty() ? -1 : 0);
    // Set even when networks were found, since a combo box shows this text only while no entry is
    // current.
    QCOMPARE(networks->placeholderText(), QStringLiteral("No networks found"));
    QCOMPARE(field(*pane, "SSID")->text(), name);
    QCOMPARE(popUp(*pane, "securityTypeButton")->currentText(), securityType);
    // The row without a type checks that an empty title has no code, rather than the code 0, which
    // means Open.
    QCOMPARE(pane->selectedSecurityKey(), SecurityTypes::codeOf(securityType));
    // None of the rows preselects a WEP type, so the WEP key controls stay off and the password
    // field stays usable.
    QVERIFY(!field(*pane, "wepKeyField")->isEnabled());
    QVERIFY(!control<QPushButton>(*pane, "saveKeyButton")->isEnabled());
    QVERIFY(field(*pane, "password")->isEnabled());
}

void WifiSetupTest::failedScanLeavesTheListAsTheFormMadeIt_data() {
    QTest::addColumn<bool>("networkManagerRuns");
    QTest::addColumn<QString>("placeholder");
    // The two failures differ in what the user can do about them, so each has its own placeholder
    // text.
    QTest::newRow("NetworkManager not running") << false << QStringLiteral("NetworkManager is not running");
    QTest::newRow("no wireless device") << true << QStringLiteral("No Wi-Fi device found");
}

void WifiSetupTest::failedScanLeavesTheListAsTheFormMadeIt() {
    QFETCH(bool, networkManagerRuns);
    QFETCH(QString, placeholder);
    // Kitchen is handed over but no wireless device is there to see it, so the list has to stay
    // empty.
    if (networkManagerRuns)
        QVERIFY(bus.startNetworkManager({"Kitchen"}, false));
    // No hub is attached here; the scan and the list work without one.
    auto pane = scannedPane();
    QVERIFY(pane);
    QVERIFY(pane->availableNetworks().isEmpty());
    QComboBox *networks = popUp(*pane, "wifiSSIDButton");
    QCOMPARE(networks->count(), 0);
    QCOMPARE(networks->placeholderText(), placeholder);
    QCOMPARE(field(*pane, "SSID")->text(), QString());
    QVERIFY(!field(*pane, "wepKeyField")->isEnabled());
    QVERIFY(!control<QPushButton>(*pane, "saveKeyButton")->isEnabled());

    // Nothing to copy: the name field stays empty, no type is chosen.
    click(*pane, "useNetworkButton");
    QCOMPARE(field(*pane, "SSID")->text(), QString());
    QCOMPARE(pane->selectedSecurityKey(), std::optional<int>());
}

void WifiSetupTest::chosenNetworkIsCopiedAndTypedNameIsSent() {
    // Entries with a name and strength alone have no flags and so are listed as Open.
    QVERIFY(bus.startNetworkManager({{"Kitchen", 60}, {"Garden Shed", 40}}, 1));
    auto pane = paneWithHub();
    QVERIFY(pane);
    QTRY_VERIFY_WITH_TIMEOUT(!pane->isScanning(), 10000);
    QCOMPARE(namesOf(pane->availableNetworks()),
             QStringList({QStringLiteral("Kitchen"), QStringLiteral("Garden Shed")}));

    choose(*pane, "wifiSSIDButton", QStringLiteral("Garden Shed (40%, Open)"));
    // Picking an entry does not touch the name field, which still holds the strongest network from
    // the scan. Only the button copies the choice.
    QCOMPARE(field(*pane, "SSID")->text(), QStringLiteral("Kitchen"));
    click(*pane, "useNetworkButton");
    QCOMPARE(field(*pane, "SSID")->text(), QStringLiteral("Garden Shed"));
    click(*pane, "saveSSIDButton");
    QTRY_COMPARE_WITH_TIMEOUT(dialogs->alerts, QList<Alert>{hubAnswer(QStringLiteral("SSID SAVED\n\r"))},
                              10000);
    // Thirteen bytes: the command 8, eleven for the name with its space sent as $, and the closing
    // zero. The length is given because QByteArray would otherwise stop at the zero.
    QCOMPARE(device->hub.received(), QByteArray("8Garden$Shed\0", 13));

    // Empties the record, so that the next comparison covers the second save alone.
    device->hub.clearReceived();
    QTest::keyClicks(field(*pane, "SSID"), QStringLiteral(" 2"));
    click(*pane, "saveSSIDButton");
    QTRY_COMPARE_WITH_TIMEOUT(dialogs->alerts.size(), 2, 10000);
    // The typed " 2" follows the copied name, and its space becomes a $ as well: 1 + 13 + 1 = 15
    // bytes.
    QCOMPARE(device->hub.received(), QByteArray("8Garden$Shed$2\0", 15));
}

// Each network chosen and copied brings its own type along (none where its access point does not say
// which); the user may still choose another, and the type sent is the one shown.
void WifiSetupTest::chosenNetworkPreselectsItsSecurityType() {
    // One network for each kind of security, with strengths that fix the order of the list.
    // Office's RsnFlags lack the 0x100 of rsnPSK; the list calls it WPA Enterprise, for which the
    // hub's list has no type.
    QVERIFY(bus.startNetworkManager({{"Mixed", 90, privacy, wpaPSK, rsnPSK, 1},
                                     {"Old Router", 80, privacy, 0, 0, 2},
                                     {"Legacy", 70, privacy, wpaPSK, 0, 1},
                                     {"Cafe", 60, 0, 0, 0, 2},
                                     {"Modern", 50, privacy, 0, rsnPSK, 1},
                                     {"Office", 40, privacy, 0, 0x288, 1}},
                                    2));
    auto pane = paneWithHub();
    QVERIFY(pane);
    QTRY_VERIFY_WITH_TIMEOUT(!pane->isScanning(), 10000);
    // Mixed is the strongest, so its type is selected before anything is clicked.
    QCOMPARE(pane->selectedSecurityKey(), std::optional<int>(3));

    // Each step gives the entry to pick, the type and code expected after copying, and whether the
    // WEP key field is enabled. The steps build on each other: Old Router follows Mixed, so code 3
    // has to be cleared and not merely left unset, and Office does the same to code 4.
    const QList<std::tuple<QString, QString, std::optional<int>, bool>> steps = {
        {QStringLiteral("Old Router (80%, WEP)"), QString(), std::nullopt, false},
        {QStringLiteral("Legacy (70%, WPA1)"), QStringLiteral("WPA1"), 2, false},
        {QStringLiteral("Cafe (60%, Open)"), QStringLiteral("Open"), 0, false},
        {QStringLiteral("Modern (50%, WPA2)"), QStringLiteral("WPA2"), 4, false},
        {QStringLiteral("Office (40%, WPA Enterprise)"), QString(), std::nullopt, false},
        {QStringLiteral("Mixed (90%, WPA mixed)"), QStringLiteral("WPA mixed"), 3, false},
    };
    for (const auto &[title, type, code, wep] : steps) {
        choose(*pane, "wifiSSIDButton", title);
        click(*pane, "useNetworkButton");
        QCOMPARE(popUp(*pane, "securityTypeButton")->currentText(), type);
        QCOMPARE(pane->selectedSecurityKey(), code);
        QCOMPARE(field(*pane, "wepKeyField")->isEnabled(), wep);
    }

    // Choosing a network alone does not change the type; the user's own choice is what is sent.
    choose(*pane, "securityTypeButton", QStringLiteral("WEP-64"));
    choose(*pane, "wifiSSIDButton", QStringLiteral("Modern (50%, WPA2)"));
    // Modern is picked but not copied, so WEP-64 with its code 8 stands, and that is what goes out
    // below.
    QCOMPARE(pane->selectedSecurityKey(), std::optional<int>(8));
    QVERIFY(field(*pane, "wepKeyField")->isEnabled());
    click(*pane, "saveSecurityTypeButton");
    QTRY_COMPARE_WITH_TIMEOUT(dialogs->alerts, QList<Alert>{hubAnswer(QStringLiteral("SECURITY SAVED\n\r"))},
                              10000);
    // The command a and the code as one raw byte, with no closing zero, unlike the settings sent
    // as text.
    QCOMPARE(device->hub.received(), QByteArray("a\x08"));
}

void WifiSetupTest::nameWithDollarIsListedAndRefusedOnSending() {
    QVERIFY(bus.startNetworkManager({{"Pay$Wall", 70, privacy, 0, rsnPSK, 1}}, 1));
    auto pane = paneWithHub();
    QVERIFY(pane);
    QTRY_VERIFY_WITH_TIMEOUT(!pane->isScanning(), 10000);
    // The list shows such a name as it is; only sending refuses it. The hub's form of a name uses
    // $ for a space, so a real $ could not be told apart.
    QCOMPARE(titlesOf(popUp(*pane, "wifiSSIDButton")), QStringList{QStringLiteral("Pay$Wall (70%, WPA2)")});
    QCOMPARE(field(*pane, "SSID")->text(), QStringLiteral("Pay$Wall"));
    click(*pane, "saveSSIDButton");
    // Compared without waiting: the check runs within the click, before anything is queued.
    QCOMPARE(dialogs->alerts,
             QList<Alert>{refusal(
                 QStringLiteral("SSID cannot have a '$' sign. You will need to change your routers Wifi SSID "
                                "to not include the '$' sign"))});
    QVERIFY(!pane->isBusy());
    QCOMPARE(device->hub.received(), QByteArray());
}

void WifiSetupTest::securityTypesAndTheControlsTheyEnable() {
    // No NetworkManager runs in this test, so no network preselects a type and the list is in its
    // first state.
    auto pane = scannedPane();
    QVERIFY(pane);
    QComboBox *types = popUp(*pane, "securityTypeButton");
    // After the empty entry the types stand in the order of their codes: 0, 1, 2, 3, 4 and 8.
    QCOMPARE(titlesOf(types), QStringList({QString(), QStringLiteral("Open"), QStringLiteral("WEP-128"),
                                           QStringLiteral("WPA1"), QStringLiteral("WPA mixed"),
                                           QStringLiteral("WPA2"), QStringLiteral("WEP-64")}));
    QCOMPARE(types->currentIndex(), 0);
    QCOMPARE(pane->selectedSecurityKey(), std::optional<int>());

    // Which controls are enabled: WEP key field and button, password field and button.
    const auto enabled = [&pane] {
        // The order of these four values is the one used by wepControls and passwordControls
        // below.
        return QList<bool>{field(*pane, "wepKeyField")->isEnabled(),
                           control<QPushButton>(*pane, "saveKeyButton")->isEnabled(),
                           field(*pane, "password")->isEnabled(),
                           control<QPushButton>(*pane, "savePasswordButton")->isEnabled()};
    };
    const QList<bool> wepControls{true, true, false, false};
    const QList<bool> passwordControls{false, false, true, true};
    // The steps go back and forth between WEP and other types, so each pair of controls is seen
    // turning on and off. No type at all counts as a password type.
    const QList<std::tuple<QString, std::optional<int>, QList<bool>>> steps = {
        {QStringLiteral("WEP-64"), 8, wepControls},         {QStringLiteral("WPA2"), 4, passwordControls},
        {QStringLiteral("WEP-128"), 1, wepControls},        {QString(), std::nullopt, passwordControls},
        {QStringLiteral("WEP-64"), 8, wepControls},         {QStringLiteral("Open"), 0, passwordControls},
        {QStringLiteral("WPA mixed"), 3, passwordControls}, {QStringLiteral("WPA1"), 2, passwordControls},
    };
    for (const auto &[title, code, controls] : steps) {
        choose(*pane, "securityTypeButton", title);
        QCOMPARE(pane->selectedSecurityKey(), code);
        QCOMPARE(enabled(), controls);
    }
}

// An empty hubReceived marks a row as a refusal, and settingSentOrRefused() picks its checks by
// that. Such rows have no query number either.
void WifiSetupTest::settingSentOrRefused_data() {
    QTest::addColumn<Save>("save");
    QTest::addColumn<QString>("securityType");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Alert>("alert");
    QTest::addColumn<QByteArray>("hubReceived");
    QTest::addColumn<QString>("queryNumber");

    const Alert ssidSaved = hubAnswer(QStringLiteral("SSID SAVED\n\r"));
    const Alert ssidTooLong = refusal(QStringLiteral("Network SSID cannot be greater than 32 characters"));
    const Alert ssidDollar =
        refusal(QStringLiteral("SSID cannot have a '$' sign. You will need to change your "
                               "routers Wifi SSID to not include the '$' sign"));
    const Alert passwordSaved = hubAnswer(QStringLiteral("PASSWORD SAVED\n\r"));
    const Alert passwordDollar =
        refusal(QStringLiteral("Wifi Password cannot have a '$' sign. You will need to "
                               "change your routers Wifi Password to not include the "
                               "'$' sign"));
    const Alert securitySaved = hubAnswer(QStringLiteral("SECURITY SAVED\n\r"));
    // Built by count because a string literal cannot append its own zero; text settings end with
    // this byte.
    const QByteArray nul(1, '\0');

    QTest::newRow("SSID of 32 units") << Save::NetworkName << QString() << QString(32, u'n') << ssidSaved
                                      << "8" + QByteArray(32, 'n') + nul << QStringLiteral("8");
    // Each emoji takes two UTF-16 units and four UTF-8 bytes, so 16 of them are 32 units and 64
    // bytes. The limit counts units: the name passes, and all 64 bytes are sent.
    QTest::newRow("SSID of 16 emoji, 32 units")
        << Save::NetworkName << QString() << QString::fromUtf8("\xf0\x9f\x94\xa5").repeated(16) << ssidSaved
        << "8" + QByteArray("\xf0\x9f\x94\xa5").repeated(16) + nul << QStringLiteral("8");
    QTest::newRow("SSID of 33 units")
        << Save::NetworkName << QString() << QString(33, u'n') << ssidTooLong << QByteArray() << QString();
    QTest::newRow("SSID with $ under 32") << Save::NetworkName << QString() << QStringLiteral("Pay$Wall")
                                          << ssidDollar << QByteArray() << QString();
    // Forty units with a $ break both rules, and the alert is about the length: for a network name
    // the length is checked first.
    QTest::newRow("SSID with $ over 32")
        << Save::NetworkName << QString() << QStringLiteral("$") + QString(39, u'n') << ssidTooLong
        << QByteArray() << QString();
    QTest::newRow("SSID empty") << Save::NetworkName << QString() << QString()
                                << refusal(QStringLiteral("Please enter a valid SSID")) << QByteArray()
                                << QString();
    // Each space goes out as a $. This is done to network names only; the password and WEP key
    // rows below keep their spaces.
    QTest::newRow("SSID of three words joined by $")
        << Save::NetworkName << QString() << QStringLiteral("My Home Net") << ssidSaved
        << "8My$Home$Net" + nul << QStringLiteral("8");
    QTest::newRow("password of 64") << Save::Password << QString() << QString(64, u'p') << passwordSaved
                                    << "9" + QByteArray(64, 'p') + nul << QStringLiteral("9");
    QTest::newRow("password of 65") << Save::Password << QString() << QString(65, u'p')
                                    << refusal(
                                           QStringLiteral("Password cannot be greater than 64 characters"))
                                    << QByteArray() << QString();
    // The other way round from the SSID: 70 characters with a $ bring the alert about the $, so
    // for a password that check comes first.
    QTest::newRow("password of 70 with $") << Save::Password << QString() << QString(69, u'p') + u'$'
                                           << passwordDollar << QByteArray() << QString();
    QTest::newRow("password with $") << Save::Password << QString() << QStringLiteral("pa$s")
                                     << passwordDollar << QByteArray() << QString();
    // Unlike an empty name or WEP key, an empty password is accepted and sent as the command and
    // the closing zero.
    QTest::newRow("empty password: 9 then 0x00")
        << Save::Password << QString() << QString() << passwordSaved << "9" + nul << QStringLiteral("9");
    QTest::newRow("password with spaces, as typed")
        << Save::Password << QStringLiteral("WPA2") << QStringLiteral(" two words ") << passwordSaved
        << "9 two words " + nul << QStringLiteral("9");
    QTest::newRow("no type chosen") << Save::SecurityType << QString() << QString()
                                    << refusal(QStringLiteral("Please select a Security Type"))
                                    << QByteArray() << QString();
    QTest::newRow("WEP-64 as 0x08") << Save::SecurityType << QStringLiteral("WEP-64") << QString()
                                    << securitySaved << QByteArray("a\x08") << QStringLiteral("a");
    // The code for Open is itself a zero byte, so the array needs its length of 2 to keep it.
    QTest::newRow("Open as 0x00") << Save::SecurityType << QStringLiteral("Open") << QString()
                                  << securitySaved << QByteArray("a\0", 2) << QStringLiteral("a");
    QTest::newRow("WPA mixed as 0x03") << Save::SecurityType << QStringLiteral("WPA mixed") << QString()
                                       << securitySaved << QByteArray("a\x03") << QStringLiteral("a");
    QTest::newRow("empty WEP key") << Save::WEPKey << QStringLiteral("WEP-128") << QString()
                                   << refusal(QStringLiteral("Please Enter WEP Key")) << QByteArray()
                                   << QString();
    // A WEP key may hold a $ and spaces, and both reach the hub unchanged.
    QTest::newRow("WEP key as typed")
        << Save::WEPKey << QStringLiteral("WEP-64") << QStringLiteral("AB$12 cd")
        << hubAnswer(QStringLiteral("KEY SAVED\n\r")) << "bAB$12 cd" + nul << QStringLiteral("b");
}

void WifiSetupTest::settingSentOrRefused() {
    QFETCH(Save, save);
    QFETCH(QString, securityType);
    QFETCH(QString, text);
    QFETCH(Alert, alert);
    QFETCH(QByteArray, hubReceived);
    QFETCH(QString, queryNumber);
    auto pane = paneWithHub();
    QVERIFY(pane);
    // The type is chosen before the field is filled, because the WEP key field and its button are
    // enabled only for a WEP type.
    if (!securityType.isEmpty())
        choose(*pane, "securityTypeButton", securityType);
    const SaveControls controls = controlsOf(save);
    if (controls.field)
        field(*pane, controls.field)->setText(text);

    click(*pane, controls.button);
    if (hubReceived.isEmpty()) {
        // No waiting here: if the alert came later than the click, this would fail, and it should.
        QCOMPARE(dialogs->alerts, QList<Alert>{alert});
        QVERIFY(!pane->isBusy());
        QVERIFY(!DeviceLinkTestAccess::port(pane->deviceLink())->hasPendingRequest());
        // A check of the connection shows that nothing went out before it.
        click(*pane, "checkConnectionButton");
        // Silence alone would prove little, as bytes might still be on their way. The check sends
        // a 2 after them, so a record of exactly "2" shows that the refused setting sent nothing.
        QTRY_COMPARE_WITH_TIMEOUT(device->hub.received(), QByteArray("2"), 10000);
        return;
    }
    // The exchange has only begun when the click returns, so the pane must already be busy, dimmed
    // and set to its query, before the event loop brings the answer.
    QVERIFY(pane->isBusy());
    QCOMPARE(pane->opacity(), 0.3);
    QCOMPARE(pane->queryNumber(), queryNumber);
    QTRY_COMPARE_WITH_TIMEOUT(dialogs->alerts, QList<Alert>{alert}, 10000);
    QCOMPARE(device->hub.received(), hubReceived);
    QCOMPARE(pane->receivedString(), alert.title);
    // The pane is lit again before a successful answer is shown. After a time-out it is the
    // reverse, as shortAnswerTimesOut() checks.
    QCOMPARE(busyDuringAlerts, QList<bool>{false});
    QVERIFY(!pane->isBusy());
    QCOMPARE(pane->opacity(), 1.0);
}

void WifiSetupTest::checkShowsTheAnswerAsReceived_data() {
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QString>("title");
    // The hub holds "Two$Words"; the pane turns the $ back into a space for the name, and leaves
    // the $ of a password alone in the next row.
    QTest::newRow("c: $ shown as spaces, with LF LF CR")
        << QByteArray("checkSSIDButton") << QByteArray("c") << QStringLiteral("Two Words\n\n\r");
    QTest::newRow("d: $ stays") << QByteArray("checkPasswordButton") << QByteArray("d")
                                << QStringLiteral("pa$s word\n\n\r");
    QTest::newRow("2: connection status with LF CR")
        << QByteArray("checkConnectionButton") << QByteArray("2") << QStringLiteral("CONNECTED\n\r");
}

void WifiSetupTest::checkShowsTheAnswerAsReceived() {
    QFETCH(QByteArray, button);
    QFETCH(QByteArray, sent);
    QFETCH(QString, title);
    // Set on the hub directly, in the form it stores, so this test does not depend on saving.
    device->hub.settings().ssid = "Two$Words";
    device->hub.settings().networkPassword = "pa$s word";
    auto pane = paneWithHub();
    QVERIFY(pane);

    click(*pane, button.constData());
    QVERIFY(pane->isBusy());
    // A check is a single command byte with nothing after it, so the bytes sent and the query
    // number are the same text.
    QCOMPARE(pane->queryNumber(), QString::fromLatin1(sent));
    QTRY_COMPARE_WITH_TIMEOUT(dialogs->alerts, QList<Alert>{hubAnswer(title)}, 10000);
    QCOMPARE(device->hub.received(), sent);
    QCOMPARE(busyDuringAlerts, QList<bool>{false});
}

// What the pane sends, the hub keeps and gives back.
void WifiSetupTest::settingsReadBack() {
    auto pane = paneWithHub();
    QVERIFY(pane);
    field(*pane, "SSID")->setText(QStringLiteral("My Home Net"));
    field(*pane, "password")->setText(QStringLiteral("open sesame"));
    choose(*pane, "securityTypeButton", QStringLiteral("WPA2"));
    // The saves come before the checks that read them back, and the expected alerts below follow
    // this order.
    const QList<const char *> buttons = {"saveSSIDButton", "saveSecurityTypeButton", "savePasswordButton",
                                         "checkSSIDButton", "checkPasswordButton"};
    for (const char *button : buttons) {
        // Each button waits for its own alert before the next is clicked, so no two exchanges
        // overlap.
        const qsizetype alertsBefore = dialogs->alerts.size();
        click(*pane, button);
        QTRY_COMPARE_WITH_TIMEOUT(dialogs->alerts.size(), alertsBefore + 1, 10000);
    }
    QCOMPARE(dialogs->alerts, QList<Alert>({hubAnswer(QStringLiteral("SSID SAVED\n\r")),
                                            hubAnswer(QStringLiteral("SECURITY SAVED\n\r")),
                                            hubAnswer(QStringLiteral("PASSWORD SAVED\n\r")),
                                            hubAnswer(QStringLiteral("My Home Net\n\n\r")),
                                            hubAnswer(QStringLiteral("open sesame\n\n\r"))}));
    // The hub keeps the name with $ for spaces, while the alert above shows it with spaces. The
    // password is stored as typed, and 4 is the code of WPA2.
    QCOMPARE(device->hub.settings().ssid, QByteArray("My$Home$Net"));
    QCOMPARE(device->hub.settings().securityCode, 4);
    QCOMPARE(device->hub.settings().networkPassword, QByteArray("open sesame"));
}

void WifiSetupTest::shortAnswerTimesOut() {
    // Set before the click, so that it already applies to the answer to this save.
    device->hub.faults().lengthLimit = 3;
    auto pane = paneWithHub();
    QVERIFY(pane);
    field(*pane, "SSID")->setText(QStringLiteral("Kitchen"));
    click(*pane, "saveSSIDButton");
    QTRY_COMPARE_WITH_TIMEOUT(dialogs->alerts, QList<Alert>{tryAgain}, 10000);
    // The request arrived whole, 1 + 7 + 1 = 9 bytes, so the alert is due to the answer and not to
    // the sending.
    QCOMPARE(device->hub.received(), QByteArray("8Kitchen\0", 9));
    // The alert is up while the pane is still busy; busy ends once it was dismissed.
    QCOMPARE(busyDuringAlerts, QList<bool>{true});
    QVERIFY(!pane->isBusy());
    QCOMPARE(pane->opacity(), 1.0);
}

// A port another program holds: the press says so at once and queues nothing, instead of three time-outs.
void WifiSetupTest::portThatFailedToOpenSaysWhyAtOnce() {
    // The hub is started but not attached, since the other program has to get hold of its port
    // first.
    QVERIFY(device->start());
    QSerialPort otherProgram(device->hub.devicePath());
    // QSerialPort opens a device for exclusive use, so the pane's own attempt on the same path
    // fails. It must come before the manager is given the path.
    QVERIFY(otherProgram.open(QIODevice::ReadWrite));
    SerialPortManager::shared().useGivenDevices({device->hub.devicePath()});
    auto pane = WifiSetupViewController::create();
    const std::shared_ptr<SerialPort> port = DeviceLinkTestAccess::port(pane->deviceLink());
    // The link does have a port, only a closed one. That is a different case from no device at
    // all, which has its own alert text.
    QVERIFY(port && !port->isOpen());

    field(*pane, "SSID")->setText(QStringLiteral("Kitchen"));
    click(*pane, "saveSSIDButton");
    const Alert inUse{QStringLiteral("The hub cannot be reached"),
                      QStringLiteral("%1 is in use by another program: close that program, then select the "
                                     "tab again")
                          .arg(device->hub.devicePath())};
    // Compared straight after the click: the reason is known already, so nothing has to time out
    // first.
    QCOMPARE(dialogs->alerts, QList<Alert>{inUse});
    QVERIFY(!port->hasPendingRequest());
    QCOMPARE(port->queuedRequestCount(), 0);
    QVERIFY(!pane->isBusy());
    QCOMPARE(device->hub.received(), QByteArray());
}

void WifiSetupTest::resetAlertComesAtOnce() {
    device->hub.faults().silent = true;
    auto pane = paneWithHub();
    QVERIFY(pane);
    // This exchange runs into its time-out first, so the reset is tried after a failure and with a
    // query number left over.
    click(*pane, "checkConnectionButton");
    QTRY_COMPARE_WITH_TIMEOUT(dialogs->alerts, QList<Alert>{tryAgain}, 10000);
    // Drops the entry of the time-out alert, so that the one below belongs to the reset.
    busyDuringAlerts.clear();

    click(*pane, "resetDeviceButton");
    // The hub is silent, yet the alert is there when the click returns: the pane does not wait for
    // an answer to a reset.
    QCOMPARE(dialogs->alerts.constLast(),
             Alert({QStringLiteral("Finished Resetting Device"), QStringLiteral("Success")}));
    QCOMPARE(busyDuringAlerts, QList<bool>{true});
    QVERIFY(!pane->isBusy());
    // The reset leaves the query number of the check before it in place, and no request stays
    // behind waiting for an answer.
    QCOMPARE(pane->queryNumber(), QStringLiteral("2"));
    QVERIFY(!DeviceLinkTestAccess::port(pane->deviceLink())->hasPendingRequest());
    // The 2 of the check, then the 7 of the reset. The alert does not wait for this byte to be
    // received, so it is waited for here.
    QTRY_COMPARE_WITH_TIMEOUT(device->hub.received(), QByteArray("27"), 10000);
}

void WifiSetupTest::removalDuringAnExchangeEndsItsWait() {
    device->hub.faults().silent = true;
    auto pane = paneWithHub();
    QVERIFY(pane);
    // Held here because the link lets go of its port on removal, and the port's queue is examined
    // after that.
    const std::shared_ptr<SerialPort> port = DeviceLinkTestAccess::port(pane->deviceLink());
    field(*pane, "SSID")->setText(QStringLiteral("Kitchen"));
    click(*pane, "saveSSIDButton");
    // Waiting for the nine bytes makes sure the hub is unplugged during the exchange, with the
    // request sent and its answer outstanding.
    QTRY_COMPARE_WITH_TIMEOUT(device->hub.received(), QByteArray("8Kitchen\0", 9), 10000);
    QVERIFY(port->hasPendingRequest());

    device->hub.unplug();
    // The removal is noticed from the event loop; the link's port turning null is the sign that it
    // was.
    QTRY_VERIFY_WITH_TIMEOUT(!DeviceLinkTestAccess::port(pane->deviceLink()), 10000);
    // Nothing is left that could still time out; the wait ends at once with the status bar's reason, the
    // pane lit once its alert is dismissed.
    QVERIFY(!port->hasPendingRequest());
    QCOMPARE(port->queuedRequestCount(), 0);
    // Exactly one alert, with the reason for the loss: the abandoned exchange must not add its own
    // "Please try again".
    QCOMPARE(dialogs->alerts, QList<Alert>{Alert({QStringLiteral("The hub cannot be reached"),
                                                  QStringLiteral("No serial device found: plug in the "
                                                                 "hub's USB cable")})});
    QCOMPARE(busyDuringAlerts, QList<bool>{true});
    QVERIFY(!pane->isBusy());
    QCOMPARE(pane->opacity(), 1.0);
}

// The program quits with an exchange under way: its devices are let go of, with no alert over the closing
// windows.
void WifiSetupTest::quittingDuringAnExchangeShowsNoAlert() {
    device->hub.faults().silent = true;
    auto pane = paneWithHub();
    QVERIFY(pane);
    click(*pane, "checkSSIDButton");
    // The command has arrived and the silent hub will not answer, so the exchange is certain to be
    // open when the ports are removed.
    QTRY_COMPARE_WITH_TIMEOUT(device->hub.received(), QByteArray("c"), 10000);
    QVERIFY(pane->isBusy());

    // The manager takes the ports away itself, whereas in the test above the device disappears.
    // The pane must end its wait in both cases, but only a lost device is worth an alert.
    SerialPortManager::shared().removeAllPorts();
    QTRY_VERIFY_WITH_TIMEOUT(!DeviceLinkTestAccess::port(pane->deviceLink()), 10000);
    // Checked after the link has lost its port, which is when the other removal has shown its
    // alert.
    QVERIFY(dialogs->alerts.isEmpty());
    QVERIFY(!pane->isBusy());
}

// The pane is made of widgets, so a full QApplication is needed here, unlike in the scan's test.
QTEST_MAIN(WifiSetupTest)
#include "tst_wifi_setup.moc"
