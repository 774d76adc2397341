// The setup window's "Hub device" chooser with two simulated hubs and a device without the adapter's path,
// each on a pseudo-terminal: the default follows the rule, the user's pick takes effect on the pane on
// screen at once, a device without the pattern gets no byte until it is chosen, the pick survives tab
// changes, unplugging the chosen device gives the choice back to the rule until it is back, and the pick
// is remembered across two starts by the device's serial number. The chooser is reached with its
// label's Alt+D and shows a device as udev knows it. A pick made while a request is out on the first device
// (which is then unplugged), or while an update holds it, is the device the pane uses afterwards.

#include "DeviceLinkTestAccess.h"
#include "FirmwareImage.h"
#include "HubDeviceChoice.h"
#include "MiddleElidedComboBox.h"
#include "NamedControls.h"
#include "RegisterGrilloraViewController.h"
#include "ScriptedDialogs.h"
#include "SerialDeviceIdentity.h"
#include "SerialPort.h"
#include "SerialPortManager.h"
#include "SetupMenuViewController.h"
#include "SimulatedHub.h"
#include "UtilitiesViewController.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {
constexpr int accountInformationTab = 0;
constexpr int registerGrilloraTab = 1;
constexpr int wifiSetupTab = 2;
constexpr int utilitiesTab = 3;

QString notOpenText(const QString &path) {
    return QStringLiteral("Serial device %1: not open; the Register Grillora, Wifi Setup and Utilities tabs "
                          "open it")
        .arg(path);
}

QString openText(const QString &path) {
    return QStringLiteral("Serial device %1: open").arg(path);
}

const QString noAdapterText =
    QStringLiteral("No hub adapter found: plug in the hub's USB cable, or choose its device");
} // namespace

class HubDeviceChoiceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void defaultFollowsTheRuleAndThePickIsUsed();
    void deviceWithoutThePatternGetsNothingUntilChosen();
    void pickSurvivesTabChanges();
    void unpluggingThePickGivesTheChoiceBackToTheRule();
    void devicesComingAndGoingAreListed();
    void chooserReachedByItsLabelsShortcut();
    void deviceShownAsUdevKnowsIt();
    void pickRememberedAcrossTwoStarts();
    void pickWhileARequestIsOutThenUnplugged();
    void pickDuringAnUploadIsUsedAfterIt();

private:
    QComboBox *chooser() const;
    QStringList listed() const;
    QString statusLine() const;
    void pick(const QString &path);
    void selectTab(int index);
    void clearReceived();

    QTemporaryDir settingsFolder;
    // What udev would tell, by path: the serial numbers the test gives.
    QHash<QString, SerialDeviceFacts> udevFacts;
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<SimulatedHub> firstHub, secondHub, otherHub;
    // The hub's adapters at <folder>/dev/ttyUSB0 and ttyUSB1, and a device without the adapter's path.
    SimulatedHub &first() { return *firstHub; }
    SimulatedHub &second() { return *secondHub; }
    SimulatedHub &other() { return *otherHub; }
    SerialPortManager *manager = nullptr;
    std::unique_ptr<SetupMenuViewController> setupMenu;
};

