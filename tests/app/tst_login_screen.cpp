#include "AccountInfoViewController.h"
#include "AppTestSupport.h"
#include "GlobalVariables.h"
#include "LoginWindowFixture.h"
#include "ScriptedDialogs.h"
#include "SetupMenuViewController.h"
#include "StandinAccountService.h"
#include "WebServiceClient.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTcpServer>
#include <QTest>
#include <QUrl>

using namespace AppTestSupport;
using Alert = ScriptedDialogs::Alert;
using Misbehaviour = StandinAccountService::Misbehaviour;

namespace {
// Holds a space so that an accepted login also shows the encoding in the path: "s3cret pass" is
// sent as "s3cret%20pass".
const QString demoPassword = QStringLiteral("s3cret pass");
// Differs from the "1" and the account ID that an accepted login writes, so either write would
// show.
const QString untouched = QStringLiteral("untouched");

// What the screen looked like while an alert was up.
struct ScreenDuringAlert {
    bool busy = false;
    // The tests expect 1.0 for the idle screen and 0.3 while a login is in progress.
    double opacity = 0.0;
};

void leaveLoginStateUntouched() {
    GlobalVariables::setGlobalAccountID(untouched);
    GlobalVariables::setUserIsLoggedIn(untouched);
}

bool loginStateIsUntouched() {
    return GlobalVariables::getGlobalAccountID() == untouched &&
           GlobalVariables::getUserIsLoggedIn() == untouched;
}
} // namespace

// QTest finds the private slots by name: initTestCase runs once, init and cleanup run around each
// data row, and a slot ending in _data supplies the rows for the slot named before that ending.
class LoginScreenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void unreachableNetworkSendsNothing_data();
    void unreachableNetworkSendsNothing();
    void emptyFieldIsRefusedBeforeSending_data();
    void emptyFieldIsRefusedBeforeSending();
    void urlSent_data();
    void urlSent();
    void returnInAFieldLogsIn_data();
    void returnInAFieldLogsIn();
    void acceptedLoginOpensSetupWindowAfterDelay();
    void invalidLoginLeavesStateUntouched();
    void replyWithoutTextIdCouldNotConnect_data();
    void replyWithoutTextIdCouldNotConnect();
    void failedConnectionSaysWhy_data();
    void failedConnectionSaysWhy();
    void secondAcceptedReplyKeepsOneSetupWindow();
    void loneSurrogateIdIsRefusedAndNothingMoreIsSent();
    void helpInTheLoginWindow_data();
    void helpInTheLoginWindow();

private:
    // Records how the screen looked while each alert was up.
    void watchScreenDuringAlerts(ScriptedDialogs &dialogs, LoginWindowFixture &login);

    StandinAccountService service;
    // Given out by the service when the account is added; the expected account ID write and the
    // getAccounts path are built from it.
    QString demoAccountID;
    // Gets one entry per alert, in the order shown, once watchScreenDuringAlerts has been called;
    // init empties it.
    QList<ScreenDuringAlert> screenDuringAlerts;
};

void LoginScreenTest::initTestCase() {
    QVERIFY(connectClientTo(service));
    StandinAccountService::Account demo;
    demo.accountLogin = QStringLiteral("demo");
    demo.password = demoPassword;
    demo.email = QStringLiteral("demo@example.com");
    demoAccountID = service.addAccount(demo);
    // The accepted-login checks are built on this ID, so an empty one or "0" ends the run here:
    // QTest skips the tests when initTestCase fails.
    QVERIFY(!demoAccountID.isEmpty() && demoAccountID != QStringLiteral("0"));
}

void LoginScreenTest::init() {
    WebServiceClient::setReachabilityProbe([] { return true; });
    // A test may leave the service misbehaving when it ends, so normal answers are restored before
    // the next one.
    service.misbehave(Misbehaviour::None);
    service.clearReceivedPaths();
    screenDuringAlerts.clear();
    leaveLoginStateUntouched();
}

