#pragma once

#include "PaneInTab.h"
#include "QuitDuringUpdate.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class AccountInfoViewController;
class QMainWindow;
class QSessionManager;
class QTabWidget;
class RegisterGrilloraViewController;
class UtilitiesViewController;
class WifiSetupViewController;

namespace Ui {
class SetupMenuViewController;
}

// The setup window: a tab view with the four working panes. Every selection of a tab makes that tab's pane
// afresh; the account pane is made when the window loads, the others on their tab's first selection. The
// window's PaneOwner owns every pane (PaneController.h); the tabs hold theirs through it, and the panes
// still held when the window goes are deleted with it.
// Keyboard: Tab goes from the tab bar through the pane, then to the status bar; Ctrl+Tab and Ctrl+Shift+Tab
// select the next and the previous tab from anywhere in the window, and put the focus on the pane's first
// field.
class SetupMenuViewController : public QObject {
    Q_OBJECT

public:
    // The tabs' labels, in their order; a tab is recognised by its exact label.
    static inline const QString accountInformationLabel = QStringLiteral("Account Information");
    static inline const QString registerGrilloraLabel = QStringLiteral("Register Grillora");
    static inline const QString wifiSetupLabel = QStringLiteral("Wifi Setup");
    static inline const QString utilitiesLabel = QStringLiteral("Utilities");

    // The window, loaded from its form, not yet shown.
    SetupMenuViewController();
    ~SetupMenuViewController() override;

    QMainWindow *window() const;
    void showWindow();

    void awakeFromNib();
    // The tab view's notice that the user has selected a tab.
    void tabViewDidSelectTabViewItem();
    // Ctrl+Tab (step 1) and Ctrl+Shift+Tab (step -1): the next enabled tab that way.
    void selectNeighbourTab(int step);

    QTabWidget *tabView() const;
    // The current pane of each tab; null until its tab was first selected (the account pane: made at load).
    AccountInfoViewController *accountInfoPane() const;
    RegisterGrilloraViewController *registerGrilloraPane() const;
    WifiSetupViewController *wifiSetupPane() const;
    UtilitiesViewController *utilitiesPane() const;
    // The owner of the window's panes.
    const PaneOwner &paneOwner() const { return panes; }

    // While the Utilities pane checks the hub's firmware version or updates it, no other tab can be
    // selected (by mouse, keyboard or an accessibility action) and the status bar says why. The lock
    // begins when the pane needs its tab and ends once the pane's code has returned without keeping it.
    void lockTabsDuringFirmwareUpdate(bool running);
    bool tabsAreLocked() const { return tabsLocked; }

    // The program ends without asking anyone (SIGTERM): a firmware upload stops once the line being sent
    // has left the wire, leaving the hub in its bootloader; then, or at once without an upload, the call
    // runs. True when an update was cut short.
    bool endFirmwareUpdateThen(const std::function<void()> &ended);

    // The desktop session ends (the application's commitDataRequest): during a firmware update the user
    // is asked, when the session manager lets the program ask, and keeping the update cancels the end.
    void sessionIsEnding(QSessionManager &manager);
    // The same with the session manager's answer to whether the program may ask: true when the end is
    // to be cancelled.
    bool sessionEndIsCancelled(const std::function<bool()> &allowsInteraction);

protected:
    // Closing the window, and Quit (Qt closes the windows first), ask first during a firmware update.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The user chose another hub device: the pane on screen sets its link up again, as its tab's
    // selection would.
    void setUpShownPaneLinkAgain();
    void paneCodeReturned(const QObject *pane);
    // A pane's view joins the window's focus chain at its end: the status bar's controls go back behind it.
    void keepStatusBarLastInTabOrder();
    void focusFirstFieldOfShownPane();

    std::unique_ptr<QMainWindow> setupWindow;
    std::unique_ptr<Ui::SetupMenuViewController> ui;
    QTabWidget *setupTabView = nullptr;
    bool tabsLocked = false;
    // Declared after the window, so that even without the destructor's releases (which keep the tabs'
    // order) they take their views out of its tabs before it goes; the owner goes after the tabs.
    PaneOwner panes;
    PaneInTab<AccountInfoViewController> accountInfoViewController{panes};
    PaneInTab<RegisterGrilloraViewController> registerGrilloraViewController{panes};
    PaneInTab<WifiSetupViewController> wifiSetupViewController{panes};
    PaneInTab<UtilitiesViewController> utilitiesViewController{panes};
    QuitDuringUpdate quitDuringUpdate;
};
