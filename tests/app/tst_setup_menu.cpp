#include "AccountInfoViewController.h"
#include "AppTestSupport.h"
#include "FirmwareImage.h"
#include "HubDevice.h"
#include "NamedControls.h"
#include "RegisterGrilloraViewController.h"
#include "ScriptedDialogs.h"
#include "SerialPortManager.h"
#include "SetupMenuViewController.h"
#include "SimulatedHub.h"
#include "StandinAccountService.h"
#include "UtilitiesViewController.h"
#include "WebServiceClient.h"
#include "WifiScan.h"
#include "WifiSetupViewController.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <memory>

using namespace AppTestSupport;

namespace {
// The four panes as plain pointers and their views, for comparing before and after a selection.
struct Panes {
    QList<QPointer<QObject>> controllers;
    QList<QPointer<QWidget>> views;
};

template <typename Pane> void addPane(Panes &panes, Pane *pane) {
    panes.controllers.append(pane);
    panes.views.append(pane ? pane->view() : nullptr);
}

Panes panesOf(const SetupMenuViewController &setupMenu) {
    Panes panes;
    addPane(panes, setupMenu.accountInfoPane());
    addPane(panes, setupMenu.registerGrilloraPane());
    addPane(panes, setupMenu.wifiSetupPane());
    addPane(panes, setupMenu.utilitiesPane());
    return panes;
}

void selectTab(SetupMenuViewController &setupMenu, int index) {
    QTabBar *tabBar = setupMenu.tabView()->tabBar();
    QTest::mouseClick(tabBar, Qt::LeftButton, {}, tabBar->tabRect(index).center());
}

// A tab selected by the mouse, by the keyboard (the arrow to the left on the focused tab bar) and by an
// accessibility client's press action, which also selects a disabled tab.
void trySelectingEveryWay(SetupMenuViewController &setupMenu, int index) {
    QTabBar *tabBar = setupMenu.tabView()->tabBar();
    selectTab(setupMenu, index);
    tabBar->setFocus();
    QTest::keyClick(tabBar, Qt::Key_Left);
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(tabBar);
    QAccessibleInterface *tab = bar ? bar->child(index) : nullptr;
    QVERIFY(tab && tab->actionInterface());
    tab->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// The pane views inside a tab's page.
QList<QWidget *> contentOf(SetupMenuViewController &setupMenu, int index) {
    return setupMenu.tabView()->widget(index)->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
}
} // namespace

class SetupMenuTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void tabsAndTheirOrder();
    void onlyTheAccountPaneAtLoad();
    void everySelectionMakesANewPane_data();
    void everySelectionMakesANewPane();
    void unknownLabelChangesNothing();
    void replacedPaneWithRequestOutLivesUntilAnswered();
    void panesHeldPastTheWindowGoWithIt();
    void otherTabsLockedDuringAFirmwareUpdate();
    void tabsStayDuringTheVersionCheckAndTheUpload_data();
    void tabsStayDuringTheVersionCheckAndTheUpload();
    void keyboardThroughEachPane_data();
    void keyboardThroughEachPane();
};

// The device panes made here see no serial device and no network scan of this computer.
void SetupMenuTest::initTestCase() {
    SerialPortManager::shared().useGivenDevices({});
    WifiScan::useBusConnection(QStringLiteral("no-bus-in-this-test"));
}

void SetupMenuTest::tabsAndTheirOrder() {
    SetupMenuViewController setupMenu;
    QTabWidget *tabs = setupMenu.tabView();
    QCOMPARE(tabs->count(), 4);
    const QStringList labels = {tabs->tabText(0), tabs->tabText(1), tabs->tabText(2), tabs->tabText(3)};
    QCOMPARE(labels, QStringList({QStringLiteral("Account Information"), QStringLiteral("Register Grillora"),
                                  QStringLiteral("Wifi Setup"), QStringLiteral("Utilities")}));
}