void LoginScreenTest::cleanup() {
    // The observers capture locals of the test by reference. QTest calls cleanup even after a
    // failed check, so the observer is gone before the next init writes the login values and would
    // call it.
    GlobalVariables::setWriteObserver({});
}

// Has to be called before the click that raises the alert. The hook keeps a reference to the
// fixture, so the fixture must still exist whenever an alert is shown.
void LoginScreenTest::watchScreenDuringAlerts(ScriptedDialogs &dialogs, LoginWindowFixture &login) {
    dialogs.whileAlertIsShown([this, &login](const Alert &) {
        screenDuringAlerts.append({login.isBusy(), opacityOf(login.controller->view())});
    });
}

void LoginScreenTest::unreachableNetworkSendsNothing_data() {
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("password");
    QTest::newRow("fields filled") << QStringLiteral("demo") << demoPassword;
    // Both fields are empty, which would also fail the field check; getting the network alert
    // instead proves that the network is tested first.
    QTest::newRow("comes before the field checks") << QString() << QString();
}

void LoginScreenTest::unreachableNetworkSendsNothing() {
    QFETCH(QString, account);
    QFETCH(QString, password);
    ScriptedDialogs dialogs;
    LoginWindowFixture login;
    QVERIFY(login.hasEveryControl());
    watchScreenDuringAlerts(dialogs, login);
    // Overrides the reachable probe from init, and must do so before the click, when the login
    // consults it.
    WebServiceClient::setReachabilityProbe([] { return false; });
    login.type(account, password);

    click(login.loginButton);

    // Compares the whole list, so a second alert after the first would fail as well.
    QCOMPARE(dialogs.alerts, QList<Alert>({{QStringLiteral("Wi-Fi not connected"),
                                            QStringLiteral("Please check your connection and try again")}}));
    // Makes sure the hook ran exactly once before its entry is read by index.
    QCOMPARE(screenDuringAlerts.size(), 1);
    QVERIFY(!screenDuringAlerts[0].busy);
    QCOMPARE(screenDuringAlerts[0].opacity, 1.0);
    QVERIFY(!login.isBusy());
    // Only the marker is in the list, so the click sent no request of its own.
    QCOMPARE(pathsReceivedUpToMarker(service), QStringList{markerPath});
    QVERIFY(loginStateIsUntouched());
}

void LoginScreenTest::emptyFieldIsRefusedBeforeSending_data() {
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("message");
    QTest::newRow("no account") << QString() << demoPassword
                                << QStringLiteral("Please enter Account ID or email");
    QTest::newRow("no password") << QStringLiteral("demo") << QString()
                                 << QStringLiteral("Please enter Password");
    // With both fields empty only the account message may appear, which fixes the order of the two
    // field checks.
    QTest::newRow("neither: account first")
        << QString() << QString() << QStringLiteral("Please enter Account ID or email");
}

void LoginScreenTest::emptyFieldIsRefusedBeforeSending() {
    QFETCH(QString, account);
    QFETCH(QString, password);
    QFETCH(QString, message);
    ScriptedDialogs dialogs;
    LoginWindowFixture login;
    watchScreenDuringAlerts(dialogs, login);
    login.type(account, password);

    click(login.loginButton);

    QCOMPARE(dialogs.alerts, QList<Alert>({{QStringLiteral("ERROR"), message}}));
    // The indicator is stopped before the alert comes up.
    QCOMPARE(screenDuringAlerts.size(), 1);
    QVERIFY(!screenDuringAlerts[0].busy);
    QCOMPARE(screenDuringAlerts[0].opacity, 1.0);
    QVERIFY(!login.isBusy());
    QCOMPARE(opacityOf(login.controller->view()), 1.0);
    // An empty field must stop the login before any request, so again the marker stands alone.
    QCOMPARE(pathsReceivedUpToMarker(service), QStringList{markerPath});
    QVERIFY(loginStateIsUntouched());
}