void HubDeviceChoiceTest::initTestCase() {
    QVERIFY(settingsFolder.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
    SerialDeviceIdentity::setFactsSource([this](const QString &path) { return udevFacts.value(path); });
}

void HubDeviceChoiceTest::init() {
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    firstHub = std::make_unique<SimulatedHub>();
    secondHub = std::make_unique<SimulatedHub>();
    otherHub = std::make_unique<SimulatedHub>();
    QVERIFY(first().start() && first().placeLinkAt(folder->filePath(QStringLiteral("dev/ttyUSB0"))));
    QVERIFY(second().start() && second().placeLinkAt(folder->filePath(QStringLiteral("dev/ttyUSB1"))));
    QVERIFY(other().start() && other().placeLinkAt(folder->filePath(QStringLiteral("dev/rfcomm0"))));
    manager = &SerialPortManager::shared();
    manager->useGivenDevices({other().devicePath(), first().devicePath(), second().devicePath()});
    setupMenu = std::make_unique<SetupMenuViewController>();
    setupMenu->showWindow();
}

void HubDeviceChoiceTest::cleanup() {
    setupMenu.reset();
    QCoreApplication::sendPostedEvents();
    manager->useGivenDevices({});
    QCOMPARE(HubDeviceChoice::shared().userChoice(), QString());
    // Nothing is remembered into the next test.
    HubDeviceChoice::shared().choose(QString());
    udevFacts.clear();
    firstHub.reset();
    secondHub.reset();
    otherHub.reset();
    folder.reset();
}

QComboBox *HubDeviceChoiceTest::chooser() const {
    return setupMenu->window()->statusBar()->findChild<QComboBox *>(QStringLiteral("hubDeviceChooser"));
}

QStringList HubDeviceChoiceTest::listed() const {
    QStringList paths;
    for (int index = 0; index < chooser()->count(); ++index)
        paths.append(chooser()->itemText(index));
    return paths;
}

QString HubDeviceChoiceTest::statusLine() const {
    const auto *label =
        setupMenu->window()->statusBar()->findChild<QLabel *>(QStringLiteral("hubStatusLabel"));
    return label ? label->text() : QString();
}

// As the user picks an entry: the drop-down's activation.
void HubDeviceChoiceTest::pick(const QString &path) {
    const int index = chooser()->findText(path);
    QVERIFY(index >= 0);
    chooser()->setCurrentIndex(index);
    Q_EMIT chooser()->activated(index);
}

void HubDeviceChoiceTest::selectTab(int index) {
    setupMenu->tabView()->setCurrentIndex(index);
}

void HubDeviceChoiceTest::clearReceived() {
    for (SimulatedHub *hub : {&first(), &second(), &other()})
        hub->clearReceived();
}

void HubDeviceChoiceTest::defaultFollowsTheRuleAndThePickIsUsed() {
    QVERIFY(chooser());
    QCOMPARE(chooser()->accessibleName(), QStringLiteral("Hub device"));
    QCOMPARE(listed(), QStringList({other().devicePath(), first().devicePath(), second().devicePath()}));
    QCOMPARE(chooser()->currentText(), first().devicePath());
    QTRY_COMPARE(statusLine(), notOpenText(first().devicePath()));

    selectTab(registerGrilloraTab);
    QTRY_COMPARE(first().received(), QByteArray("3"));
    QTRY_COMPARE(statusLine(), openText(first().devicePath()));
    QCOMPARE(second().received(), QByteArray());

    // A pick while a request is out waits for its end; this one is about a pick with none out.
    QTRY_VERIFY(!setupMenu->registerGrilloraPane()->deviceLink().hasRequestsOutstanding());
    clearReceived();
    pick(second().devicePath());
    QCOMPARE(HubDeviceChoice::shared().chosenPath(), second().devicePath());
    // The pane on screen sets its link up again at once, as its tab's selection would.
    QCOMPARE(DeviceLinkTestAccess::port(setupMenu->registerGrilloraPane()->deviceLink())->path(),
             second().devicePath());
    QVERIFY(second().isHeldExclusively());
    QVERIFY(!first().isHeldExclusively());
    QTRY_COMPARE(statusLine(), openText(second().devicePath()));

    selectTab(accountInformationTab);
    selectTab(registerGrilloraTab);
    QTRY_COMPARE(second().received(), QByteArray("3"));
    QTRY_COMPARE(statusLine(), openText(second().devicePath()));
    QTest::qWait(300);
    QCOMPARE(first().received(), QByteArray());
    QCOMPARE(other().received(), QByteArray());
    QVERIFY(!setupMenu->registerGrilloraPane()->macAddressString().isNull());
}

void HubDeviceChoiceTest::deviceWithoutThePatternGetsNothingUntilChosen() {
    manager->useGivenDevices({other().devicePath()});
    QTRY_COMPARE(statusLine(), noAdapterText);
    QCOMPARE(listed(), QStringList{other().devicePath()});
    QCOMPARE(chooser()->currentIndex(), -1);
    QCOMPARE(chooser()->currentText(), QString());
    QCOMPARE(chooser()->placeholderText(), QStringLiteral("No device chosen"));
    // The closed box shows it, as a plain drop-down shows its placeholder text.
    auto *box = qobject_cast<MiddleElidedComboBox *>(chooser());
    QVERIFY(box);
    QCOMPARE(box->shownText(), QStringLiteral("No device chosen"));
    QComboBox plain(box->parentWidget());
    plain.setPlaceholderText(QStringLiteral("No device chosen"));
    plain.addItem(other().devicePath());
    plain.setCurrentIndex(-1);
    plain.setFixedSize(box->size());
    plain.show();
    QCOMPARE(box->grab().toImage(), plain.grab().toImage());

    for (const int tab : {registerGrilloraTab, wifiSetupTab, utilitiesTab, registerGrilloraTab})
        selectTab(tab);
    QTest::qWait(300);
    QVERIFY(!other().isHeldExclusively());
    QCOMPARE(other().received(), QByteArray());
    QCOMPARE(statusLine(), noAdapterText);

    pick(other().devicePath());
    QTRY_COMPARE(statusLine(), openText(other().devicePath()));
    QVERIFY(other().isHeldExclusively());
    selectTab(accountInformationTab);
    selectTab(registerGrilloraTab);
    QTRY_COMPARE(other().received(), QByteArray("3"));
    QTRY_COMPARE(statusLine(), openText(other().devicePath()));
}

void HubDeviceChoiceTest::pickSurvivesTabChanges() {
    pick(second().devicePath());
    for (const int tab : {utilitiesTab, wifiSetupTab, accountInformationTab, utilitiesTab, wifiSetupTab})
        selectTab(tab);
    QCOMPARE(chooser()->currentText(), second().devicePath());
    QTRY_COMPARE(statusLine(), openText(second().devicePath()));
    QVERIFY(second().isHeldExclusively());
    QVERIFY(!first().isHeldExclusively());

    selectTab(registerGrilloraTab);
    QTRY_COMPARE(second().received(), QByteArray("3"));
    QCOMPARE(first().received(), QByteArray());
    QCOMPARE(chooser()->currentText(), second().devicePath());
}

void HubDeviceChoiceTest::unpluggingThePickGivesTheChoiceBackToTheRule() {
    pick(second().devicePath());
    selectTab(registerGrilloraTab);
    QTRY_COMPARE(second().received(), QByteArray("3"));
    QTRY_COMPARE(statusLine(), openText(second().devicePath()));

    // The port sees the hang-up itself and takes the device off the list.
    second().unplug();
    QTRY_COMPARE(statusLine(), notOpenText(first().devicePath()));
    QCOMPARE(HubDeviceChoice::shared().userChoice(), QString());
    QCOMPARE(listed(), QStringList({other().devicePath(), first().devicePath()}));
    QCOMPARE(chooser()->currentText(), first().devicePath());

    selectTab(accountInformationTab);
    selectTab(registerGrilloraTab);
    QTRY_COMPARE(first().received(), QByteArray("3"));
    QTRY_COMPARE(statusLine(), openText(first().devicePath()));

    // Plugged in again, the second hub is the choice again: the pick is remembered.
    QVERIFY(second().plugIn());
    manager->announceArrival(second().devicePath());
    QTRY_COMPARE(listed(), QStringList({other().devicePath(), first().devicePath(), second().devicePath()}));
    QCOMPARE(chooser()->currentText(), second().devicePath());
    QCOMPARE(HubDeviceChoice::shared().userChoice(), second().devicePath());
    QTRY_COMPARE(statusLine(), openText(second().devicePath()));
}

void HubDeviceChoiceTest::devicesComingAndGoingAreListed() {
    manager->useGivenDevices({});
    QTRY_COMPARE(statusLine(), QStringLiteral("No serial device found: plug in the hub's USB cable"));
    QCOMPARE(listed(), QStringList());
    QCOMPARE(chooser()->currentIndex(), -1);

    manager->announceArrival(other().devicePath());
    QTRY_COMPARE(listed(), QStringList{other().devicePath()});
    QTRY_COMPARE(statusLine(), noAdapterText);
    QCOMPARE(chooser()->currentIndex(), -1);

    manager->announceArrival(first().devicePath());
    QTRY_COMPARE(listed(), QStringList({other().devicePath(), first().devicePath()}));
    QTRY_COMPARE(chooser()->currentText(), first().devicePath());
    QTRY_COMPARE(statusLine(), notOpenText(first().devicePath()));

    manager->announceRemoval(first().devicePath());
    QTRY_COMPARE(listed(), QStringList{other().devicePath()});
    QTRY_COMPARE(statusLine(), noAdapterText);
    QCOMPARE(chooser()->currentIndex(), -1);
}

void HubDeviceChoiceTest::chooserReachedByItsLabelsShortcut() {
    QMainWindow *window = setupMenu->window();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    const auto *label = window->statusBar()->findChild<QLabel *>(QStringLiteral("hubDeviceLabel"));
    QCOMPARE(label->text(), QStringLiteral("Hub &device:"));
    QCOMPARE(label->buddy(), chooser());
    QVERIFY(!chooser()->hasFocus());
    QTest::keyClick(window, Qt::Key_D, Qt::AltModifier);
    QTRY_VERIFY(chooser()->hasFocus());
}

// Product and serial number first, then the path; cut in the middle in a narrow box, whole in the list
// and the tooltip.
void HubDeviceChoiceTest::deviceShownAsUdevKnowsIt() {
    const QString path = QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0");
    udevFacts.insert(first().devicePath(),
                     {QStringLiteral("FT232R USB UART"), QStringLiteral("A50285BI"), path});
    manager->useGivenDevices({other().devicePath(), first().devicePath()});
    const QString label =
        QStringLiteral("FT232R USB UART (serial number A50285BI) at %1").arg(first().devicePath());
    QCOMPARE(listed(), QStringList({other().devicePath(), label}));
    QCOMPARE(chooser()->currentText(), label);
    QCOMPARE(chooser()->itemData(1).toString(), first().devicePath());
    QCOMPARE(chooser()->itemData(1, Qt::ToolTipRole).toString(), label);
    QCOMPARE(chooser()->toolTip(), label);

    auto *box = qobject_cast<MiddleElidedComboBox *>(chooser());
    QVERIFY(box);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(label) / 2);
    const QString shown = box->shownText();
    QVERIFY2(shown.contains(QChar(0x2026)), qPrintable(shown));
    QVERIFY2(shown.startsWith(QStringLiteral("FT232R")), qPrintable(shown));
    QVERIFY2(shown.endsWith(QStringLiteral("ttyUSB0")), qPrintable(shown));
    box->setMinimumWidth(0);
    box->setMaximumWidth(QWIDGETSIZE_MAX);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(label) * 2);
    QCOMPARE(box->shownText(), label);
}