void SetupMenuTest::onlyTheAccountPaneAtLoad() {
    SetupMenuViewController setupMenu;
    setupMenu.showWindow();
    QVERIFY(setupMenu.accountInfoPane());
    QVERIFY(!setupMenu.registerGrilloraPane());
    QVERIFY(!setupMenu.wifiSetupPane());
    QVERIFY(!setupMenu.utilitiesPane());
    QCOMPARE(contentOf(setupMenu, 0), QList<QWidget *>{setupMenu.accountInfoPane()->view()});
    QVERIFY(setupMenu.accountInfoPane()->view()->isVisible());
    for (int index = 1; index < 4; ++index)
        QVERIFY(contentOf(setupMenu, index).isEmpty());
}

void SetupMenuTest::everySelectionMakesANewPane_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("elsewhere");
    QTest::newRow("Account Information") << 0 << 3;
    QTest::newRow("Register Grillora") << 1 << 0;
    QTest::newRow("Wifi Setup") << 2 << 1;
    QTest::newRow("Utilities") << 3 << 2;
}

void SetupMenuTest::everySelectionMakesANewPane() {
    QFETCH(int, index);
    QFETCH(int, elsewhere);
    SetupMenuViewController setupMenu;
    setupMenu.showWindow();
    // Each of the four tabs has a pane, so that untouched ones can be seen to stay.
    for (int tab : {1, 2, 3, 0})
        selectTab(setupMenu, tab);
    selectTab(setupMenu, elsewhere);
    const Panes before = panesOf(setupMenu);
    const int retiredBefore = setupMenu.paneOwner().retiredCount();

    selectTab(setupMenu, index);

    QCOMPARE(setupMenu.tabView()->currentIndex(), index);
    const Panes after = panesOf(setupMenu);
    // The pane before has left its tab at once, and its owner deletes it on a later turn of the loop.
    QVERIFY(before.controllers[index]);
    QVERIFY(!before.views[index]->parent());
    QCOMPARE(setupMenu.paneOwner().retiredCount(), retiredBefore + 1);
    QTRY_VERIFY(before.controllers[index].isNull());
    QVERIFY(before.views[index].isNull());
    QTRY_COMPARE(setupMenu.paneOwner().retiredCount(), 0);
    QVERIFY(after.views[index]);
    QCOMPARE(contentOf(setupMenu, index), QList<QWidget *>{after.views[index].data()});
    QVERIFY(after.views[index]->isVisible());
    for (int other = 0; other < 4; ++other) {
        if (other == index)
            continue;
        QVERIFY(before.controllers[other]);
        QCOMPARE(after.views[other].data(), before.views[other].data());
        QCOMPARE(contentOf(setupMenu, other), QList<QWidget *>{before.views[other].data()});
    }
}

void SetupMenuTest::unknownLabelChangesNothing() {
    SetupMenuViewController setupMenu;
    setupMenu.showWindow();
    setupMenu.tabView()->setTabText(2, QStringLiteral("Wi-Fi Setup"));
    const Panes before = panesOf(setupMenu);

    selectTab(setupMenu, 2);

    QCOMPARE(setupMenu.tabView()->currentIndex(), 2);
    QVERIFY(!setupMenu.wifiSetupPane());
    QVERIFY(contentOf(setupMenu, 2).isEmpty());
    const Panes after = panesOf(setupMenu);
    QVERIFY(before.controllers[0]);
    for (int index = 0; index < 4; ++index)
        QCOMPARE(after.views[index].data(), before.views[index].data());
}