void LoginScreenTest::urlSent_data() {
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("sentPath");
    QTest::addColumn<QString>("accountFieldAfterwards");
    // True for rows whose text cannot simply be typed: a Tab key press, for one, moves the focus
    // instead of entering a tab.
    QTest::addColumn<bool>("pasted");
    QTest::newRow("spaces around the account are trimmed")
        << QStringLiteral("  demo  ") << QStringLiteral("wrong") << QStringLiteral("validateLogin/demo/wrong")
        << QStringLiteral("demo") << false;
    // The field check looks at the text before trimming, so three spaces pass as not empty.
    // Trimming then leaves nothing, and the path becomes "validateLogin//wrong" with an empty
    // account segment.
    QTest::newRow("spaces only: an empty segment")
        << QStringLiteral("   ") << QStringLiteral("wrong") << QStringLiteral("validateLogin//wrong")
        << QString() << false;
    QTest::newRow("tabs around the account are trimmed")
        << QStringLiteral("\t demo\t") << QStringLiteral("wrong")
        << QStringLiteral("validateLogin/demo/wrong") << QStringLiteral("demo") << true;
    // U+00A0 in front and U+2003 behind are both in Unicode's space separator class, so trimming
    // covers more than the ASCII space.
    QTest::newRow("no-break spaces (Zs) are trimmed")
        << QStringLiteral("\u00A0demo\u2003") << QStringLiteral("wrong")
        << QStringLiteral("validateLogin/demo/wrong") << QStringLiteral("demo") << true;
    // The leading space goes but the line feed stays: " demo\n" becomes "demo\n" in the field and
    // "demo%0A" in the path.
    QTest::newRow("a line break is not trimmed, so sent")
        << QStringLiteral(" demo\n") << QStringLiteral("wrong")
        << QStringLiteral("validateLogin/demo%0A/wrong") << QStringLiteral("demo\n") << true;
    // Spaces may be part of a password, so both outer ones must arrive: " pass word " is sent as
    // "%20pass%20word%20".
    QTest::newRow("password sent untrimmed")
        << QStringLiteral("demo") << QStringLiteral(" pass word ")
        << QStringLiteral("validateLogin/demo/%20pass%20word%20") << QStringLiteral("demo") << false;
    QTest::newRow("password with a tab sent untrimmed")
        << QStringLiteral("demo") << QStringLiteral("\tpw\t") << QStringLiteral("validateLogin/demo/%09pw%09")
        << QStringLiteral("demo") << true;
    // A bare slash would split the password into two path segments and a bare question mark would
    // start a query, so "a/b?" has to go out as "a%2Fb%3F". The @ is allowed in a path and stays
    // as it is.
    QTest::newRow("e-mail keeps its @, slash encoded")
        << QStringLiteral("demo@example.com") << QStringLiteral("a/b?")
        << QStringLiteral("validateLogin/demo@example.com/a%2Fb%3F") << QStringLiteral("demo@example.com")
        << false;
}

void LoginScreenTest::urlSent() {
    QFETCH(QString, account);
    QFETCH(QString, password);
    QFETCH(QString, sentPath);
    QFETCH(QString, accountFieldAfterwards);
    QFETCH(bool, pasted);
    ScriptedDialogs dialogs;
    LoginWindowFixture login;
    if (pasted)
        login.paste(account, password);
    else
        login.type(account, password);
    // Confirms that the field took the text unchanged, so a difference after the click comes from
    // the login and not from the way the text was entered.
    QCOMPARE(login.accountField->text(), account);

    click(login.loginButton);
    // The trimmed account is written back to the field by the time the click returns, while the
    // password field keeps its text as entered.
    QCOMPARE(login.accountField->text(), accountFieldAfterwards);
    QCOMPARE(login.passwordField->text(), password);

    // None of these match an account.
    QTRY_COMPARE_WITH_TIMEOUT(dialogs.alerts.size(), 1, 20000);
    QCOMPARE(dialogs.alerts[0].title, QStringLiteral("Invalid AccountID/Password"));
    // One path exactly: the alert is already up, so the request has been answered and the list can
    // be read without a marker.
    QCOMPARE(service.receivedPaths(), QStringList{servicePath + sentPath});
}

