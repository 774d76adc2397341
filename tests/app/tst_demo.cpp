#include "AppTestSupport.h"
#include "DemoAccount.h"
#include "DemoOptions.h"
#include "DemoService.h"
#include "EULAWindowViewController.h"
#include "GrilloraApplication.h"
#include "LoginViewController.h"
#include "MainWindow.h"
#include "ScriptedDialogs.h"
#include "SetupMenuViewController.h"
#include "StandinAccountService.h"
#include "WebServiceClient.h"

#include <QDialog>
#include <QFile>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace AppTestSupport;

class DemoTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void options_data();
    void options();
    void wrongOptions_data();
    void wrongOptions();
    void passwordsAreFreshEachTime();
    void demoAccountLogsIn();
};

void DemoTest::options_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("serviceBaseURL");
    QTest::addColumn<QString>("serviceCAFile");
    QTest::addColumn<QString>("devicePath");
    QTest::newRow("none: the stand-ins") << QStringList() << QString() << QString() << QString();
    QTest::newRow("full base URL")
        << QStringList{QStringLiteral("--service-url"),
                       QStringLiteral("https://accounts.example.org/GrilloraAPI/RestServiceImpl.svc/")}
        << QStringLiteral("https://accounts.example.org/GrilloraAPI/RestServiceImpl.svc/") << QString()
        << QString();
    QTest::newRow("host and port only, with CA")
        << QStringList{QStringLiteral("--service-url"), QStringLiteral("https://127.0.0.1:8443"),
                       QStringLiteral("--service-ca"), QStringLiteral("service.pem")}
        << QStringLiteral("https://127.0.0.1:8443/GrilloraAPI/RestServiceImpl.svc/")
        << QStringLiteral("service.pem") << QString();
    QTest::newRow("base without its last slash")
        << QStringList{QStringLiteral("--service-url=https://example.org/api")}
        << QStringLiteral("https://example.org/api/") << QString() << QString();
    QTest::newRow("a real hub") << QStringList{QStringLiteral("--device"), QStringLiteral("/dev/ttyUSB3")}
                                << QString() << QString() << QStringLiteral("/dev/ttyUSB3");
}

void DemoTest::options() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, serviceBaseURL);
    QFETCH(QString, serviceCAFile);
    QFETCH(QString, devicePath);
    const ParsedDemoOptions parsed =
        parseDemoOptions(QStringList{QStringLiteral("grillora-demo")} + arguments);
    QVERIFY2(parsed.options, qPrintable(parsed.message));
    QCOMPARE(parsed.options->serviceBaseURL, serviceBaseURL);
    QCOMPARE(parsed.options->serviceCAFile, serviceCAFile);
    QCOMPARE(parsed.options->devicePath, devicePath);
}

void DemoTest::wrongOptions_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("plain http") << QStringList{QStringLiteral("--service-url"),
                                               QStringLiteral("http://example.org/")};
    QTest::newRow("no host") << QStringList{QStringLiteral("--service-url"), QStringLiteral("https:///api/")};
    QTest::newRow("query") << QStringList{QStringLiteral("--service-url"),
                                          QStringLiteral("https://example.org/?a=1")};
    QTest::newRow("CA without URL") << QStringList{QStringLiteral("--service-ca"),
                                                   QStringLiteral("service.pem")};
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--hub")};
    QTest::newRow("stray argument") << QStringList{QStringLiteral("demo")};
}

void DemoTest::wrongOptions() {
    QFETCH(QStringList, arguments);
    const ParsedDemoOptions parsed =
        parseDemoOptions(QStringList{QStringLiteral("grillora-demo")} + arguments);
    QVERIFY(!parsed.options);
    QVERIFY(!parsed.helpRequested);
    QVERIFY(!parsed.message.isEmpty());
}

void DemoTest::passwordsAreFreshEachTime() {
    const QString first = randomDemoPassword();
    const QString second = randomDemoPassword();
    QVERIFY(first != second);
    QVERIFY(QRegularExpression(QStringLiteral("^[A-Za-z0-9]{16}$")).match(first).hasMatch());
    const StandinAccountService::Account account = demoAccount(first);
    QCOMPARE(account.accountLogin, QStringLiteral("demo"));
    QCOMPARE(account.email, QStringLiteral("demo@example.com"));
    QCOMPARE(account.password, first);
}

// What the demo does at start, then the way the user goes: the register button shows the agreement,
// declined here; logging in with the printed account opens the setup window with its four tabs.
void DemoTest::demoAccountLogsIn() {
    ScriptedDialogs dialogs;
    WebServiceClient::setReachabilityProbe([] { return false; });
    StandinAccountService service;
    const std::optional<QString> password = useStandinService(service);
    QVERIFY(password);
    QVERIFY(!WebServiceClient::isNetworkConnectionNotReachable());

    GrilloraApplication application;
    application.start();
    MainWindow *loginWindow = application.mainWindow();
    click(loginWindow->findChild<QPushButton *>(QStringLiteral("registerGrilloraButton")));
    EULAWindowViewController *agreement = application.loginViewController()->eulaWindow();
    QVERIFY(agreement && agreement->window()->isVisible());
    click(agreement->window()->findChild<QPushButton *>(QStringLiteral("buttonCancel")));

    QTest::keyClicks(loginWindow->findChild<QLineEdit *>(QStringLiteral("accountId")), demoAccountLogin);
    QTest::keyClicks(loginWindow->findChild<QLineEdit *>(QStringLiteral("password")), *password);
    click(loginWindow->findChild<QPushButton *>(QStringLiteral("loginButton")));

    QTRY_VERIFY_WITH_TIMEOUT(application.loginViewController()->setupMenuViewController(), 20000);
    SetupMenuViewController *setupMenu = application.loginViewController()->setupMenuViewController();
    QCOMPARE(visibleWindows(), QList<QWidget *>{setupMenu->window()});
    QCOMPARE(setupMenu->tabView()->count(), 4);
    QVERIFY(dialogs.alerts.isEmpty());
}

QTEST_MAIN(DemoTest)
#include "tst_demo.moc"