// A pane that has a request out when its tab is selected again leaves the tab at once and lives until the
// request's handler has run.
void SetupMenuTest::replacedPaneWithRequestOutLivesUntilAnswered() {
    StandinAccountService service;
    QVERIFY(connectClientTo(service));
    service.misbehave(StandinAccountService::Misbehaviour::AnswerLate);
    service.setAnswerDelay(std::chrono::milliseconds(1500));
    SetupMenuViewController setupMenu;
    setupMenu.showWindow();
    const QPointer<AccountInfoViewController> waitingPane = setupMenu.accountInfoPane();
    const QPointer<QWidget> waitingView = setupMenu.accountInfoPane()->view();
    bool handlerRan = false;
    bool paneAliveInHandler = false;
    WebServiceClient &client = WebServiceClient::shared();
    client.fetchJSON(client.serviceURL(WebServiceClient::getAccountsEndpoint, {QStringLiteral("1")}),
                     setupMenu.accountInfoPane()->hold(), [&](const QJsonDocument &) {
                         handlerRan = true;
                         paneAliveInHandler = waitingPane && waitingView;
                     });

    selectTab(setupMenu, 1);
    selectTab(setupMenu, 0);

    QVERIFY(waitingPane);
    QVERIFY(waitingView);
    QVERIFY(!waitingView->isVisible());
    QCOMPARE(contentOf(setupMenu, 0), QList<QWidget *>{setupMenu.accountInfoPane()->view()});
    QVERIFY(setupMenu.accountInfoPane()->view() != waitingView.data());
    QVERIFY(!handlerRan);

    QTRY_VERIFY_WITH_TIMEOUT(handlerRan, 20000);
    QVERIFY(paneAliveInHandler);
    QTRY_VERIFY(waitingPane.isNull());
    QVERIFY(waitingView.isNull());
}

// A pane still held when the window goes (a request out, a flow running) goes with the window, at once,
// its view with it, and the hold then holds nothing: nothing of a pane outlives its window's owner, so
// nothing of one is left for the toolkit's own teardown.
void SetupMenuTest::panesHeldPastTheWindowGoWithIt() {
    auto setupMenu = std::make_unique<SetupMenuViewController>();
    setupMenu->showWindow();
    for (int tab : {1, 2, 3})
        selectTab(*setupMenu, tab);
    std::vector<Hold> held;
    held.push_back(setupMenu->accountInfoPane()->hold());
    held.push_back(setupMenu->registerGrilloraPane()->hold());
    held.push_back(setupMenu->wifiSetupPane()->hold());
    held.push_back(setupMenu->utilitiesPane()->hold());
    const Panes panes = panesOf(*setupMenu);
    selectTab(*setupMenu, 0); // the account pane before is retired, held

    setupMenu.reset();

    for (int index = 0; index < 4; ++index) {
        QVERIFY(panes.controllers[index].isNull());
        QVERIFY(panes.views[index].isNull());
        QVERIFY(!held[std::size_t(index)].isLive());
    }
}

// While the Utilities pane updates the hub's firmware the other tabs cannot be selected, so no other pane
// talks to the hub in the middle of it, and the status bar says why; afterwards the tabs work again.
void SetupMenuTest::otherTabsLockedDuringAFirmwareUpdate() {
    // Declared before the hub's device, so that they outlive it: whatever its going makes a pane do meets
    // no real dialog.
    ScriptedDialogs dialogs;
    HubDevice device;
    QVERIFY(device.attach());
    SimulatedHub &hub = device.hub;
    const QByteArray file = FirmwareImage::ofRecords(30);
    const QString path = device.folder.filePath(QStringLiteral("grillora.hex"));
    QVERIFY(FirmwareImage::writeTo(path, file));
    {
        SetupMenuViewController setupMenu;
        setupMenu.showWindow();
        QVERIFY(QTest::qWaitForWindowActive(setupMenu.window()));
        selectTab(setupMenu, 3);
        auto *update = NamedControls::named<QPushButton>(setupMenu.utilitiesPane()->view(),
                                                         QStringLiteral("Update firmware"));
        QVERIFY(update);
        dialogs.answerNextQuestion(false);
        dialogs.answerNextQuestion(true);
        dialogs.chooseNextFile(path);
        // Pressed from the keyboard: the locked button loses the focus for the upload.
        update->setFocus(Qt::TabFocusReason);
        QTest::keyClick(update, Qt::Key_Space);
        QTRY_VERIFY_WITH_TIMEOUT(hub.firmwareLines().size() >= 3, 20000);

        QStatusBar *statusBar = setupMenu.window()->statusBar();
        QCOMPARE(
            statusBar->currentMessage(),
            QStringLiteral("Updating the hub's firmware: the other tabs open again when it has finished"));
        for (int index = 0; index < 3; ++index)
            QVERIFY(!setupMenu.tabView()->isTabEnabled(index));
        QVERIFY(setupMenu.tabView()->isTabEnabled(3));
        selectTab(setupMenu, 1);
        selectTab(setupMenu, 2);
        QCOMPARE(setupMenu.tabView()->currentIndex(), 3);
        QVERIFY(!setupMenu.registerGrilloraPane());
        QVERIFY(!setupMenu.wifiSetupPane());

        const ScriptedDialogs::Alert finished{QStringLiteral("Finished Updating Firmware"),
                                              QStringLiteral("Success")};
        // The tab stays until the hub has told its version after the update.
        const ScriptedDialogs::Alert versionAfter{QStringLiteral("The hub now runs firmware version 10.5."),
                                                  QStringLiteral("Device Firmware Version")};
        QTRY_COMPARE_WITH_TIMEOUT(dialogs.alerts, (QList<ScriptedDialogs::Alert>{finished, versionAfter}),
                                  20000);
        QCOMPARE(hub.received(), "7bu" + QByteArray(file).replace('\n', "") + "4");
        for (int index = 0; index < 4; ++index)
            QVERIFY(setupMenu.tabView()->isTabEnabled(index));
        QCOMPARE(statusBar->currentMessage(), QString());
        QCOMPARE(QApplication::focusWidget(), update);

        hub.clearReceived();
        selectTab(setupMenu, 1);
        QVERIFY(setupMenu.registerGrilloraPane());
        QTRY_COMPARE_WITH_TIMEOUT(hub.received(), QByteArray("3"), 20000);
    }
}