void LoginScreenTest::returnInAFieldLogsIn_data() {
    QTest::addColumn<bool>("inPasswordField");
    // Return is the main key and Enter the one on the keypad; Qt reports them as different keys,
    // so each needs its own row. The value travels as an int and is cast back for the key press.
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QList<Alert>>("alerts");
    QTest::addColumn<QStringList>("sentPaths");
    const QList<Alert> invalid = {
        {QStringLiteral("Invalid AccountID/Password"), QStringLiteral("Please try again")}};
    const QStringList sent = {servicePath + QStringLiteral("validateLogin/demo/wrong")};
    QTest::newRow("Return in the account field")
        << false << int(Qt::Key_Return) << "wrong" << invalid << sent;
    QTest::newRow("Return in the password field")
        << true << int(Qt::Key_Return) << "wrong" << invalid << sent;
    QTest::newRow("Enter in the password field") << true << int(Qt::Key_Enter) << "wrong" << invalid << sent;
    // Shows that the key takes the same route as the button: the empty password raises the field
    // alert and no path is sent.
    QTest::newRow("Return with the password empty: the field check")
        << false << int(Qt::Key_Return) << ""
        << QList<Alert>{{QStringLiteral("ERROR"), QStringLiteral("Please enter Password")}} << QStringList();
}

void LoginScreenTest::returnInAFieldLogsIn() {
    QFETCH(bool, inPasswordField);
    QFETCH(int, key);
    QFETCH(QString, password);
    QFETCH(QList<Alert>, alerts);
    QFETCH(QStringList, sentPaths);
    ScriptedDialogs dialogs;
    LoginWindowFixture login;
    login.type(QStringLiteral("demo"), password);

    QTest::keyClick(inPasswordField ? login.passwordField : login.accountField, Qt::Key(key));

    // Retrying on the whole list suits both kinds of row: the field alert needs no answer from the
    // service, while the invalid login has to wait for one.
    QTRY_COMPARE_WITH_TIMEOUT(dialogs.alerts, alerts, 20000);
    // The marker is appended to the row's own paths, so the row with an empty list expects the
    // marker alone.
    QCOMPARE(pathsReceivedUpToMarker(service), sentPaths << markerPath);
}

void LoginScreenTest::acceptedLoginOpensSetupWindowAfterDelay() {
    ScriptedDialogs dialogs;
    LoginWindowFixture login;
    QStringList writes;
    QElapsedTimer sinceAccepted;
    // Both flags start at the opposite of the expected value, so an observer that never ran could
    // not pass the checks.
    bool setupWindowWhenAccepted = true;
    bool busyWhenAccepted = false;
    // Runs on each write and overwrites what it noted before, so after two writes the timer and
    // both flags describe the second one.
    GlobalVariables::setWriteObserver([&](const QString &field, const QString &value) {
        writes.append(field + QStringLiteral(" = ") + value);
        sinceAccepted.start();
        setupWindowWhenAccepted = login.controller->setupMenuViewController() != nullptr;
        busyWhenAccepted = login.isBusy();
    });
    login.type(QStringLiteral("demo"), demoPassword);

    click(login.loginButton);

    QTRY_COMPARE_WITH_TIMEOUT(writes.size(), 2, 20000);
    // The order matters here too: the flag is written first, then the account ID.
    QCOMPARE(writes, QStringList({QStringLiteral("strUserIsLoggedIn = 1"),
                                  QStringLiteral("strGlobalAccountID = ") + demoAccountID}));
    QVERIFY(!setupWindowWhenAccepted);
    QVERIFY(busyWhenAccepted);

    QTRY_VERIFY_WITH_TIMEOUT(login.controller->setupMenuViewController(), 20000);
    // The setup window opens half a second after the login is accepted. The bound of 490 ms leaves
    // 10 ms for a timer that fires slightly early.
    QVERIFY2(sinceAccepted.elapsed() >= 490, qPrintable(QString::number(sinceAccepted.elapsed())));
    QWidget *setupWindow = login.controller->setupMenuViewController()->window();
    QCOMPARE(visibleWindows(), QList<QWidget *>{setupWindow});
    QVERIFY(!login.window.isVisible());
    QVERIFY(dialogs.alerts.isEmpty());
    // The setup window's account pane loads the account that logged in (its request may already have
    // reached the service when the window is there).
    QWidget *accountPane = login.controller->setupMenuViewController()->accountInfoPane()->view();
    // Seeing "demo" in the pane means that its getAccounts request was answered, so the list of
    // paths below is complete when it is read.
    QTRY_COMPARE_WITH_TIMEOUT(accountPane->findChild<QLineEdit *>(QStringLiteral("accountID"))->text(),
                              QStringLiteral("demo"), 20000);
    QCOMPARE(service.receivedPaths(),
             QStringList({servicePath + QStringLiteral("validateLogin/demo/s3cret%20pass"),
                          servicePath + QStringLiteral("getAccounts/") + demoAccountID}));
    QVERIFY(dialogs.alerts.isEmpty());
}

