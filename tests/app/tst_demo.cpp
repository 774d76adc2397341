#include "AccountInfoViewController.h"
#include "AppTestSupport.h"
#include "DemoAccount.h"
#include "DemoHub.h"
#include "DemoNetworks.h"
#include "DemoOptions.h"
#include "DemoService.h"
#include "EULAWindowViewController.h"
#include "GlobalVariables.h"
#include "GrilloraApplication.h"
#include "LoginViewController.h"
#include "MainWindow.h"
#include "RegisterGrilloraViewController.h"
#include "ScriptedDialogs.h"
#include "SetupMenuViewController.h"
#include "StandinAccountService.h"
#include "WebServiceClient.h"
#include "WifiSetupViewController.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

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
    void registerTheHubAndGiveItTheNetwork();
    void newUserSavesAnAccountAndLogsInWithItLater();

private:
    // Starts the demo's stand-in service and logs in with its account; null when that failed.
    SetupMenuViewController *logIn(GrilloraApplication &application, StandinAccountService &service);
};

void DemoTest::options_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("serviceBaseURL");
    QTest::addColumn<QString>("serviceCAFile");
    QTest::addColumn<QStringList>("devicePaths");
    QTest::newRow("none: the stand-ins") << QStringList() << QString() << QString() << QStringList();
    QTest::newRow("full base URL")
        << QStringList{QStringLiteral("--service-url"),
                       QStringLiteral("https://accounts.example.org/GrilloraAPI/RestServiceImpl.svc/")}
        << QStringLiteral("https://accounts.example.org/GrilloraAPI/RestServiceImpl.svc/") << QString()
        << QStringList();
    QTest::newRow("host and port only, with CA")
        << QStringList{QStringLiteral("--service-url"), QStringLiteral("https://127.0.0.1:8443"),
                       QStringLiteral("--service-ca"), QStringLiteral("service.pem")}
        << QStringLiteral("https://127.0.0.1:8443/GrilloraAPI/RestServiceImpl.svc/")
        << QStringLiteral("service.pem") << QStringList();
    QTest::newRow("base without its last slash")
        << QStringList{QStringLiteral("--service-url=https://example.org/api")}
        << QStringLiteral("https://example.org/api/") << QString() << QStringList();
    QTest::newRow("a real hub") << QStringList{QStringLiteral("--device"), QStringLiteral("/dev/ttyUSB3")}
                                << QString() << QString() << QStringList{QStringLiteral("/dev/ttyUSB3")};
    QTest::newRow("three devices, in the order given")
        << QStringList{QStringLiteral("--device"), QStringLiteral("/dev/ttyS0"),
                       QStringLiteral("--device=/dev/ttyUSB3"), QStringLiteral("--device"),
                       QStringLiteral("/dev/ttyACM0")}
        << QString() << QString()
        << QStringList{QStringLiteral("/dev/ttyS0"), QStringLiteral("/dev/ttyUSB3"),
                       QStringLiteral("/dev/ttyACM0")};
}

void DemoTest::options() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, serviceBaseURL);
    QFETCH(QString, serviceCAFile);
    QFETCH(QStringList, devicePaths);
    const ParsedDemoOptions parsed =
        parseDemoOptions(QStringList{QStringLiteral("grillora-demo")} + arguments);
    QVERIFY2(parsed.options, qPrintable(parsed.message));
    QCOMPARE(parsed.options->serviceBaseURL, serviceBaseURL);
    QCOMPARE(parsed.options->serviceCAFile, serviceCAFile);
    QCOMPARE(parsed.options->devicePaths, devicePaths);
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
    QTest::newRow("empty device path") << QStringList{QStringLiteral("--device=")};
}

void DemoTest::wrongOptions() {
    QFETCH(QStringList, arguments);
    const ParsedDemoOptions parsed =
        parseDemoOptions(QStringList{QStringLiteral("grillora-demo")} + arguments);
    QVERIFY(!parsed.options);
    QVERIFY(!parsed.helpRequested);
    QVERIFY(!parsed.versionRequested);
    // What is wrong, then the usage.
    QVERIFY2(parsed.message.contains(QStringLiteral("\n\nUsage: grillora-demo [options]\n")),
             qPrintable(parsed.message));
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
    // The About box names the stand-in the demo uses, not the service the program was built for.
    loginWindow->menuBar()->findChild<QAction *>(QStringLiteral("aboutAction"))->trigger();
    QCOMPARE(dialogs.alerts.size(), 1);
    const QString standinLine =
        QStringLiteral("\nAccount service: %1\n").arg(QUrl(service.baseURL()).authority());
    QVERIFY2(dialogs.alerts.constFirst().message.contains(standinLine),
             qPrintable(dialogs.alerts.constFirst().message));
    dialogs.alerts.clear();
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
    // The account pane loads the account.
    QTRY_COMPARE_WITH_TIMEOUT(
        setupMenu->accountInfoPane()->view()->findChild<QLineEdit *>(QStringLiteral("email"))->text(),
        QStringLiteral("demo@example.com"), 20000);
    QVERIFY(dialogs.alerts.isEmpty());
}

