#include "SetupMenuViewController.h"

#include "AccountInfoViewController.h"
#include "HubConnectionControls.h"
#include "HubDeviceChoice.h"
#include "RegisterGrilloraViewController.h"
#include "UtilitiesViewController.h"
#include "WifiSetupViewController.h"
#include "WindowFitting.h"
#include "ui_SetupMenuViewController.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QSessionManager>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabWidget>
#include <utility>

namespace {
constexpr int accountInformationIndex = 0;
constexpr int registerGrilloraIndex = 1;
constexpr int wifiSetupIndex = 2;
constexpr int utilitiesIndex = 3;

const char *const tabsLockedDuringUpdate = QT_TRANSLATE_NOOP(
    "SetupMenuViewController", "Updating the hub's firmware: the other tabs open again when it has finished");
} // namespace

SetupMenuViewController::SetupMenuViewController()
    : setupWindow(std::make_unique<QMainWindow>())
    , ui(std::make_unique<Ui::SetupMenuViewController>()) {
    ui->setupUi(setupWindow.get());
    setupTabView = ui->setupTabView;
    HubConnectionControls::addTo(setupWindow.get());
    // Quitting closes the windows first, and the setup window's close asks during a firmware update.
    connect(ui->quitAction, &QAction::triggered, qApp, &QCoreApplication::quit);
    setupWindow->installEventFilter(this);
    connect(qApp, &QGuiApplication::commitDataRequest, this, &SetupMenuViewController::sessionIsEnding);
    // The tab view's own Ctrl+Tab reaches only what lies inside it, not the status bar's drop-down.
    const std::pair<QKeySequence, int> tabKeys[] = {{QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
                                                    {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1}};
    for (const auto &[keys, step] : tabKeys) {
        auto *shortcut = new QShortcut(keys, setupWindow.get());
        connect(shortcut, &QShortcut::activated, this, [this, step = step] { selectNeighbourTab(step); });
    }
    awakeFromNib();
}

SetupMenuViewController::~SetupMenuViewController() {
    accountInfoViewController.release();
    registerGrilloraViewController.release();
    wifiSetupViewController.release();
    utilitiesViewController.release();
    // While the window's other parts are still there, for whatever the panes tell as they go.
    panes.letGoOfEverything();
}

QMainWindow *SetupMenuViewController::window() const {
    return setupWindow.get();
}

void SetupMenuViewController::showWindow() {
    fitOnScreen(setupWindow.get());
    setupWindow->show();
    setupWindow->raise();
    setupWindow->activateWindow();
}

QTabWidget *SetupMenuViewController::tabView() const {
    return setupTabView;
}

void SetupMenuViewController::awakeFromNib() {
    connect(setupTabView, &QTabWidget::currentChanged, this, [this] { tabViewDidSelectTabViewItem(); });
    connect(&HubDeviceChoice::shared(), &HubDeviceChoice::picked, this,
            &SetupMenuViewController::setUpShownPaneLinkAgain);
    connect(&panes, &PaneOwner::paneCodeReturned, this, &SetupMenuViewController::paneCodeReturned);
    accountInfoViewController.showNew(setupTabView->widget(accountInformationIndex));
    keepStatusBarLastInTabOrder();
}

void SetupMenuViewController::selectNeighbourTab(int step) {
    const int count = setupTabView->count();
    const int shown = setupTabView->currentIndex();
    for (int distance = 1; distance < count; ++distance) {
        const int index = ((shown + distance * step) % count + count) % count;
        if (setupTabView->isTabEnabled(index)) {
            setupTabView->setCurrentIndex(index);
            break;
        }
    }
    focusFirstFieldOfShownPane();
}

void SetupMenuViewController::keepStatusBarLastInTabOrder() {
    QWidget *window = setupWindow.get();
    const QStatusBar *statusBar = setupWindow->statusBar();
    QList<QWidget *> statusBarControls;
    QWidget *lastOther = nullptr;
    for (QWidget *widget = window->nextInFocusChain(); widget != window;
         widget = widget->nextInFocusChain()) {
        // The tab order leaves out what takes no focus (QWidget::setTabOrder ignores it).
        if (widget->focusPolicy() == Qt::NoFocus)
            continue;
        if (statusBar->isAncestorOf(widget))
            statusBarControls.append(widget);
        else if (widget->window() == window)
            lastOther = widget;
    }
    for (QWidget *control : std::as_const(statusBarControls)) {
        if (!lastOther)
            break;
        QWidget::setTabOrder(lastOther, control);
        lastOther = control;
    }
}

// The first control of the pane that Tab would reach, in the form's order.
void SetupMenuViewController::focusFirstFieldOfShownPane() {
    QWidget *page = setupTabView->currentWidget();
    QWidget *window = setupWindow.get();
    for (QWidget *widget = window->nextInFocusChain(); widget != window;
         widget = widget->nextInFocusChain()) {
        if (page->isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
            widget->isEnabled() && widget->isVisible() && !widget->focusProxy()) {
            widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    page->setFocus(Qt::TabFocusReason);
}

void SetupMenuViewController::setUpShownPaneLinkAgain() {
    DeviceLink *link = nullptr;
    const int shown = setupTabView->currentIndex();
    if (shown == registerGrilloraIndex && registerGrilloraPane())
        link = &registerGrilloraPane()->deviceLink();
    else if (shown == wifiSetupIndex && wifiSetupPane())
        link = &wifiSetupPane()->deviceLink();
    else if (shown == utilitiesIndex && utilitiesPane())
        link = &utilitiesPane()->deviceLink();
    if (link)
        link->initializeSerialPortForCommunication();
}

void SetupMenuViewController::tabViewDidSelectTabViewItem() {
    // Refused at the selection itself, whatever made it: a disabled tab still answers an accessibility
    // client's press.
    if (tabsLocked) {
        if (setupTabView->currentIndex() != utilitiesIndex) {
            const QSignalBlocker unnoticed(setupTabView);
            setupTabView->setCurrentIndex(utilitiesIndex);
        }
        return;
    }
    // The tab shows its label in the user's language (the form's translation).
    const QString shown = setupTabView->tabText(setupTabView->currentIndex());
    const auto isTab = [&shown](const QString &label) { return shown == tr(label.toUtf8().constData()); };
    if (isTab(accountInformationLabel))
        accountInfoViewController.showNew(setupTabView->widget(accountInformationIndex));
    else if (isTab(registerGrilloraLabel))
        registerGrilloraViewController.showNew(setupTabView->widget(registerGrilloraIndex));
    else if (isTab(wifiSetupLabel))
        wifiSetupViewController.showNew(setupTabView->widget(wifiSetupIndex));
    else if (isTab(utilitiesLabel)) {
        utilitiesViewController.showNew(setupTabView->widget(utilitiesIndex));
        const UtilitiesViewController *pane = utilitiesPane();
        // Quitting asks while the update holds the hub's port; the tabs stay from the version check on.
        connect(pane, &UtilitiesViewController::firmwareUpdateRunningChanged, this,
                [this, pane](bool running) {
                    if (pane == utilitiesPane())
                        quitDuringUpdate.setUpdateRunning(running);
                });
        connect(pane, &UtilitiesViewController::needsItsTab, this, [this, pane] {
            if (pane == utilitiesPane() && !tabsLocked)
                lockTabsDuringFirmwareUpdate(true);
        });
    }
    keepStatusBarLastInTabOrder();
}

// The lock is asked again only once the pane's code has returned: its last alert may still be up when
// the flow has ended.
void SetupMenuViewController::paneCodeReturned(const QObject *pane) {
    if (pane != utilitiesPane() || !tabsLocked)
        return;
    if (!utilitiesPane()->keepsItsTab())
        lockTabsDuringFirmwareUpdate(false);
}

bool SetupMenuViewController::endFirmwareUpdateThen(const std::function<void()> &ended) {
    UtilitiesViewController *pane = utilitiesPane();
    if (!pane || !pane->isUpdatingFirmware()) {
        ended();
        return false;
    }
    pane->endUpdateAfterCurrentLine(ended);
    return true;
}

// A pane on another tab would talk to the hub in the middle of the update, and leaving the tab would
// abandon it with the hub in its bootloader, or leave the version check's questions to a pane out of
// sight.
void SetupMenuViewController::lockTabsDuringFirmwareUpdate(bool running) {
    tabsLocked = running;
    // The hub's version may come while another tab is on screen: the pane at work is shown.
    if (running && setupTabView->currentIndex() != utilitiesIndex) {
        const QSignalBlocker unnoticed(setupTabView);
        setupTabView->setCurrentIndex(utilitiesIndex);
    }
    for (int index = 0; index < setupTabView->count(); ++index) {
        if (index != utilitiesIndex)
            setupTabView->setTabEnabled(index, !running);
    }
    if (running)
        ui->statusBar->showMessage(tr(tabsLockedDuringUpdate));
    else
        ui->statusBar->clearMessage();
}

bool SetupMenuViewController::eventFilter(QObject *watched, QEvent *event) {
    if (watched == setupWindow.get() && event->type() == QEvent::Close && !quitDuringUpdate.mayQuit()) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// Asking for interaction waits for the session manager's turn, so it is asked only during an update.
// A session's end that goes on ends the program, as Quit does, once the session manager has its answer.
void SetupMenuViewController::sessionIsEnding(QSessionManager &manager) {
    if (sessionEndIsCancelled([&manager] { return manager.allowsInteraction(); }))
        manager.cancel();
    else
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

bool SetupMenuViewController::sessionEndIsCancelled(const std::function<bool()> &allowsInteraction) {
    return quitDuringUpdate.cancelsSessionEnd(allowsInteraction);
}

AccountInfoViewController *SetupMenuViewController::accountInfoPane() const {
    return accountInfoViewController.pane();
}

RegisterGrilloraViewController *SetupMenuViewController::registerGrilloraPane() const {
    return registerGrilloraViewController.pane();
}

WifiSetupViewController *SetupMenuViewController::wifiSetupPane() const {
    return wifiSetupViewController.pane();
}

UtilitiesViewController *SetupMenuViewController::utilitiesPane() const {
    return utilitiesViewController.pane();
}