void LoginScreenTest::invalidLoginLeavesStateUntouched() {
    ScriptedDialogs dialogs;
    LoginWindowFixture login;
    watchScreenDuringAlerts(dialogs, login);
    login.type(QStringLiteral("demo"), QStringLiteral("not the password"));

    click(login.loginButton);
    // Read directly after the click, while the answer is still outstanding: the screen must
    // already be dimmed and busy.
    QVERIFY(login.isBusy());
    QCOMPARE(opacityOf(login.controller->view()), 0.3);

    QTRY_COMPARE_WITH_TIMEOUT(dialogs.alerts.size(), 1, 20000);
    QCOMPARE(dialogs.alerts[0],
             (Alert{QStringLiteral("Invalid AccountID/Password"), QStringLiteral("Please try again")}));
    // Stopped only once the alert was dismissed.
    QVERIFY(screenDuringAlerts[0].busy);
    QCOMPARE(screenDuringAlerts[0].opacity, 0.3);
    QVERIFY(!login.isBusy());
    QCOMPARE(opacityOf(login.controller->view()), 1.0);
    QCOMPARE(login.accountField->text(), QStringLiteral("demo"));
    QCOMPARE(login.passwordField->text(), QStringLiteral("not the password"));
    QVERIFY(loginStateIsUntouched());
    // Longer than the half second after which an accepted login opens the setup window, so a
    // window scheduled by mistake would be there by now.
    QTest::qWait(700);
    QVERIFY(!login.controller->setupMenuViewController());
    QVERIFY(login.window.isVisible());
}

void LoginScreenTest::replyWithoutTextIdCouldNotConnect_data() {
    QTest::addColumn<int>("misbehaviour");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("detail");
    // The enum value is stored as an int in the table and cast back to Misbehaviour in the test.
    const int fixed = int(Misbehaviour::FixedBody);
    const QString noSense = QStringLiteral("The service's answer made no sense.");
    // The accepted shape is an object whose "data" array starts with an object holding a text
    // "Id". Each row with a body departs from it in one place, and all of them give the same
    // detail.
    QTest::newRow("empty data") << fixed << QByteArray(R"({"data":[]})") << noSense;
    // The ID must be text: 7 without quotes is refused and not converted to "7".
    QTest::newRow("Id as a number") << fixed << QByteArray(R"({"data":[{"Id":7}]})") << noSense;
    QTest::newRow("array at the top level") << fixed << QByteArray(R"([{"data":[{"Id":"7"}]}])") << noSense;
    QTest::newRow("data not an array") << fixed << QByteArray(R"({"data":{"Id":"7"}})") << noSense;
    QTest::newRow("first element not an object") << fixed << QByteArray(R"({"data":["7"]})") << noSense;
    // Member names are matched by exact case, so "id" does not count as "Id".
    QTest::newRow("no Id member") << fixed << QByteArray(R"({"data":[{"id":"7"}]})") << noSense;
    QTest::newRow("no data member") << fixed << QByteArray(R"({"Id":"7"})") << noSense;
    QTest::newRow("not JSON") << fixed << QByteArray("Service Unavailable") << noSense;
    // No body ever arrives here, so the detail speaks of the connection and not of the content.
    QTest::newRow("connection closed")
        << int(Misbehaviour::CloseWithoutAnswer) << QByteArray()
        << QStringLiteral("The connection ended before the service's whole answer had come.");
}

