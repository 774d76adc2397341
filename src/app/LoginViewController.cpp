#include "LoginViewController.h"

#include "Dialogs.h"
#include "EULAWindowViewController.h"
#include "GlobalVariables.h"
#include "HelpMenu.h"
#include "LoginRules.h"
#include "PaneAlerts.h"
#include "SetupMenuViewController.h"
#include "WebServiceClient.h"
#include "WhiteSpace.h"
#include "ui_LoginViewController.h"

#include <QDialog>
#include <QMainWindow>
#include <QTimer>

namespace {
constexpr int agreementAccepted = 1;
// Between an accepted login and the setup window.
constexpr int setupMenuDelayMs = 500;

// The screen's view, made from its form.
QWidget *loadedScreen(Ui::LoginViewController &ui) {
    // Made without a parent: the login window takes ownership as its central widget, and without
    // such a window the destructor deletes it.
    auto *screen = new QWidget;
    ui.setupUi(screen);
    return screen;
}
} // namespace

std::shared_ptr<LoginViewController> LoginViewController::create(QMainWindow *loginWindow) {
    // The screen must be owned by a shared pointer, because handleLogin() calls
    // shared_from_this(), which throws when there is no such owner.
    return std::make_shared<LoginViewController>(loginWindow);
}

// Members are initialised in the order the class declares them, and that order matters: the form
// must exist before loadedScreen() fills it, and both the screen and the form's indicator before
// busyDisplay receives them.
LoginViewController::LoginViewController(QMainWindow *loginWindow)
    : ui(std::make_unique<Ui::LoginViewController>())
    , screen(loadedScreen(*ui))
    , loginWindow(loginWindow)
    , busyDisplay(screen, ui->loginProgressIndicator) {
    if (loginWindow) {
        loginWindow->setCentralWidget(screen);
        // Help where a login gets stuck ("Could not connect"): the About box and the report.
        HelpMenu::addTo(loginWindow);
    }
    connect(ui->loginButton, &QPushButton::clicked, this, [this] { loginButton(ui->loginButton); });
    connect(ui->registerGrilloraButton, &QPushButton::clicked, this,
            [this] { registerGrilloraButton(ui->registerGrilloraButton); });
    // Return in either field does what the login button does.
    for (QLineEdit *field : {ui->accountId, ui->password})
        connect(field, &QLineEdit::returnPressed, this, [this] { loginButton(ui->loginButton); });
    awakeFromNib();
}

LoginViewController::~LoginViewController() {
    // Without a window the screen has no other owner.
    if (!loginWindow)
        delete screen.data();
}

QWidget *LoginViewController::view() const {
    return screen;
}

SetupMenuViewController *LoginViewController::setupMenuViewController() const {
    return setupMenu.get();
}

EULAWindowViewController *LoginViewController::eulaWindow() const {
    return eulaWindowViewController.get();
}

void LoginViewController::awakeFromNib() {}

bool LoginViewController::isNetworkConnectionNotReachable() {
    return WebServiceClient::isNetworkConnectionNotReachable();
}

// Both the button and the Return key end up here. The checks go from network to account to
// password, and the first that fails ends the attempt with no request sent.
void LoginViewController::loginButton(QObject *sender) {
    if (PaneAlerts::showsNetworkNotReachable())
        return;
    if (!screen)
        return;
    // Kept for validateLoginWithJSON(), which runs later and has no sender of its own. As a
    // QPointer it turns null if the sender is destroyed in the meantime.
    progressBarSender = sender;
    displayAndStartProgressIndicator(sender);
    if (ui->accountId->text().isEmpty()) {
        // The busy display stops before the alert appears, so it does not run on while the user
        // reads the message.
        hideAndStopProgressIndicator(sender);
        showAlert(tr("ERROR"), tr("Please enter Account ID or email"));
        return;
    }
    if (ui->password->text().isEmpty()) {
        hideAndStopProgressIndicator(sender);
        showAlert(tr("ERROR"), tr("Please enter Password"));
        return;
    }
    handleLogin();
}

void LoginViewController::handleLogin() {
    if (!screen)
        return;
    const QString account = withoutFieldWhiteSpaceAtEnds(ui->accountId->text());
    ui->accountId->setText(account);
    // The URL carries the password: it goes nowhere but to the client.
    WebServiceClient &client = WebServiceClient::shared();
    const QString url =
        client.serviceURL(WebServiceClient::validateLoginEndpoint, {account, ui->password->text()});
    failuresBeforeLogin = client.failureCount();
    client.fetchJSON(url, holds.take(), [this](const QJsonDocument &reply) { validateLoginWithJSON(reply); });
}

void LoginViewController::validateLoginWithJSON(const QJsonDocument &reply) {
    const std::optional<QString> accountID = loginReplyAccountID(reply);
    if (!accountID) {
        // The cause in plain words under the alert's message; a reply that reached the screen but is no
        // login answer is one that made no sense.
        WebServiceClient &client = WebServiceClient::shared();
        if (client.failureCount() == failuresBeforeLogin)
            client.noteUnusableAnswer();
        const std::optional<RequestFailure> failure = client.lastFailure();
        Dialogs::current().showAlertWithDetail(tr("Could not connect"), tr("Please try again"),
                                               failure ? failure->description() : QString());
        busyDisplay.setOpacity(1.0);
        hideAndStopProgressIndicator(progressBarSender);
        return;
    }
    if (*accountID == noMatchingAccountID) {
        showAlert(tr("Invalid AccountID/Password"), tr("Please try again"));
        hideAndStopProgressIndicator(progressBarSender);
        return;
    }
    GlobalVariables::setLoginPath(GlobalVariables::LoginPath::LoggedIn);
    GlobalVariables::setGlobalAccountID(*accountID);
    QTimer::singleShot(setupMenuDelayMs, Qt::PreciseTimer, this, [this] { navigateToSetupMenu(); });
}

void LoginViewController::navigateToSetupMenu() {
    if (loginWindow && loginWindow->isVisible())
        loginWindow->close();
    // The setup window is made once per run; a second accepted login only brings it to the front.
    if (!setupMenu)
        setupMenu = std::make_unique<SetupMenuViewController>();
    setupMenu->showWindow();
}

// A new agreement is made for each click, and the assignment destroys a controller still held from
// before.
void LoginViewController::registerGrilloraButton(QObject * /*sender*/) {
    GlobalVariables::setLoginPath(GlobalVariables::LoginPath::NewAccount);
    eulaWindowViewController = std::make_unique<EULAWindowViewController>(loginWindow);
    QDialog *sheet = eulaWindowViewController->window();
    // Connected before open(), so the answer cannot be missed. open() returns at once and the
    // result arrives in agreementDidEnd().
    connect(sheet, &QDialog::finished, this, [this](int result) { agreementDidEnd(result); });
    sheet->open();
}

// A result other than 1 leaves the login window open. The controller is released first, so
// eulaWindow() gives null at once, and is deleted later from the event loop.
void LoginViewController::agreementDidEnd(int result) {
    if (result == agreementAccepted)
        navigateToSetupMenu();
    // The agreement's window is still finishing its own signal.
    if (eulaWindowViewController)
        eulaWindowViewController.release()->deleteLater();
}

void LoginViewController::displayAndStartProgressIndicator(QObject * /*sender*/) {
    busyDisplay.start();
}

void LoginViewController::hideAndStopProgressIndicator(QObject * /*sender*/) {
    busyDisplay.stop();
}
