// An answer's alert held longer than the service keeps an idle connection open: the login's "Invalid
// AccountID/Password" and the account save's "Success!" stay up for 2 s while the stand-in service closes
// idle connections after 0.3 s; once each is dismissed the program lives and its next request is answered.

#include "AccountPaneFixture.h"
#include "AppTestSupport.h"
#include "GlobalVariables.h"
#include "LoginWindowFixture.h"
#include "ScriptedDialogs.h"
#include "StandinAccountService.h"
#include "WebServiceClient.h"

#include <QEventLoop>
#include <QTest>
#include <QTimer>

using namespace AppTestSupport;
using Alert = ScriptedDialogs::Alert;

namespace {
constexpr std::chrono::milliseconds idleClose{300};
constexpr std::chrono::milliseconds alertHeld{2000};

const Alert invalidLogin{QStringLiteral("Invalid AccountID/Password"), QStringLiteral("Please try again")};
const Alert saved{QStringLiteral("Success!"),
                  QStringLiteral("Account Information Saved Successfully. Proceed to Register Grillora")};

// Every alert stays up for alertHeld, with a nested event loop running as under a modal alert.
void holdEveryAlert(ScriptedDialogs &dialogs) {
    dialogs.whileAlertIsShown([](const Alert &) {
        QEventLoop loop;
        QTimer::singleShot(alertHeld, &loop, &QEventLoop::quit);
        loop.exec();
    });
}
} // namespace

class AlertHeldPastIdleCloseTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void loginAlert();
    void accountSaveAlert();

private:
    StandinAccountService service;
};

void AlertHeldPastIdleCloseTest::initTestCase() {
    QVERIFY(connectClientTo(service));
    service.closeIdleConnectionsAfter(idleClose);
    StandinAccountService::Account demo;
    demo.accountLogin = QStringLiteral("demo");
    demo.password = QStringLiteral("right1");
    service.addAccount(demo);
}

void AlertHeldPastIdleCloseTest::init() {
    service.clearReceivedPaths();
}

void AlertHeldPastIdleCloseTest::loginAlert() {
    ScriptedDialogs dialogs;
    holdEveryAlert(dialogs);
    LoginWindowFixture login;
    QVERIFY(login.hasEveryControl());
    login.type(QStringLiteral("demo"), QStringLiteral("wrong1"));
    const int connectionsBefore = service.connectionsAccepted();

    click(login.loginButton);

    QTRY_COMPARE_WITH_TIMEOUT(dialogs.alerts, QList<Alert>{invalidLogin}, 20000);
    QTRY_VERIFY(!login.isBusy());
    // The connection of the login was closed while the alert was up; the next request takes a new one.
    QCOMPARE(service.openConnections(), 0);
    QCOMPARE(pathsReceivedUpToMarker(service),
             QStringList({servicePath + QStringLiteral("validateLogin/demo/wrong1"), markerPath}));
    QCOMPARE(service.connectionsAccepted(), connectionsBefore + 2);
}

void AlertHeldPastIdleCloseTest::accountSaveAlert() {
    GlobalVariables::setUserIsLoggedIn(QStringLiteral("0"));
    GlobalVariables::setGlobalAccountID(QString());
    ScriptedDialogs dialogs;
    holdEveryAlert(dialogs);
    AccountPaneFixture pane;
    pane.fill(validAccountFieldsWith({{AccountField::accountID, QStringLiteral("holder")}}));

    click(pane.saveButton());

    QTRY_COMPARE_WITH_TIMEOUT(dialogs.alerts, QList<Alert>{saved}, 20000);
    QCOMPARE(service.openConnections(), 0);
    // The next save, now to the account just made, is answered too, and its alert held as long.
    const QString id = GlobalVariables::getGlobalAccountID();
    QVERIFY(service.account(id));
    click(pane.saveButton());
    QTRY_COMPARE_WITH_TIMEOUT(dialogs.alerts, QList<Alert>({saved, saved}), 20000);
    QCOMPARE(service.receivedPaths().size(), 2);
    QVERIFY(
        service.receivedPaths().constLast().startsWith(servicePath + QStringLiteral("getAccounts/") + id));
    QCOMPARE(GlobalVariables::getGlobalAccountID(), id);
}

QTEST_MAIN(AlertHeldPastIdleCloseTest)
#include "tst_alert_held_past_idle_close.moc"