// The first start: the user picks the second hub, whose serial number is stored and nothing else. The
// second start: the device list is new and the hub has another path; it is chosen again, before the rule's
// first adapter. Without it, the rule.
void HubDeviceChoiceTest::pickRememberedAcrossTwoStarts() {
    udevFacts.insert(first().devicePath(), {QStringLiteral("FT232R USB UART"), QStringLiteral("HUB-A"), {}});
    udevFacts.insert(second().devicePath(), {QStringLiteral("FT232R USB UART"), QStringLiteral("HUB-B"), {}});
    manager->useGivenDevices({other().devicePath(), first().devicePath(), second().devicePath()});
    pick(chooser()->itemText(2));
    QCOMPARE(HubDeviceChoice::shared().chosenPath(), second().devicePath());
    const QSettings stored(QSettings::NativeFormat, QSettings::UserScope,
                           HubDeviceChoice::settingsOrganization, HubDeviceChoice::settingsApplication);
    QCOMPARE(stored.allKeys(), QStringList{HubDeviceChoice::settingsKey});
    QCOMPARE(stored.value(HubDeviceChoice::settingsKey).toString(), QStringLiteral("serial:HUB-B"));

    // The run ends; the next one starts with the second hub at another path.
    setupMenu.reset();
    manager->useGivenDevices({});
    delete &HubDeviceChoice::shared();
    const QString otherPath = folder->filePath(QStringLiteral("dev/ttyUSB7"));
    QVERIFY(second().placeLinkAt(otherPath));
    udevFacts.insert(otherPath, {QStringLiteral("FT232R USB UART"), QStringLiteral("HUB-B"), {}});
    manager->useGivenDevices({first().devicePath(), otherPath});
    setupMenu = std::make_unique<SetupMenuViewController>();
    setupMenu->showWindow();
    QCOMPARE(HubDeviceChoice::shared().chosenPath(), otherPath);
    QCOMPARE(chooser()->currentIndex(), 1);
    selectTab(utilitiesTab);
    QTRY_COMPARE(statusLine(), openText(otherPath));
    QVERIFY(!first().isHeldExclusively());

    // Without the remembered hub, the rule chooses; back, it is the choice again.
    manager->useGivenDevices({other().devicePath(), first().devicePath()});
    QCOMPARE(HubDeviceChoice::shared().chosenPath(), first().devicePath());
    manager->announceArrival(otherPath);
    QCOMPARE(HubDeviceChoice::shared().chosenPath(), otherPath);
}

