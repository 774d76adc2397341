// The setup window's "Hub device" chooser with two simulated hubs and a device without the adapter's path,
// each on a pseudo-terminal: the default follows the rule, the user's pick is what the device panes use
// from their next set-up, a device without the pattern gets no byte until it is chosen, the pick
// survives tab changes, and unplugging the chosen device gives the choice back to the rule.

#include "HubDeviceChoice.h"
#include "RegisterGrilloraViewController.h"
#include "SerialPortManager.h"
#include "SetupMenuViewController.h"
#include "SimulatedHub.h"

#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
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
    void init();
    void cleanup();

    void defaultFollowsTheRuleAndThePickIsUsed();
    void deviceWithoutThePatternGetsNothingUntilChosen();
    void pickSurvivesTabChanges();
    void unpluggingThePickGivesTheChoiceBackToTheRule();
    void devicesComingAndGoingAreListed();

private:
    QComboBox *chooser() const;
    QStringList listed() const;
    QString statusLine() const;
    void pick(const QString &path);
    void selectTab(int index);
    void clearReceived();

    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<SimulatedHub> firstHub, secondHub, otherHub;
    // The hub's adapters at <folder>/dev/ttyUSB0 and ttyUSB1, and a device without the adapter's path.
    SimulatedHub &first() { return *firstHub; }
    SimulatedHub &second() { return *secondHub; }
    SimulatedHub &other() { return *otherHub; }
    SerialPortManager *manager = nullptr;
    std::unique_ptr<SetupMenuViewController> setupMenu;
};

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

    clearReceived();
    pick(second().devicePath());
    QCOMPARE(HubDeviceChoice::shared().chosenPath(), second().devicePath());
    QTRY_COMPARE(statusLine(), notOpenText(second().devicePath()));
    // The pane on screen keeps its device until its next set-up.
    QVERIFY(!second().isHeldExclusively());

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

    for (const int tab : {registerGrilloraTab, wifiSetupTab, utilitiesTab, registerGrilloraTab})
        selectTab(tab);
    QTest::qWait(300);
    QVERIFY(!other().isHeldExclusively());
    QCOMPARE(other().received(), QByteArray());
    QCOMPARE(statusLine(), noAdapterText);

    pick(other().devicePath());
    QTRY_COMPARE(statusLine(), notOpenText(other().devicePath()));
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

    // Plugged in again, the second hub is listed, but the choice stays with the rule.
    QVERIFY(second().plugIn());
    manager->announceArrival(second().devicePath());
    QTRY_COMPARE(listed(), QStringList({other().devicePath(), first().devicePath(), second().devicePath()}));
    QCOMPARE(chooser()->currentText(), first().devicePath());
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

QTEST_MAIN(HubDeviceChoiceTest)
#include "tst_hub_device_choice.moc"
