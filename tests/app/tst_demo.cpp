#include "AccountInfoViewController.h"
#include "AppTestSupport.h"
#include "DemoAccount.h"
#include "DemoHub.h"
#include "DemoMenu.h"
#include "DemoNetworks.h"
#include "DemoOptions.h"
#include "DemoService.h"
#include "EULAWindowViewController.h"
#include "FirmwareImage.h"
#include "GlobalVariables.h"
#include "GrilloraApplication.h"
#include "HubCommandInterpreter.h"
#include "LoginViewController.h"
#include "MainWindow.h"
#include "NamedControls.h"
#include "RegisterGrilloraViewController.h"
#include "ScriptedDialogs.h"
#include "SetupMenuViewController.h"
#include "StandinAccountService.h"
#include "UnfinishedUpdateRecord.h"
#include "UtilitiesViewController.h"
#include "WebServiceClient.h"
#include "WifiSetupViewController.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace AppTestSupport;

// Qt Test runs the private slots in the order declared here; a slot ending in _data only supplies
// rows for the slot of the same name. All run in one process, so each window test points the
// shared web client at its own service instead of relying on an earlier one.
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
    void demoMenuIsInEveryWindow();
    void updateCutFromTheDemoMenuIsFinished();
    void givenDeviceRemovedAndMadeAgainIsNoticed();

private:
    // Starts the demo's stand-in service and logs in with its account; null when that failed.
    SetupMenuViewController *logIn(GrilloraApplication &application, StandinAccountService &service);
};

// Each row pairs the arguments, without the program name, with the four values expected from them.
// An empty string or list stands for an option that was not given.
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
    // --device may be repeated, and both spellings may be mixed. The list must keep the order
    // typed, not a sorted one: ttyS0, ttyUSB3, ttyACM0.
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
    // The program name goes in front, as in a real argument list, so the row's own arguments start
    // at index 1.
    const ParsedDemoOptions parsed =
        parseDemoOptions(QStringList{QStringLiteral("grillora-demo")} + arguments);
    // QVERIFY2 leaves the function when there are no options, so the dereferences below are
    // reached only with a value, and the parser's message explains the failure.
    QVERIFY2(parsed.options, qPrintable(parsed.message));
    QCOMPARE(parsed.options->serviceBaseURL, serviceBaseURL);
    QCOMPARE(parsed.options->serviceCAFile, serviceCAFile);
    QCOMPARE(parsed.options->devicePaths, devicePaths);
}

// Each row is a command line that must be refused as a whole, even where part of it is well
// formed.
void DemoTest::wrongOptions_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("plain http") << QStringList{QStringLiteral("--service-url"),
                                               QStringLiteral("http://example.org/")};
    // Three slashes leave the authority empty: the URL has the path /api/ but no host to connect
    // to.
    QTest::newRow("no host") << QStringList{QStringLiteral("--service-url"), QStringLiteral("https:///api/")};
    QTest::newRow("query") << QStringList{QStringLiteral("--service-url"),
                                          QStringLiteral("https://example.org/?a=1")};
    // A CA file has a meaning only for a service named by --service-url, so it is refused alone.
    QTest::newRow("CA without URL") << QStringList{QStringLiteral("--service-ca"),
                                                   QStringLiteral("service.pem")};
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--hub")};
    QTest::newRow("stray argument") << QStringList{QStringLiteral("demo")};
    // The option is present here but its value is empty, which is a different case from leaving
    // --device out.
    QTest::newRow("empty device path") << QStringList{QStringLiteral("--device=")};
}

// A refusal must differ from a request for help or the version, which also end without a normal
// start. So the options are absent and both request flags stay false.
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