void LoginScreenTest::replyWithoutTextIdCouldNotConnect() {
    QFETCH(int, misbehaviour);
    QFETCH(QByteArray, body);
    QFETCH(QString, detail);
    service.setFixedBody(body);
    service.misbehave(Misbehaviour(misbehaviour));
    ScriptedDialogs dialogs;
    LoginWindowFixture login;
    watchScreenDuringAlerts(dialogs, login);
    login.type(QStringLiteral("demo"), demoPassword);

    click(login.loginButton);

    QTRY_COMPARE_WITH_TIMEOUT(dialogs.alerts.size(), 1, 20000);
    QCOMPARE(dialogs.alerts[0],
             (Alert{QStringLiteral("Could not connect"), QStringLiteral("Please try again")}));
    // Checked separately, because the Alert compared above names just the title and the message.
    QCOMPARE(dialogs.alerts[0].detail, detail);
    QVERIFY(screenDuringAlerts[0].busy);
    QCOMPARE(screenDuringAlerts[0].opacity, 0.3);
    QVERIFY(!login.isBusy());
    QCOMPARE(opacityOf(login.controller->view()), 1.0);
    QVERIFY(loginStateIsUntouched());
    QCOMPARE(login.accountField->text(), QStringLiteral("demo"));
}

void LoginScreenTest::failedConnectionSaysWhy_data() {
    // Chooses the branch of the test that sets up the failure; "status" has no branch of its own
    // and falls to the last else.
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("networkLine");
    const QString reachable = QStringLiteral("Network check: reachable");
    // The one row with a different network line: a route exists, yet the name lookup failed, and
    // the report has to say both.
    QTest::newRow("name not found")
        << "name"
        << "The service's name could not be looked up: check that the computer is connected to the internet."
        << "Network check: a route to the internet, but the service's name could not be looked up";
    QTest::newRow("connection refused") << "refused"
                                        << "The service refused the connection." << reachable;
    QTest::newRow("certificate not trusted")
        << "untrusted"
        << "The service's certificate was refused: it is not from a trusted authority." << reachable;
    QTest::newRow("no answer in time") << "silent"
                                       << "The service did not answer in time." << reachable;
    QTest::newRow("error status") << "status"
                                  << "The service answered with the error status 503." << reachable;
}

