#pragma once

#include "BusyDisplay.h"
#include "Hold.h"

#include <QJsonDocument>
#include <QObject>
#include <QPointer>
#include <memory>

class EULAWindowViewController;
class QMainWindow;
class QWidget;
class SetupMenuViewController;

namespace Ui {
class LoginViewController;
}

// The login screen, the content of the login window. The user either logs in ("validateLogin/") or takes
// the new-account path through the licence agreement; both close the login window and open the setup
// window, which this screen then owns for the rest of the run.
//
// Owned by the application for the whole run; a login request holds it (Hold), and its reply is dropped
// if the screen has gone by then.
class LoginViewController : public QObject {
    Q_OBJECT

public:
    // The screen, loaded from its form, as the content of loginWindow (not owned).
    static std::shared_ptr<LoginViewController> create(QMainWindow *loginWindow);

    explicit LoginViewController(QMainWindow *loginWindow);
    ~LoginViewController() override;

    QWidget *view() const;
    // Null until the setup window has been opened.
    SetupMenuViewController *setupMenuViewController() const;
    // Set while the agreement is up.
    EULAWindowViewController *eulaWindow() const;

    void awakeFromNib();
    void loginButton(QObject *sender);
    void handleLogin();
    void validateLoginWithJSON(const QJsonDocument &reply);
    void navigateToSetupMenu();
    void registerGrilloraButton(QObject *sender);
    void displayAndStartProgressIndicator(QObject *sender);
    void hideAndStopProgressIndicator(QObject *sender);
    static bool isNetworkConnectionNotReachable();

private:
    void agreementDidEnd(int result);

    std::unique_ptr<Ui::LoginViewController> ui;
    QPointer<QWidget> screen;
    QPointer<QMainWindow> loginWindow;
    BusyDisplay busyDisplay;
    QPointer<QObject> progressBarSender;
    std::unique_ptr<SetupMenuViewController> setupMenu;
    std::unique_ptr<EULAWindowViewController> eulaWindowViewController;
    HoldCount holds;
    // The service client's failure count when the login was sent: a higher one at its answer is its own.
    quint64 failuresBeforeLogin = 0;
};