// Sixteen characters out of 62 allow about 4.8e28 passwords, so if they are drawn evenly, two
// equal ones are no realistic chance failure. The account built from a password must carry that
// same password, since the login tests type the one they were handed.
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
    // Declared before the application and so destroyed after it; alerts raised by the windows
    // collect in its list instead of waiting for a user.
    ScriptedDialogs dialogs;
    // This probe reports no network. The check after useStandinService therefore proves that the
    // call put a probe of its own in place.
    WebServiceClient::setReachabilityProbe([] { return false; });
    StandinAccountService service;
    // Gives the password of the demo account in this service, or no value when the service could
    // not be set up. It has to run before the login, because the password is made afresh and is
    // known only from here.
    const std::optional<QString> password = useStandinService(service);
    QVERIFY(password);
    QVERIFY(!WebServiceClient::isNetworkConnectionNotReachable());

    GrilloraApplication application;
    application.start();
    MainWindow *loginWindow = application.mainWindow();
    // The About box names the stand-in the demo uses, not the service the program was built for.
    loginWindow->menuBar()->findChild<QAction *>(QStringLiteral("aboutAction"))->trigger();
    // The alert is counted without waiting, since triggering the action shows the box before it
    // returns.
    QCOMPARE(dialogs.alerts.size(), 1);
    const QString standinLine =
        QStringLiteral("\nAccount service: %1\n").arg(QUrl(service.baseURL()).authority());
    QVERIFY2(dialogs.alerts.constFirst().message.contains(standinLine),
             qPrintable(dialogs.alerts.constFirst().message));
    // Emptied so that the last check of this test speaks only of alerts raised by the agreement
    // and the login.
    dialogs.alerts.clear();
    click(loginWindow->findChild<QPushButton *>(QStringLiteral("registerGrilloraButton")));
    EULAWindowViewController *agreement = application.loginViewController()->eulaWindow();
    QVERIFY(agreement && agreement->window()->isVisible());
    click(agreement->window()->findChild<QPushButton *>(QStringLiteral("buttonCancel")));

    // keyClicks sends one key event per character and does not clear the field first, so this
    // relies on the field being empty.
    QTest::keyClicks(loginWindow->findChild<QLineEdit *>(QStringLiteral("accountId")), demoAccountLogin);
    QTest::keyClicks(loginWindow->findChild<QLineEdit *>(QStringLiteral("password")), *password);
    click(loginWindow->findChild<QPushButton *>(QStringLiteral("loginButton")));

    // The login is answered through the event loop, so the setup controller exists only some time
    // after the click; until then this pointer is null.
    QTRY_VERIFY_WITH_TIMEOUT(application.loginViewController()->setupMenuViewController(), 20000);
    SetupMenuViewController *setupMenu = application.loginViewController()->setupMenuViewController();
    // An exact list of one: the login window and the declined agreement must both be gone from the
    // screen.
    QCOMPARE(visibleWindows(), QList<QWidget *>{setupMenu->window()});
    QCOMPARE(setupMenu->tabView()->count(), 4);
    // The account pane loads the account.
    QTRY_COMPARE_WITH_TIMEOUT(
        setupMenu->accountInfoPane()->view()->findChild<QLineEdit *>(QStringLiteral("email"))->text(),
        QStringLiteral("demo@example.com"), 20000);
    QVERIFY(dialogs.alerts.isEmpty());
}

// Expects an application that has not been started and a service that outlives it. The QVERIFY and
// QTRY macros contain a plain return and cannot be used in a function that returns a pointer, so
// failure is reported as null and the caller checks it.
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
    // Asked for again rather than taken from the wait: after a timeout this is still null, which
    // is the failure value promised to the caller.
    return application.loginViewController()->setupMenuViewController();
}