// The alert stays "Could not connect" / "Please try again"; the paragraph under it says why, and the
// support report names the same cause and when it happened.
void LoginScreenTest::failedConnectionSaysWhy() {
    QFETCH(QString, way);
    QFETCH(QString, detail);
    QFETCH(QString, networkLine);
    // The shared client outlives this test, so the base URL and timeout changed below have to be
    // put back.
    WebServiceClient &client = WebServiceClient::shared();
    // A second service that is never passed to connectClientTo; its row expects the certificate to
    // be refused. It is declared at this level because it must still be running when the login is
    // sent.
    StandinAccountService untrusted;
    QUrl base(service.baseURL());
    if (way == QStringLiteral("name")) {
        // The top-level name "invalid" is reserved and never resolves, so the lookup fails on a
        // computer with working internet too.
        base.setHost(QStringLiteral("grillora-test.invalid"));
    } else if (way == QStringLiteral("refused")) {
        // Listening obtains a free port from the system, and leaving this branch closes the server
        // again. The base URL then points at a port where nothing listens, so the connection is
        // refused.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        base.setPort(closed.serverPort());
    } else if (way == QStringLiteral("untrusted")) {
        QVERIFY(untrusted.start());
        base = QUrl(untrusted.baseURL());
    } else if (way == QStringLiteral("silent")) {
        service.misbehave(Misbehaviour::NeverAnswer);
        // Shortens the wait for an answer that never comes to 300 ms, well inside the 20 s allowed
        // for the alert.
        client.setRequestTimeout(std::chrono::milliseconds(300));
    } else {
        service.setFixedBody("Service Unavailable");
        // The redirect setting is used here only to choose the status code: 503 with an empty
        // target, which must reappear in the detail text.
        service.setRedirect(503, QByteArray());
        service.misbehave(Misbehaviour::Redirect);
    }
    client.setServiceBaseURL(base.toString());
    ScriptedDialogs dialogs;
    LoginWindowFixture login;
    login.type(QStringLiteral("demo"), demoPassword);

    click(login.loginButton);
    QTRY_COMPARE_WITH_TIMEOUT(dialogs.alerts.size(), 1, 20000);
    // Put back as soon as the alert is up, before the checks that follow, since a failing check
    // leaves the function at once and would carry the changed client into later tests.
    client.setServiceBaseURL(service.baseURL());
    client.setRequestTimeout(std::chrono::seconds(60));
    QCOMPARE(dialogs.alerts[0],
             (Alert{QStringLiteral("Could not connect"), QStringLiteral("Please try again")}));
    QCOMPARE(dialogs.alerts[0].detail, detail);
    QVERIFY(!login.isBusy());

    // The client already points at the working service again, so the cause in the report has to
    // come from what was remembered about the failed login.
    login.window.menuBar()->findChild<QAction *>(QStringLiteral("copyDiagnosticsAction"))->trigger();
    const QStringList report = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    // The lines are read by position, index 4 for the network check and 5 for the last failure, so
    // at least six must exist.
    QVERIFY(report.size() > 5);
    QCOMPARE(report.at(4), networkLine);
    // The first group is greedy and runs up to the last comma followed by a space. It catches the
    // time and leaves the cause to the second group, as long as no detail text holds a comma and a
    // space itself.
    const QRegularExpression failureLine(QStringLiteral("^Last failed request: (.+), (.+)$"));
    const QRegularExpressionMatch match = failureLine.match(report.at(5));
    QVERIFY2(match.hasMatch(), qPrintable(report.at(5)));
    const QDateTime at = QDateTime::fromString(match.captured(1), Qt::ISODate);
    // Accepts a time less than an hour old, which rules out a stale or wrongly converted one
    // without depending on the speed of the run.
    QVERIFY2(at.isValid() && at.secsTo(QDateTime::currentDateTime()) < 3600, qPrintable(match.captured(1)));
    QCOMPARE(match.captured(2), detail);
}