// From the version check's first pause to the update's last alert no other tab can be selected, in any
// way, so the pane on screen is the one at work; its alerts come, and afterwards the tabs work again.
void SetupMenuTest::tabsStayDuringTheVersionCheckAndTheUpload_data() {
    QTest::addColumn<QString>("latest");     // the service's latest release; none: no version check
    QTest::addColumn<bool>("differAnswer");  // the second question's answer when the versions differ
    QTest::addColumn<QString>("finalAlert"); // the title of the alert that ends it; none: no alert
    QTest::newRow("version check, the latest version")
        << QStringLiteral("10.5") << false
        << QStringLiteral("Your Grillora is updated with the latest version. There is no need to update.");
    QTest::newRow("version check, versions differ") << QStringLiteral("10.6") << false << QString();
    QTest::newRow("upload") << QString() << true << QStringLiteral("Finished Updating Firmware");
}

void SetupMenuTest::tabsStayDuringTheVersionCheckAndTheUpload() {
    QFETCH(QString, latest);
    QFETCH(bool, differAnswer);
    QFETCH(QString, finalAlert);
    ScriptedDialogs dialogs;
    HubDevice device;
    QVERIFY(device.attach());
    StandinAccountService service;
    QVERIFY(connectClientTo(service));
    service.setLatestFirmware(10, latest.isEmpty() ? QStringLiteral("10.5") : latest);
    const QByteArray file = FirmwareImage::ofRecords(20);
    const QString path = device.folder.filePath(QStringLiteral("grillora.hex"));
    QVERIFY(FirmwareImage::writeTo(path, file));
    {
        SetupMenuViewController setupMenu;
        setupMenu.showWindow();
        selectTab(setupMenu, 3);
        UtilitiesViewController *const pane = setupMenu.utilitiesPane();
        auto *update = NamedControls::named<QPushButton>(pane->view(), QStringLiteral("Update firmware"));
        QVERIFY(update);
        dialogs.answerNextQuestion(!latest.isEmpty());
        dialogs.answerNextQuestion(differAnswer);
        dialogs.chooseNextFile(path);
        click(update);
        if (latest.isEmpty())
            QTRY_VERIFY_WITH_TIMEOUT(device.hub.firmwareLines().size() >= 3, 20000);
        else
            QTRY_VERIFY_WITH_TIMEOUT(!update->isEnabled(), 20000); // the hub's version is in: the check runs

        for (int index : {1, 2, 0}) {
            trySelectingEveryWay(setupMenu, index);
            QCOMPARE(setupMenu.tabView()->currentIndex(), 3);
        }
        QCOMPARE(setupMenu.utilitiesPane(), pane);
        QVERIFY(!setupMenu.registerGrilloraPane());
        QVERIFY(!setupMenu.wifiSetupPane());
        QVERIFY(pane->view()->isVisible());

        if (finalAlert.isEmpty()) {
            QTRY_COMPARE_WITH_TIMEOUT(dialogs.questions.size(), 2, 20000);
            QCOMPARE(dialogs.alerts.size(), 0);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!dialogs.alerts.isEmpty(), 20000);
            QCOMPARE(dialogs.alerts.constFirst().title, finalAlert);
        }
        QTRY_VERIFY(setupMenu.tabView()->isTabEnabled(1));
        QCOMPARE(dialogs.unansweredPrompts, 0);
        for (int index = 0; index < 4; ++index)
            QVERIFY(setupMenu.tabView()->isTabEnabled(index));
        selectTab(setupMenu, 1);
        QCOMPARE(setupMenu.tabView()->currentIndex(), 1);
        QVERIFY(setupMenu.registerGrilloraPane());
    }
}