// The way through the demo: the simulated hub is registered to the demo account, then given a network
// picked from the stand-in NetworkManager's list, its type and password, which are read back.
void DemoTest::registerTheHubAndGiveItTheNetwork() {
    using Alert = ScriptedDialogs::Alert;
    ScriptedDialogs dialogs;
    // The hub and the networks are running before the application starts and, being declared
    // earlier, are destroyed after it.
    DemoHub hub;
    QVERIFY(hub.start());
    DemoNetworks networks;
    QVERIFY(networks.start());
    StandinAccountService service;
    GrilloraApplication application;
    SetupMenuViewController *setupMenu = logIn(application, service);
    QVERIFY(setupMenu);

    // The tests select tabs by position: 1 is registration, 2 is WiFi and 3 is utilities. The pane
    // is asked for after its tab has been chosen.
    setupMenu->tabView()->setCurrentIndex(1);
    RegisterGrilloraViewController *registration = setupMenu->registerGrilloraPane();
    QVERIFY(registration);
    // The address comes from the hub some time after the tab opens and is null until then. Waiting
    // for it ensures that Save is pressed with an address to register.
    QTRY_VERIFY_WITH_TIMEOUT(!registration->macAddressString().isNull(), 10000);
    QTest::keyClicks(registration->view()->findChild<QLineEdit *>(QStringLiteral("grilloraName")),
                     QStringLiteral("Patio grill"));
    click(registration->view()->findChild<QPushButton *>(QStringLiteral("saveButton")));
    QTRY_COMPARE_WITH_TIMEOUT(dialogs.alerts.size(), 1, 20000);
    QCOMPARE(dialogs.alerts.constLast(),
             Alert({QStringLiteral("Success"),
                    QStringLiteral("Device Successfully Registered. Proceed to WiFi Setup.")}));
    // The alert alone would not show what was stored, so the service's own list is checked for
    // exactly one hub, with the hub's address and the typed name.
    QCOMPARE(service.registeredHubs().size(), 1);
    QCOMPARE(service.registeredHubs().constFirst().macAddress, QStringLiteral("AC:67:B2:1F:3C:90"));
    QCOMPARE(service.registeredHubs().constFirst().name, QStringLiteral("Patio grill"));

    setupMenu->tabView()->setCurrentIndex(2);
    WifiSetupViewController *wifi = setupMenu->wifiSetupPane();
    QVERIFY(wifi);
    QWidget *pane = wifi->view();
    auto *list = pane->findChild<QComboBox *>(QStringLiteral("wifiSSIDButton"));
    // The list is read only after the scan has ended; read earlier, it could still be empty or
    // incomplete.
    QTRY_VERIFY_WITH_TIMEOUT(!wifi->isScanning(), 10000);
    QStringList titles;
    for (int index = 0; index < list->count(); ++index)
        titles.append(list->itemText(index));
    // Strongest signal first, from 88 down to 20 percent, each title giving name, strength and
    // security type. Comparing the whole list also catches a missing or doubled network.
    QCOMPARE(titles,
             QStringList(
                 {QStringLiteral("Home Network (88%, WPA2)"), QStringLiteral("Backyard BBQ (81%, WPA mixed)"),
                  QStringLiteral(u"Café Corner (52%, Open)"), QStringLiteral("Neighbours 5G (35%, WPA2)"),
                  QStringLiteral("Old Router (20%, WEP)")}));
    // Before anything is picked, the field already holds the first network's bare name, without
    // the strength and type shown in its title.
    QCOMPARE(pane->findChild<QLineEdit *>(QStringLiteral("SSID"))->text(), QStringLiteral("Home Network"));

    // Entry 1 is Backyard BBQ. Its name is taken over by the button below, and the read-back at
    // the end proves that it replaced Home Network.
    list->setCurrentIndex(1);
    click(pane->findChild<QPushButton *>(QStringLiteral("useNetworkButton")));
    auto *types = pane->findChild<QComboBox *>(QStringLiteral("securityTypeButton"));
    types->setCurrentIndex(types->findText(QStringLiteral("WPA2")));
    // QComboBox emits activated only for a choice made by the user, not for setCurrentIndex, so
    // the signal is sent by hand to make this count as one.
    Q_EMIT types->activated(types->currentIndex());
    QTest::keyClicks(pane->findChild<QLineEdit *>(QStringLiteral("password")),
                     QStringLiteral("smoke signals"));
    const QStringList buttons = {QStringLiteral("saveSSIDButton"), QStringLiteral("saveSecurityTypeButton"),
                                 QStringLiteral("savePasswordButton"), QStringLiteral("checkSSIDButton"),
                                 QStringLiteral("checkPasswordButton")};
    // One button at a time: the next is pressed only after the alert of the one before, so the
    // alerts stay in button order and each can be matched to its command. The count grows from 1,
    // the registration alert, to 6.
    for (const QString &button : buttons) {
        const qsizetype before = dialogs.alerts.size();
        click(pane->findChild<QPushButton *>(button));
        QTRY_COMPARE_WITH_TIMEOUT(dialogs.alerts.size(), before + 1, 10000);
    }
    const QString success = QStringLiteral("Success");
    // mid(1) skips the registration alert and leaves the five from the loop. The texts are
    // compared with their line endings, and the last two are the name and password read back, not
    // just confirmations of saving.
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
    // Used twice: typed into the fields in the first run and compared with the same fields in the
    // second. A field added here is therefore checked all the way through the service and back.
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
        // The braces end this application before the later one is made, while the service outside
        // them keeps the new account.
        GrilloraApplication application;
        application.start();
        click(application.mainWindow()->findChild<QPushButton *>(QStringLiteral("registerGrilloraButton")));
        click(application.loginViewController()->eulaWindow()->window()->findChild<QPushButton *>(
            QStringLiteral("buttonAccept")));
        // No wait is needed: accepting the agreement has created the setup controller by the time
        // the click returns, without a login.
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
        // Saving a new account counts as logging in, although the login button was not used in
        // this run.
        QCOMPARE(GlobalVariables::getUserIsLoggedIn(), QStringLiteral("1"));
    }

    GrilloraApplication later;
    later.start();
    QTest::keyClicks(later.mainWindow()->findChild<QLineEdit *>(QStringLiteral("accountId")),
                     QStringLiteral("newgriller"));
    // The password contains spaces, so this login also shows that they survive both the saving and
    // the later check.
    QTest::keyClicks(later.mainWindow()->findChild<QLineEdit *>(QStringLiteral("password")),
                     QStringLiteral("fire pit 9"));
    click(later.mainWindow()->findChild<QPushButton *>(QStringLiteral("loginButton")));
    QTRY_VERIFY_WITH_TIMEOUT(later.loginViewController()->setupMenuViewController(), 20000);
    QWidget *pane = later.loginViewController()->setupMenuViewController()->accountInfoPane()->view();
    // The pane is filled from the service's reply, so each field gets its own wait. The passwords
    // and their confirmation fields must come back too.
    for (const auto &[field, text] : typed)
        QTRY_COMPARE_WITH_TIMEOUT(pane->findChild<QLineEdit *>(field)->text(), text, 20000);
    // This field was left out of the typing, and must come back empty rather than with a
    // neighbour's value.
    QCOMPARE(pane->findChild<QLineEdit *>(QStringLiteral("address2"))->text(), QString());
    // The ID of an existing account is shown but cannot be edited.
    QVERIFY(!pane->findChild<QLineEdit *>(QStringLiteral("accountID"))->isEnabled());
    // The one alert is still that of the first run's save; the second login and the loading of the
    // account raised none.
    QCOMPARE(dialogs.alerts.size(), 1);
}