// The pick waits for the request's end, which never comes: the first hub is unplugged. The pane's wait
// ends there, and it takes the picked device.
void HubDeviceChoiceTest::pickWhileARequestIsOutThenUnplugged() {
    ScriptedDialogs dialogs;
    selectTab(utilitiesTab);
    UtilitiesViewController *const pane = setupMenu->utilitiesPane();
    QTRY_VERIFY(DeviceLinkTestAccess::port(pane->deviceLink()) &&
                DeviceLinkTestAccess::port(pane->deviceLink())->isOpen());
    QCOMPARE(pane->deviceLink().path(), first().devicePath());
    first().faults().silent = true;
    QVERIFY(NamedControls::press(pane->view(), QStringLiteral("Power status")));
    QTRY_COMPARE(first().received(), QByteArray("0"));
    pick(second().devicePath());
    QCOMPARE(pane->deviceLink().path(), first().devicePath());

    first().unplug();
    QTRY_COMPARE(dialogs.alerts.size(), 1);
    QCOMPARE(dialogs.alerts.constFirst().title, QStringLiteral("The hub cannot be reached"));
    QTRY_COMPARE(pane->deviceLink().path(), second().devicePath());
    QVERIFY(pane->deviceLink().isOpen());
    QCOMPARE(chooser()->currentText(), second().devicePath());
    QTRY_COMPARE(statusLine(), openText(second().devicePath()));

    QVERIFY(NamedControls::press(pane->view(), QStringLiteral("Power status")));
    QTRY_COMPARE(dialogs.alerts.size(), 2);
    QCOMPARE(dialogs.alerts.constLast(),
             ScriptedDialogs::Alert({QStringLiteral("POWER OK\n\r"), QStringLiteral("Success")}));
    QCOMPARE(second().received(), QByteArray("0"));
}