SetupMenuViewController *DemoTest::logIn(GrilloraApplication &application, StandinAccountService &service) {
    const std::optional<QString> password = useStandinService(service);
    if (!password)
        return nullptr;
    application.start();
    MainWindow *loginWindow = application.mainWindow();
    QTest::keyClicks(loginWindow->findChild<QLineEdit *>(QStringLiteral("accountId")), demoAccountLogin);
    QTest::keyClicks(loginWindow->findChild<QLineEdit *>(QStringLiteral("password")), *password);
    click(loginWindow->findChild<QPushButton *>(QStringLiteral("loginButton")));
    (void)QTest::qWaitFor(
        [&application] { return application.loginViewController()->setupMenuViewController(); }, 20000);
    return application.loginViewController()->setupMenuViewController();
}

// The way through the demo: the simulated hub is registered to the demo account, then given a network
// picked from the stand-in NetworkManager's list, its type and password, which are read back.
void DemoTest::registerTheHubAndGiveItTheNetwork() {
    using Alert = ScriptedDialogs::Alert;
    ScriptedDialogs dialogs;
    DemoHub hub;
    QVERIFY(hub.start());
    DemoNetworks networks;
    QVERIFY(networks.start());
    StandinAccountService service;
    GrilloraApplication application;
    SetupMenuViewController *setupMenu = logIn(application, service);
    QVERIFY(setupMenu);

    setupMenu->tabView()->setCurrentIndex(1);
    RegisterGrilloraViewController *registration = setupMenu->registerGrilloraPane();
    QVERIFY(registration);
    QTRY_VERIFY_WITH_TIMEOUT(!registration->macAddressString().isNull(), 10000);
    QTest::keyClicks(registration->view()->findChild<QLineEdit *>(QStringLiteral("grilloraName")),
                     QStringLiteral("Patio grill"));
    click(registration->view()->findChild<QPushButton *>(QStringLiteral("saveButton")));
    QTRY_COMPARE_WITH_TIMEOUT(dialogs.alerts.size(), 1, 20000);
    QCOMPARE(dialogs.alerts.constLast(),
             Alert({QStringLiteral("Success"),
                    QStringLiteral("Device Successfully Registered. Proceed to WiFi Setup.")}));
    QCOMPARE(service.registeredHubs().size(), 1);
    QCOMPARE(service.registeredHubs().constFirst().macAddress, QStringLiteral("AC:67:B2:1F:3C:90"));
    QCOMPARE(service.registeredHubs().constFirst().name, QStringLiteral("Patio grill"));

    setupMenu->tabView()->setCurrentIndex(2);
    WifiSetupViewController *wifi = setupMenu->wifiSetupPane();
    QVERIFY(wifi);
    QWidget *pane = wifi->view();
    auto *list = pane->findChild<QComboBox *>(QStringLiteral("wifiSSIDButton"));
    QTRY_VERIFY_WITH_TIMEOUT(!wifi->isScanning(), 10000);
    QStringList titles;
    for (int index = 0; index < list->count(); ++index)
        titles.append(list->itemText(index));
    QCOMPARE(titles,
             QStringList(
                 {QStringLiteral("Home Network (88%, WPA2)"), QStringLiteral("Backyard BBQ (81%, WPA mixed)"),
                  QStringLiteral(u"Café Corner (52%, Open)"), QStringLiteral("Neighbours 5G (35%, WPA2)"),
                  QStringLiteral("Old Router (20%, WEP)")}));
    QCOMPARE(pane->findChild<QLineEdit *>(QStringLiteral("SSID"))->text(), QStringLiteral("Home Network"));

    list->setCurrentIndex(1);
    click(pane->findChild<QPushButton *>(QStringLiteral("useNetworkButton")));
    auto *types = pane->findChild<QComboBox *>(QStringLiteral("securityTypeButton"));
    types->setCurrentIndex(types->findText(QStringLiteral("WPA2")));
    Q_EMIT types->activated(types->currentIndex());
    QTest::keyClicks(pane->findChild<QLineEdit *>(QStringLiteral("password")),
                     QStringLiteral("smoke signals"));
    const QStringList buttons = {QStringLiteral("saveSSIDButton"), QStringLiteral("saveSecurityTypeButton"),
                                 QStringLiteral("savePasswordButton"), QStringLiteral("checkSSIDButton"),
                                 QStringLiteral("checkPasswordButton")};
    for (const QString &button : buttons) {
        const qsizetype before = dialogs.alerts.size();
        click(pane->findChild<QPushButton *>(button));
        QTRY_COMPARE_WITH_TIMEOUT(dialogs.alerts.size(), before + 1, 10000);
    }
    const QString success = QStringLiteral("Success");
    QCOMPARE(dialogs.alerts.mid(1), QList<Alert>({{QStringLiteral("SSID SAVED\n\r"), success},
                                                  {QStringLiteral("SECURITY SAVED\n\r"), success},
                                                  {QStringLiteral("PASSWORD SAVED\n\r"), success},
                                                  {QStringLiteral("Backyard BBQ\n\n\r"), success},
                                                  {QStringLiteral("smoke signals\n\n\r"), success}}));
}