namespace {
// Null when the window has no demo menu or the menu has no such action, so callers verify the
// result before using it. The caption must equal the action's text exactly.
QAction *demoAction(const QMainWindow *window, const QString &caption) {
    auto *menu = window->menuBar()->findChild<QMenu *>(QStringLiteral("demoMenu"));
    if (!menu)
        return nullptr;
    for (QAction *action : menu->actions()) {
        if (action->text() == caption)
            return action;
    }
    return nullptr;
}

// A missing or hidden label gives a readable placeholder instead of a null access, so a timed
// comparison can go on polling and a failure shows what was on screen.
QString hubStatusLine(const SetupMenuViewController *setupMenu) {
    auto *label = setupMenu->window()->statusBar()->findChild<QLabel *>(QStringLiteral("hubStatusLabel"));
    return label && label->isVisible() ? label->text() : QStringLiteral("(no status line on screen)");
}
} // namespace

// The demo's own menu is in the login window and, once logged in, in the setup window, each action enabled
// only while it applies, and it unplugs and plugs in the simulated hub.
void DemoTest::demoMenuIsInEveryWindow() {
    DemoHub hub;
    QVERIFY(hub.start());
    StandinAccountService service;
    GrilloraApplication application;
    // Shown before the login below has shown the login window: the menu is there once it is on screen.
    const std::optional<QString> password = useStandinService(service);
    QVERIFY(password);
    application.start();
    MainWindow *loginWindow = application.mainWindow();
    QAction *unplug = demoAction(loginWindow, DemoMenu::unplugCaption);
    QAction *plugIn = demoAction(loginWindow, DemoMenu::plugInCaption);
    QVERIFY(unplug);
    QVERIFY(plugIn);
    QCOMPARE(loginWindow->menuBar()->findChild<QMenu *>(QStringLiteral("demoMenu"))->accessibleName(),
             QStringLiteral("Demo"));
    // The hub starts plugged in, and of the two actions just the one that can be carried out is
    // enabled. The checks below follow this pair through one full turn: true and false, then false
    // and true, then back.
    QCOMPARE(unplug->isEnabled(), true);
    QCOMPARE(plugIn->isEnabled(), false);

    unplug->trigger();
    // Checked without a wait, because the action has done its work when trigger returns. The
    // device path must be gone as well, since that is how an unplugged cable looks to other code.
    QCOMPARE(hub.simulated().isPluggedIn(), false);
    QVERIFY(!QFileInfo::exists(hub.devicePaths().constFirst()));
    QCOMPARE(unplug->isEnabled(), false);
    QCOMPARE(plugIn->isEnabled(), true);
    plugIn->trigger();
    QCOMPARE(hub.simulated().isPluggedIn(), true);
    QVERIFY(QFileInfo::exists(hub.devicePaths().constFirst()));
    QCOMPARE(unplug->isEnabled(), true);
    QCOMPARE(plugIn->isEnabled(), false);

    QTest::keyClicks(loginWindow->findChild<QLineEdit *>(QStringLiteral("accountId")), demoAccountLogin);
    QTest::keyClicks(loginWindow->findChild<QLineEdit *>(QStringLiteral("password")), *password);
    click(loginWindow->findChild<QPushButton *>(QStringLiteral("loginButton")));
    QTRY_VERIFY_WITH_TIMEOUT(application.setupMenuViewController(), 20000);
    SetupMenuViewController *setupMenu = application.setupMenuViewController();
    // The controller can exist before its window is on screen, so visibility gets a wait of its
    // own.
    QTRY_VERIFY_WITH_TIMEOUT(setupMenu->window()->isVisible(), 20000);
    // Exactly one, so the menu was not added again when the window was shown.
    QCOMPARE(setupMenu->window()->menuBar()->findChildren<QMenu *>(QStringLiteral("demoMenu")).size(), 1);
    // Both windows hold the same QAction objects, not copies with equal captions, so the enabled
    // state cannot differ between them.
    QCOMPARE(demoAction(setupMenu->window(), DemoMenu::unplugCaption), unplug);
    QCOMPARE(demoAction(setupMenu->window(), DemoMenu::plugInCaption), plugIn);
}