void SetupMenuTest::keyboardThroughEachPane_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("firstControl");
    QTest::addColumn<QString>("lastControl");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("action");
    QTest::newRow("Account Information") << 0 << "accountID"
                                         << "saveButton"
                                         << "email"
                                         << "saveButton";
    QTest::newRow("Register Grillora") << 1 << "grilloraName"
                                       << "saveButton"
                                       << "grilloraName"
                                       << "saveButton";
    QTest::newRow("Wifi Setup") << 2 << "wifiSSIDButton"
                                << "resetDeviceButton"
                                << "SSID"
                                << "saveSSIDButton";
    QTest::newRow("Utilities") << 3 << "buttonPowerStatus"
                               << "buttonUpdateFirmware"
                               << "setThrottleTextField"
                               << "buttonSetThrottle";
}

// Ctrl+Tab from the status bar's drop-down selects the next tab and puts the focus on its pane's first
// control, Ctrl+Shift+Tab goes back; Tab runs from the tab bar through the pane to the status bar and
// round to the tab bar; Return in a field presses the pane's action for it.
void SetupMenuTest::keyboardThroughEachPane() {
    QFETCH(int, index);
    QFETCH(QString, firstControl);
    QFETCH(QString, lastControl);
    QFETCH(QString, field);
    QFETCH(QString, action);
    ScriptedDialogs dialogs;
    SetupMenuViewController setupMenu;
    setupMenu.showWindow();
    QVERIFY(QTest::qWaitForWindowActive(setupMenu.window()));
    QTabWidget *tabs = setupMenu.tabView();
    auto *chooser =
        setupMenu.window()->statusBar()->findChild<QComboBox *>(QStringLiteral("hubDeviceChooser"));
    QVERIFY(chooser);
    const auto control = [tabs, index](const QString &name) {
        return tabs->widget(index)->findChild<QWidget *>(name);
    };

    selectTab(setupMenu, (index + 3) % 4);
    chooser->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(chooser, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), index);
    QVERIFY(control(firstControl));
    QCOMPARE(QApplication::focusWidget(), control(firstControl));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(tabs->currentIndex(), (index + 3) % 4);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), index);

    tabs->tabBar()->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(tabs->tabBar(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control(firstControl));
    QVERIFY(control(lastControl));
    control(lastControl)->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(control(lastControl), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), chooser);
    QTest::keyClick(chooser, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), tabs->tabBar());

    auto *typedIn = qobject_cast<QLineEdit *>(control(field));
    auto *button = qobject_cast<QPushButton *>(control(action));
    QVERIFY(typedIn && button);
    const QSignalSpy pressed(button, &QPushButton::clicked);
    typedIn->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(typedIn, Qt::Key_Return);
    QCOMPARE(pressed.count(), 1);
}

QTEST_MAIN(SetupMenuTest)
#include "tst_setup_menu.moc"