// The way a new user goes: the register button, the agreement accepted, the account pane filled by typing
// and saved; then, in a later start of the application against the same service, a login with that
// account, whose details the account pane shows.
void DemoTest::newUserSavesAnAccountAndLogsInWithItLater() {
    ScriptedDialogs dialogs;
    StandinAccountService service;
    QVERIFY(useStandinService(service));
    const QList<std::pair<QString, QString>> typed = {
        {QStringLiteral("accountID"), QStringLiteral("newgriller")},
        {QStringLiteral("password"), QStringLiteral("fire pit 9")},
        {QStringLiteral("confirmPassword"), QStringLiteral("fire pit 9")},
        {QStringLiteral("guestPassword"), QStringLiteral("guest 4 2")},
        {QStringLiteral("confirmGuestPassword"), QStringLiteral("guest 4 2")},
        {QStringLiteral("email"), QStringLiteral("new@example.com")},
        {QStringLiteral("name"), QStringLiteral("Nora New")},
        {QStringLiteral("address"), QStringLiteral("3 Coal St")},
        {QStringLiteral("cityName"), QStringLiteral("Ashton")},
        {QStringLiteral("stateName"), QStringLiteral("ID")},
        {QStringLiteral("countryName"), QStringLiteral("USA")},
        {QStringLiteral("zipCode"), QStringLiteral("83420")},
    };
    {
        GrilloraApplication application;
        application.start();
        click(application.mainWindow()->findChild<QPushButton *>(QStringLiteral("registerGrilloraButton")));
        click(application.loginViewController()->eulaWindow()->window()->findChild<QPushButton *>(
            QStringLiteral("buttonAccept")));
        SetupMenuViewController *setupMenu = application.loginViewController()->setupMenuViewController();
        QVERIFY(setupMenu);
        QWidget *pane = setupMenu->accountInfoPane()->view();
        for (const auto &[field, text] : typed)
            QTest::keyClicks(pane->findChild<QLineEdit *>(field), text);
        click(pane->findChild<QPushButton *>(QStringLiteral("saveButton")));
        QTRY_COMPARE_WITH_TIMEOUT(dialogs.alerts.size(), 1, 20000);
        QCOMPARE(dialogs.alerts[0],
                 (ScriptedDialogs::Alert{QStringLiteral("Success!"),
                                         QStringLiteral("Account Information Saved Successfully. Proceed to "
                                                        "Register Grillora")}));
        QCOMPARE(GlobalVariables::getUserIsLoggedIn(), QStringLiteral("1"));
    }

    GrilloraApplication later;
    later.start();
    QTest::keyClicks(later.mainWindow()->findChild<QLineEdit *>(QStringLiteral("accountId")),
                     QStringLiteral("newgriller"));
    QTest::keyClicks(later.mainWindow()->findChild<QLineEdit *>(QStringLiteral("password")),
                     QStringLiteral("fire pit 9"));
    click(later.mainWindow()->findChild<QPushButton *>(QStringLiteral("loginButton")));
    QTRY_VERIFY_WITH_TIMEOUT(later.loginViewController()->setupMenuViewController(), 20000);
    QWidget *pane = later.loginViewController()->setupMenuViewController()->accountInfoPane()->view();
    for (const auto &[field, text] : typed)
        QTRY_COMPARE_WITH_TIMEOUT(pane->findChild<QLineEdit *>(field)->text(), text, 20000);
    QCOMPARE(pane->findChild<QLineEdit *>(QStringLiteral("address2"))->text(), QString());
    QVERIFY(!pane->findChild<QLineEdit *>(QStringLiteral("accountID"))->isEnabled());
    QCOMPARE(dialogs.alerts.size(), 1);
}

QTEST_MAIN(DemoTest)
#include "tst_demo.moc"
