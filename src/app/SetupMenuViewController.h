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
// afresh; the account pane is made when the window loads, the others on their tab's first selection.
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
    const std::shared_ptr<AccountInfoViewController> &accountInfoPane() const;
    const std::shared_ptr<RegisterGrilloraViewController> &registerGrilloraPane() const;
    const std::shared_ptr<WifiSetupViewController> &wifiSetupPane() const;
    const std::shared_ptr<UtilitiesViewController> &utilitiesPane() const;

    // While the Utilities pane checks the hub's firmware version or updates it, no other tab can be
    // selected (by mouse, keyboard or an accessibility action) and the status bar says why.
    void lockTabsDuringFirmwareUpdate(bool running);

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
    // A pane's view joins the window's focus chain at its end: the status bar's controls go back behind it.
    void keepStatusBarLastInTabOrder();
    void focusFirstFieldOfShownPane();

    std::unique_ptr<QMainWindow> setupWindow;
    std::unique_ptr<Ui::SetupMenuViewController> ui;
    QTabWidget *setupTabView = nullptr;
    bool tabsLocked = false;
    // Declared after the window, so that even without the destructor's releases (which keep the tabs'
    // order) they take their views out of its tabs before it goes.
    PaneInTab<AccountInfoViewController> accountInfoViewController;
    PaneInTab<RegisterGrilloraViewController> registerGrilloraViewController;
    PaneInTab<WifiSetupViewController> wifiSetupViewController;
    PaneInTab<UtilitiesViewController> utilitiesViewController;
    QuitDuringUpdate quitDuringUpdate;
};