// The hub unplugged from the demo's menu in the middle of an update and plugged in again: the Utilities tab
// shows the unfinished update, and Finish update leaves the hub's flash equal to the file and shows the
// version it now reports.
void DemoTest::updateCutFromTheDemoMenuIsFinished() {
    using Alert = ScriptedDialogs::Alert;
    constexpr int patience = 30000;
    // A record left on disk by an earlier run would offer an unfinished update that this test did
    // not cause, so the folder is emptied before the application exists.
    QDir(UnfinishedUpdateRecord::folder()).removeRecursively();
    ScriptedDialogs dialogs;
    DemoHub hub;
    QVERIFY(hub.start());
    StandinAccountService service;
    GrilloraApplication application;
    SetupMenuViewController *setupMenu = logIn(application, service);
    QVERIFY(setupMenu);
    QTRY_VERIFY_WITH_TIMEOUT(setupMenu->window()->isVisible(), patience);
    QAction *unplug = demoAction(setupMenu->window(), DemoMenu::unplugCaption);
    QAction *plugIn = demoAction(setupMenu->window(), DemoMenu::plugInCaption);
    QVERIFY(unplug);
    QVERIFY(plugIn);

    QTemporaryDir folder;
    // Twelve records are enough for a cut after the fifth line to fall in the middle of the file.
    const QByteArray file = FirmwareImage::ofRecords(12);
    const QString path = folder.filePath(QStringLiteral("grillora.hex"));
    FirmwareImage::writeTo(path, file);
    setupMenu->tabView()->setCurrentIndex(3);
    UtilitiesViewController *utilities = setupMenu->utilitiesPane();
    QVERIFY(utilities);
    QWidget *pane = utilities->view();
    // Mid-file, the menu's action as a user would take it.
    SimulatedHub &simulated = hub.simulated();
    // Runs each time bytes reach the hub, and acts only once the 7bu command has begun and exactly
    // five firmware lines have arrived. Unplugging makes isPluggedIn false, so later calls during
    // the same cut do nothing.
    connect(&simulated, &SimulatedHub::bytesReceived, this, [&] {
        if (simulated.isPluggedIn() && simulated.received().startsWith("7bu") &&
            simulated.firmwareLines().size() == 5 && unplug->isEnabled())
            unplug->trigger();
    });
    // Pacing the line spreads the lines out in time, which lets the handler above see the count
    // while it stands at exactly five.
    simulated.setLineRate(960);
    // The answers are used in the order queued: no to the first question, yes to the second, then
    // the file. They must be in place before the button is pressed, as the prompts come up during
    // the update.
    dialogs.answerNextQuestion(false);
    dialogs.answerNextQuestion(true);
    dialogs.chooseNextFile(path);
    QVERIFY(NamedControls::press(pane, QStringLiteral("Update firmware")));
    QTRY_VERIFY_WITH_TIMEOUT(!dialogs.alerts.isEmpty(), patience);
    QCOMPARE(dialogs.alerts,
             QList<Alert>({{QStringLiteral("Problem encountered during final bootloader sequence"),
                            QStringLiteral("Error")}}));
    QCOMPARE(simulated.isPluggedIn(), false);
    QCOMPARE(plugIn->isEnabled(), true);
    // The second update passes five lines as well; left connected, the handler would pull the plug
    // again and the update could not finish.
    disconnect(&simulated, &SimulatedHub::bytesReceived, this, nullptr);
    // The hub is left half done: still in its bootloader, with a flash that differs from the file.
    // Without this, the equality at the end would prove nothing.
    QCOMPARE(simulated.inBootloader(), true);
    QVERIFY(simulated.flash() != HubCommandInterpreter::flashOf(file));

    plugIn->trigger();
    QCOMPARE(simulated.isPluggedIn(), true);
    // The line must return to open by itself on the same path, with no action by the user beyond
    // plugging in.
    QTRY_COMPARE_WITH_TIMEOUT(hubStatusLine(setupMenu),
                              QStringLiteral("Serial device %1: open").arg(hub.devicePaths().constFirst()),
                              patience);
    QTRY_VERIFY_WITH_TIMEOUT(
        NamedControls::named(pane, QStringLiteral("Finish update"), NamedControls::Among::Shown), patience);
    // Plugging in alone must not resume the update; the hub waits in its bootloader until the user
    // asks.
    QCOMPARE(simulated.inBootloader(), true);
    dialogs.alerts.clear();
    // No file or answer is scripted for this press, so the update has to go on with what the first
    // attempt left behind. A prompt here would show in the count of unanswered ones below.
    QVERIFY(NamedControls::press(pane, QStringLiteral("Finish update")));

    // The whole list is compared on every try, so this waits for both alerts and also fixes their
    // order: success first, then the version.
    QTRY_COMPARE_WITH_TIMEOUT(
        dialogs.alerts,
        QList<Alert>({{QStringLiteral("Finished Updating Firmware"), QStringLiteral("Success")},
                      {QStringLiteral("The hub now runs firmware version 10.5."),
                       QStringLiteral("Device Firmware Version")}}),
        patience);
    QCOMPARE(simulated.flash(), HubCommandInterpreter::flashOf(file));
    QCOMPARE(simulated.inBootloader(), false);
    // Once the update is complete there is nothing left to finish, so the button must no longer be
    // shown.
    QVERIFY(!NamedControls::named(pane, QStringLiteral("Finish update"), NamedControls::Among::Shown));
    QCOMPARE(dialogs.unansweredPrompts, 0);
}