// The setup window is made once per run, however many accepted replies come in.
void LoginScreenTest::secondAcceptedReplyKeepsOneSetupWindow() {
    ScriptedDialogs dialogs;
    LoginWindowFixture login;
    int writes = 0;
    // Counts writes instead of looking at values: an accepted reply makes two, so two logins have
    // to reach 4.
    GlobalVariables::setWriteObserver([&writes](const QString &, const QString &) { ++writes; });
    login.type(QStringLiteral("demo"), demoPassword);

    click(login.loginButton);
    // Clicked again before the first answer has been handled. The button still works while a login
    // is in progress, so a second request goes out.
    click(login.loginButton);

    QTRY_COMPARE_WITH_TIMEOUT(writes, 4, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(login.controller->setupMenuViewController(), 20000);
    // Turns null if the window is destroyed, so the checks after the wait notice a replacement as
    // well as a second window.
    const QPointer<QWidget> firstSetupWindow = login.controller->setupMenuViewController()->window();
    // Gives the second reply's half-second delay time to run out, so a second window would have
    // appeared by now.
    QTest::qWait(1000);
    QVERIFY(firstSetupWindow);
    QCOMPARE(login.controller->setupMenuViewController()->window(), firstSetupWindow.data());
    QCOMPARE(visibleWindows(), QList<QWidget *>{firstSetupWindow.data()});
    // Both logins, then the one account pane of the one setup window loading the account.
    const QString loginPath = servicePath + QStringLiteral("validateLogin/demo/s3cret%20pass");
    QCOMPARE(
        service.receivedPaths(),
        QStringList({loginPath, loginPath, servicePath + QStringLiteral("getAccounts/") + demoAccountID}));
}

// "\ud800" would become "?" as UTF-8, and the account pane would then load "getAccounts/%3F".
void LoginScreenTest::loneSurrogateIdIsRefusedAndNothingMoreIsSent() {
    service.misbehave(Misbehaviour::LoneSurrogateId);
    ScriptedDialogs dialogs;
    LoginWindowFixture login;
    login.type(QStringLiteral("demo"), demoPassword);

    click(login.loginButton);

    QTRY_COMPARE_WITH_TIMEOUT(dialogs.alerts.size(), 1, 20000);
    QCOMPARE(dialogs.alerts[0],
             (Alert{QStringLiteral("Could not connect"), QStringLiteral("Please try again")}));
    QVERIFY(loginStateIsUntouched());
    // An accepted login would open the setup window after 0.5 s, and its account pane would load.
    QTest::qWait(1000);
    QVERIFY(!login.controller->setupMenuViewController());
    // The login request stands alone; had the ID been accepted, a getAccounts path would follow
    // it.
    QCOMPARE(service.receivedPaths(),
             QStringList{servicePath + QStringLiteral("validateLogin/demo/s3cret%20pass")});
}

void LoginScreenTest::helpInTheLoginWindow_data() {
    QTest::addColumn<bool>("reachable");
    QTest::addColumn<QString>("networkLine");
    QTest::newRow("reachable") << true << QStringLiteral("Network check: reachable");
    QTest::newRow("not reachable")
        << false << QStringLiteral("Network check: not reachable (a login says \"Wi-Fi not connected\")");
}

// Stuck at the login, the user has the About box (naming the service in use) and the report, which says
// what the network check finds; the copy is confirmed in the window's status bar.
void LoginScreenTest::helpInTheLoginWindow() {
    QFETCH(bool, reachable);
    QFETCH(QString, networkLine);
    ScriptedDialogs dialogs;
    LoginWindowFixture login;
    // Gives null for an unknown name, which is why both actions are verified before one is
    // triggered.
    const auto action = [&login](const char *name) {
        return login.window.menuBar()->findChild<QAction *>(QString::fromLatin1(name));
    };
    QVERIFY(login.window.menuBar()->findChild<QMenu *>(QStringLiteral("helpMenu")));
    QVERIFY(action("aboutAction") && action("copyDiagnosticsAction"));

    // The authority is the host and port without the scheme, the form in which both the About box
    // and the report name the service.
    const QString serviceInUse = QUrl(service.baseURL()).authority();
    action("aboutAction")->trigger();
    // The About box is collected like an alert, so its text can be read as soon as the trigger
    // returns.
    QCOMPARE(dialogs.alerts.size(), 1);
    QVERIFY2(dialogs.alerts.constFirst().message.contains(
                 QStringLiteral("\nAccount service: %1\n").arg(serviceInUse)),
             qPrintable(dialogs.alerts.constFirst().message));

    // Set just before copying, because the report's network line has to reflect the probe's result
    // at that moment.
    WebServiceClient::setReachabilityProbe([reachable] { return reachable; });
    action("copyDiagnosticsAction")->trigger();
    const QStringList report = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    QVERIFY(report.size() > 4);
    QCOMPARE(report.at(3), QStringLiteral("Account service: ") + serviceInUse);
    QCOMPARE(report.at(4), networkLine);
    QCOMPARE(login.window.statusBar()->currentMessage(),
             QStringLiteral("Diagnostics copied to the clipboard"));
    WebServiceClient::setReachabilityProbe([] { return true; });
}

// Creates the QApplication that the windows need and runs the slots. The moc file is included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(LoginScreenTest)
#include "tst_login_screen.moc"