// The upload ends on the device it began on; the pane then talks to the one picked meanwhile.
void HubDeviceChoiceTest::pickDuringAnUploadIsUsedAfterIt() {
    ScriptedDialogs dialogs;
    selectTab(utilitiesTab);
    UtilitiesViewController *const pane = setupMenu->utilitiesPane();
    QTRY_VERIFY(pane->deviceLink().isOpen());
    const QString file = folder->filePath(QStringLiteral("grillora.hex"));
    QVERIFY(FirmwareImage::writeTo(file, FirmwareImage::ofRecords(20)));
    dialogs.answerNextQuestion(false);
    dialogs.answerNextQuestion(true);
    dialogs.chooseNextFile(file);
    QVERIFY(NamedControls::press(pane->view(), QStringLiteral("Update firmware")));
    QTRY_VERIFY(pane->isUploadingFirmware());
    pick(second().devicePath());
    QCOMPARE(pane->deviceLink().path(), first().devicePath());

    QTRY_COMPARE_WITH_TIMEOUT(dialogs.alerts.size(), 1, 30000);
    QCOMPARE(
        dialogs.alerts.constFirst(),
        ScriptedDialogs::Alert({QStringLiteral("Finished Updating Firmware"), QStringLiteral("Success")}));
    QCOMPARE(first().firmwareUpload(), FirmwareImage::ofRecords(20).replace('\n', QByteArray()));
    QCOMPARE(second().received(), QByteArray());
    QTRY_COMPARE(pane->deviceLink().path(), second().devicePath());
    QVERIFY(pane->deviceLink().isOpen());
    QVERIFY(NamedControls::press(pane->view(), QStringLiteral("Power status")));
    QTRY_COMPARE(second().received(), QByteArray("0"));
    QTRY_COMPARE(dialogs.alerts.size(), 2);
    QCOMPARE(dialogs.unansweredPrompts, 0);
}

QTEST_MAIN(HubDeviceChoiceTest)
#include "tst_hub_device_choice.moc"