// A device named on the command line whose node is removed and made again (here a link to a hub's
// pseudo-terminal, which stays open throughout, so only the node's going and coming tell): the status bar
// goes from the removal to the device open again.
void DemoTest::givenDeviceRemovedAndMadeAgainIsNoticed() {
    SimulatedHub realHub;
    QVERIFY(realHub.start());
    QTemporaryDir folder;
    // The adapter's pattern, as a real one's path has it.
    QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("dev")));
    const QString path = folder.filePath(QStringLiteral("dev/ttyUSB0"));
    // QFile::link takes the existing target first and the new link's name second.
    QVERIFY(QFile::link(realHub.terminalPath(), path));
    DemoHub hub;
    // With a path given, the demo uses that device instead of its simulated hub, which is why no
    // demo menu is expected below.
    QVERIFY(hub.start({path}));
    StandinAccountService service;
    GrilloraApplication application;
    SetupMenuViewController *setupMenu = logIn(application, service);
    QVERIFY(setupMenu);
    QVERIFY(!setupMenu->window()->menuBar()->findChild<QMenu *>(QStringLiteral("demoMenu")));
    setupMenu->tabView()->setCurrentIndex(3);
    const QString open = QStringLiteral("Serial device %1: open").arg(path);
    // The device has to be seen open first; otherwise the message after the removal could be a
    // leftover from the start.
    QTRY_COMPARE_WITH_TIMEOUT(hubStatusLine(setupMenu), open, 20000);

    // Removing a link deletes only the link. The pseudo-terminal behind it stays, so the same
    // target can be linked again below.
    QVERIFY(QFile::remove(path));
    QTRY_COMPARE_WITH_TIMEOUT(hubStatusLine(setupMenu),
                              QStringLiteral("No serial device found: plug in the hub's USB cable"), 20000);
    QVERIFY(QFile::link(realHub.terminalPath(), path));
    QTRY_COMPARE_WITH_TIMEOUT(hubStatusLine(setupMenu), open, 20000);
}

// Supplies main with an application object and runs the slots. The moc output is included after it
// because a class with Q_OBJECT is defined in this source file, not in a header.
QTEST_MAIN(DemoTest)
#include "tst_demo.moc"
