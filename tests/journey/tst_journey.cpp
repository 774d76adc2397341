// A new owner's way through the application in real windows on an X server, in the demo's configuration
// (the stand-in account service, the simulated hub, the stand-in NetworkManager): the agreement, a new
// account, the hub registered, the home network given and read back, every status query, a setting and a
// firmware update. Each step checks what the hub and the service received and every alert shown, and
// saves a picture of the window; at the end, nothing written to the logs holds a password or a request's
// path.

#include "AccountInfoViewController.h"
#include "CapturedSystemLog.h"
#include "DemoHub.h"
#include "DemoNetworks.h"
#include "DemoService.h"
#include "EULAWindowViewController.h"
#include "FirmwareImage.h"
#include "GlobalVariables.h"
#include "GrilloraApplication.h"
#include "LoginViewController.h"
#include "MainWindow.h"
#include "NamedControls.h"
#include "ProgramTranslations.h"
#include "RegisterGrilloraViewController.h"
#include "ScriptedDialogs.h"
#include "SetupMenuViewController.h"
#include "StandinAccountService.h"
#include "UtilitiesViewController.h"
#include "VirtualDisplay.h"
#include "WifiSetupViewController.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <memory>

namespace {
using Alert = ScriptedDialogs::Alert;

// Generous: the machine may be busy with other builds.
constexpr int patience = 30000;

const QString newLogin = QStringLiteral("newgriller");
const QString accountPassword = QStringLiteral("fire pit 9");
const QString guestPassword = QStringLiteral("guest 4 2");
const QString networkPassword = QStringLiteral("smoke signals");
const QString hubName = QStringLiteral("Patio grill");

// Everything the application wrote through Qt's message handler while the journey ran.
QStringList qtMessages;
QtMessageHandler testLogHandler = nullptr;

void keepMessage(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    qtMessages.append(message);
    if (testLogHandler)
        testLogHandler(type, context, message);
}

// The text as the program shows it: the English source through the translation installed for its context
// (none in English). What the hub, the service and the networks gave stays as it came.
QString shown(const char *context, const char *source, const char *disambiguation = nullptr) {
    return QCoreApplication::translate(context, source, disambiguation);
}

// A nearby network's title in the list, as the program words it.
QString networkTitle(const QString &name, int strength, const QString &security) {
    return shown("NetworkList", "%1 (%2%, %3)", "network name, signal strength in per cent, security")
        .arg(name, QString::number(strength),
             QCoreApplication::translate("AccessPointSecurity", security.toUtf8().constData()));
}

// A firmware file of that many data records and the end-of-file record, lines ending with LF.
QByteArray firmwareOfRecords(int records) {
    return FirmwareImage::ofRecords(records);
}
} // namespace

class JourneyTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void loginWindow();
    void agreementAccepted();
    void newAccountSaved();
    void hubRegistered();
    void homeNetworkGivenAndReadBack();
    void everyStatusQuery();
    void aSetting();
    void firmwareUpdate();
    void logsHoldNoPasswordNorPath();
    void quitEndsTheRun();

private:
    // The one widget shown in root with that accessible name; null when there is none or more than one.
    template <typename Widget> static Widget *named(QWidget *root, const QString &accessibleName) {
        return NamedControls::named<Widget>(root, accessibleName, NamedControls::Among::Shown);
    }
    static bool press(QWidget *root, const QString &buttonName);
    static bool type(QWidget *root, const QString &fieldName, const QString &text);
    // Picks the item with the arrow keys, as a keyboard user does (typing the start of a title fails where a
    // translation puts a space before the network's name: a space opens the pop-up list).
    static bool pick(QWidget *root, const QString &listName, const QString &title);
    // Clicks the tab with that label in the setup window's tab bar.
    bool selectTab(const QString &label);
    // Saves a picture of the window, once it is on screen and painted, into the build folder.
    bool shoot(QWidget *window, const QString &name);
    // The alerts shown since the last call.
    QList<Alert> newAlerts();
    // What the hub received since the last call.
    QByteArray hubReceived();
    // The service's request paths since the last call.
    QStringList servicePaths();
    // Presses the button, waits for one more alert and gives it; a null alert when none came.
    Alert alertAfterPressing(QWidget *pane, const QString &buttonName);

    SetupMenuViewController *setupMenu() const {
        return application->loginViewController()->setupMenuViewController();
    }
    SimulatedHub &hub() { return demoHub.simulated(); }

    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<CapturedSystemLog> systemLog;
    StandinAccountService service;
    DemoHub demoHub;
    DemoNetworks networks;
    std::unique_ptr<GrilloraApplication> application;
    QTemporaryDir folder;
    QString accountId;
    qsizetype alertsSeen = 0;
    qsizetype pathsSeen = 0;
    QStringList allPaths;
};

bool JourneyTest::press(QWidget *root, const QString &buttonName) {
    auto *button = named<QPushButton>(root, buttonName);
    if (!button || !button->isEnabled()) {
        qWarning("no button \"%s\" to press", qPrintable(buttonName));
        return false;
    }
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

bool JourneyTest::type(QWidget *root, const QString &fieldName, const QString &text) {
    auto *field = named<QLineEdit>(root, fieldName);
    if (!field || !field->isEnabled()) {
        qWarning("no field \"%s\" to type into", qPrintable(fieldName));
        return false;
    }
    QTest::mouseClick(field, Qt::LeftButton);
    field->selectAll();
    QTest::keyClicks(field, text);
    return field->text() == text;
}

bool JourneyTest::pick(QWidget *root, const QString &listName, const QString &title) {
    auto *list = named<QComboBox>(root, listName);
    if (!list)
        return false;
    list->setFocus(Qt::TabFocusReason);
    QTest::keyClick(list, Qt::Key_Home);
    for (int step = 0; step < list->count() && list->currentText() != title; ++step)
        QTest::keyClick(list, Qt::Key_Down);
    return list->currentText() == title;
}

bool JourneyTest::selectTab(const QString &label) {
    QTabWidget *tabs = setupMenu()->tabView();
    for (int index = 0; index < tabs->count(); ++index) {
        if (tabs->tabText(index) != label)
            continue;
        QTabBar *bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        return tabs->currentIndex() == index;
    }
    return false;
}

bool JourneyTest::shoot(QWidget *window, const QString &name) {
    if (!QTest::qWaitForWindowExposed(window, patience))
        return false;
    // A pane that needs more room makes the window ask the X server for a new size: wait until the window
    // has its size and its layout has been given it.
    const bool settled = QTest::qWaitFor(
        [window] {
            QCoreApplication::sendPostedEvents();
            // A menu bar lies above the layout's own part.
            const QRect laidOut = window->layout() ? window->layout()->geometry() : QRect();
            return laidOut.bottomRight() == window->rect().bottomRight() &&
                   window->size() == window->windowHandle()->size();
        },
        patience);
    if (!settled)
        return false;
    // The status bar names the simulated hub's device by its temporary folder; it has pictures of its own.
    QRect shown = window->rect();
    if (const auto *statusBar = window->findChild<QStatusBar *>(QString(), Qt::FindDirectChildrenOnly))
        shown.setBottom(statusBar->geometry().top() - 1);
    // In another language than English the picture's name ends with the language's: "setup-window-de".
    const QString language = ProgramTranslations::candidates(QLocale::system().uiLanguages()).value(0);
    const QString fileName = language.isEmpty() ? name : name + QLatin1Char('-') + language;
    const QString path =
        QDir(QStringLiteral(JOURNEY_SCREENSHOT_DIR)).filePath(fileName + QStringLiteral(".png"));
    return QDir().mkpath(QStringLiteral(JOURNEY_SCREENSHOT_DIR)) && window->grab(shown).save(path);
}

QList<Alert> JourneyTest::newAlerts() {
    const QList<Alert> alerts = dialogs->alerts.mid(alertsSeen);
    alertsSeen = dialogs->alerts.size();
    return alerts;
}

QByteArray JourneyTest::hubReceived() {
    const QByteArray received = hub().received();
    hub().clearReceived();
    return received;
}

QStringList JourneyTest::servicePaths() {
    const QStringList paths = service.receivedPaths();
    const QStringList since = paths.mid(pathsSeen);
    pathsSeen = paths.size();
    allPaths += since;
    return since;
}

Alert JourneyTest::alertAfterPressing(QWidget *pane, const QString &buttonName) {
    const qsizetype before = dialogs->alerts.size();
    if (!press(pane, buttonName))
        return {};
    if (!QTest::qWaitFor([&] { return dialogs->alerts.size() > before; }, patience))
        return {};
    const Alert alert = dialogs->alerts.constLast();
    alertsSeen = dialogs->alerts.size();
    return alert;
}

void JourneyTest::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY(folder.isValid());
    testLogHandler = qInstallMessageHandler(keepMessage);
    systemLog = std::make_unique<CapturedSystemLog>();
    dialogs = std::make_unique<ScriptedDialogs>();

    // As the demo starts: the stand-in service with its demo account, the simulated hub, the networks.
    QVERIFY(useStandinService(service));
    // A newer release than the hub's 10.5 is out, so the update goes past the version check.
    service.setLatestFirmware(10, QStringLiteral("10.6"));
    QVERIFY(demoHub.start());
    QVERIFY(networks.start());
    application = std::make_unique<GrilloraApplication>();
    application->start();
}

void JourneyTest::cleanupTestCase() {
    application.reset();
    QCoreApplication::sendPostedEvents();
    systemLog.reset();
    dialogs.reset();
    qInstallMessageHandler(testLogHandler);
}

void JourneyTest::loginWindow() {
    MainWindow *window = application->mainWindow();
    QVERIFY(window->isVisible());
    QVERIFY(named<QLineEdit>(window, shown("LoginViewController", "Account ID or e-mail")));
    QVERIFY(named<QLineEdit>(window, shown("LoginViewController", "Password")));
    QVERIFY(shoot(window, QStringLiteral("login-window")));
}

void JourneyTest::agreementAccepted() {
    QVERIFY(press(application->mainWindow(), shown("LoginViewController", "Register")));
    EULAWindowViewController *agreement = application->loginViewController()->eulaWindow();
    QVERIFY(agreement);
    QDialog *sheet = agreement->window();
    QTRY_VERIFY_WITH_TIMEOUT(sheet->isVisible(), patience);
    QVERIFY(shoot(sheet, QStringLiteral("licence-agreement")));

    QVERIFY(press(sheet, shown("EULAWindowViewController", "Accept")));
    QTRY_VERIFY_WITH_TIMEOUT(setupMenu(), patience);
    QMainWindow *window = setupMenu()->window();
    QTRY_VERIFY_WITH_TIMEOUT(window->isVisible() && !application->mainWindow()->isVisible(), patience);
    QCOMPARE(setupMenu()->tabView()->currentIndex(), 0);
    QVERIFY(named<QLineEdit>(setupMenu()->accountInfoPane()->view(),
                             shown("AccountInfoViewController", "Account ID"))
                ->isEnabled());
    QVERIFY(shoot(window, QStringLiteral("setup-window")));
    QCOMPARE(newAlerts(), QList<Alert>());
    QCOMPARE(servicePaths(), QStringList());
}

// The first save meets a service answering nonsense, the second goes through.
void JourneyTest::newAccountSaved() {
    QWidget *pane = setupMenu()->accountInfoPane()->view();
    const QList<std::pair<QString, QString>> typed = {
        {shown("AccountInfoViewController", "Account ID"), newLogin},
        {shown("AccountInfoViewController", "Password"), accountPassword},
        {shown("AccountInfoViewController", "Confirm password"), accountPassword},
        {shown("AccountInfoViewController", "Guest password"), guestPassword},
        {shown("AccountInfoViewController", "Confirm guest password"), guestPassword},
        {shown("AccountInfoViewController", "E-mail"), QStringLiteral("new@example.com")},
        {shown("AccountInfoViewController", "Name"), QStringLiteral("Nora New")},
        {shown("AccountInfoViewController", "Address"), QStringLiteral("3 Coal St")},
        {shown("AccountInfoViewController", "City"), QStringLiteral("Ashton")},
        {shown("AccountInfoViewController", "State"), QStringLiteral("ID")},
        {shown("AccountInfoViewController", "Country"), QStringLiteral("USA")},
        {shown("AccountInfoViewController", "Postal code"), QStringLiteral("83420")},
    };
    for (const auto &[field, text] : typed)
        QVERIFY2(type(pane, field, text), qPrintable(field));

    service.misbehave(StandinAccountService::Misbehaviour::FixedBody);
    service.setFixedBody("[]");
    QCOMPARE(alertAfterPressing(pane, shown("AccountInfoViewController", "Save")),
             (Alert{shown("PaneAlerts", "ERROR"),
                    shown("AccountInfoViewController", "Failed to Save. Please Try Again")}));
    service.misbehave(StandinAccountService::Misbehaviour::None);
    QCOMPARE(alertAfterPressing(pane, shown("AccountInfoViewController", "Save")),
             (Alert{shown("AccountInfoViewController", "Success!"),
                    shown("AccountInfoViewController",
                          "Account Information Saved Successfully. Proceed to Register Grillora")}));

    // The account, an empty segment, the fields in the service's order, "nil" for the empty address line.
    const QString insert =
        QStringLiteral("/GrilloraAPI/RestServiceImpl.svc/insertAccount/newgriller//"
                       "fire%20pit%209/new@example.com/Nora%20New/3%20Coal%20St/nil/Ashton/"
                       "ID/USA/83420/guest%204%202");
    QCOMPARE(servicePaths(), (QStringList{insert, insert}));
    accountId = GlobalVariables::getGlobalAccountID();
    QVERIFY(!accountId.isEmpty());
    const std::optional<StandinAccountService::Account> stored = service.account(accountId);
    QVERIFY(stored);
    QCOMPARE(stored->accountLogin, newLogin);
    QCOMPARE(stored->password, accountPassword);
    QCOMPARE(stored->guestPassword, guestPassword);
    QCOMPARE(stored->email, QStringLiteral("new@example.com"));
    QCOMPARE(stored->zipCode, QStringLiteral("83420"));
    QCOMPARE(GlobalVariables::getUserIsLoggedIn(), QStringLiteral("1"));
    // The pane's logged-in look.
    QTRY_VERIFY_WITH_TIMEOUT(
        !named<QLineEdit>(pane, shown("AccountInfoViewController", "Account ID"))->isEnabled(), patience);
    QVERIFY(shoot(setupMenu()->window(), QStringLiteral("account-information")));
    QCOMPARE(hubReceived(), QByteArray());
}

void JourneyTest::hubRegistered() {
    QVERIFY(selectTab(shown("SetupMenuViewController", "Register Grillora")));
    RegisterGrilloraViewController *registration = setupMenu()->registerGrilloraPane();
    QVERIFY(registration);
    QTRY_COMPARE_WITH_TIMEOUT(registration->macAddressString(), QStringLiteral("AC:67:B2:1F:3C:90\n\r"),
                              patience);
    QCOMPARE(hubReceived(), QByteArray("3"));

    QWidget *pane = registration->view();
    QVERIFY(type(pane, shown("RegisterGrilloraViewController", "Hub name"), hubName));
    QVERIFY(shoot(setupMenu()->window(), QStringLiteral("register-grillora")));
    QCOMPARE(alertAfterPressing(pane, shown("RegisterGrilloraViewController", "Save")),
             (Alert{shown("PaneAlerts", "Success"),
                    shown("RegisterGrilloraViewController",
                          "Device Successfully Registered. Proceed to WiFi Setup.")}));
    QCOMPARE(servicePaths(),
             (QStringList{QStringLiteral("/GrilloraAPI/RestServiceImpl.svc/insertAccountGrilloras/") +
                          accountId + QStringLiteral("/AC:67:B2:1F:3C:90/Patio%20grill")}));
    const QList<StandinAccountService::RegisteredHub> hubs = service.registeredHubs();
    QCOMPARE(hubs.size(), 1);
    QCOMPARE(hubs.constFirst().accountId, accountId);
    QCOMPARE(hubs.constFirst().name, hubName);
    QCOMPARE(hubReceived(), QByteArray());
}

// A network picked from the list of nearby ones, WPA2, its password; then both read back.
void JourneyTest::homeNetworkGivenAndReadBack() {
    QVERIFY(selectTab(shown("SetupMenuViewController", "Wifi Setup")));
    WifiSetupViewController *wifi = setupMenu()->wifiSetupPane();
    QVERIFY(wifi);
    QWidget *pane = wifi->view();
    auto *list = named<QComboBox>(pane, shown("WifiSetupViewController", "Nearby networks"));
    QVERIFY(list);
    QTRY_VERIFY_WITH_TIMEOUT(!wifi->isScanning(), patience);
    QStringList titles;
    for (int index = 0; index < list->count(); ++index)
        titles.append(list->itemText(index));
    const QString cafe = networkTitle(QStringLiteral(u"Café Corner"), 52, QStringLiteral("Open"));
    QCOMPARE(titles,
             (QStringList{networkTitle(QStringLiteral("Home Network"), 88, QStringLiteral("WPA2")),
                          networkTitle(QStringLiteral("Backyard BBQ"), 81, QStringLiteral("WPA mixed")), cafe,
                          networkTitle(QStringLiteral("Neighbours 5G"), 35, QStringLiteral("WPA2")),
                          networkTitle(QStringLiteral("Old Router"), 20, QStringLiteral("WEP"))}));
    QCOMPARE(named<QLineEdit>(pane, shown("WifiSetupViewController", "Network name"))->text(),
             QStringLiteral("Home Network"));
    QCOMPARE(wifi->selectedSecurityKey(), std::optional<int>(4));

    QVERIFY(pick(pane, shown("WifiSetupViewController", "Nearby networks"), cafe));
    QVERIFY(press(pane, shown("WifiSetupViewController", "Use selected network")));
    QCOMPARE(named<QLineEdit>(pane, shown("WifiSetupViewController", "Network name"))->text(),
             QStringLiteral(u"Café Corner"));
    QCOMPARE(wifi->selectedSecurityKey(), std::optional<int>(0));
    QVERIFY(pick(pane, shown("WifiSetupViewController", "Security type"), QStringLiteral("WPA2")));
    QCOMPARE(wifi->selectedSecurityKey(), std::optional<int>(4));
    QVERIFY(!named<QLineEdit>(pane, shown("WifiSetupViewController", "WEP key"))->isEnabled());
    QVERIFY(type(pane, shown("WifiSetupViewController", "Network password"), networkPassword));

    const QString success = shown("WifiSetupViewController", "Success");
    const QList<std::pair<QString, Alert>> steps = {
        {shown("WifiSetupViewController", "Send network name"), {QStringLiteral("SSID SAVED\n\r"), success}},
        {shown("WifiSetupViewController", "Send security type"),
         {QStringLiteral("SECURITY SAVED\n\r"), success}},
        {shown("WifiSetupViewController", "Send password"), {QStringLiteral("PASSWORD SAVED\n\r"), success}},
        {shown("WifiSetupViewController", "Check network name"),
         {QStringLiteral(u"Café Corner\n\n\r"), success}},
        {shown("WifiSetupViewController", "Check password"),
         {networkPassword + QStringLiteral("\n\n\r"), success}},
    };
    for (const auto &[button, alert] : steps) {
        QCOMPARE(alertAfterPressing(pane, button), alert);
        QTRY_VERIFY_WITH_TIMEOUT(!wifi->isBusy(), patience);
    }
    // The security type goes as its code in one byte.
    QCOMPARE(hubReceived(), QByteArray("8Caf\xC3\xA9$Corner\0"
                                       "a\x04"
                                       "9smoke signals\0"
                                       "cd",
                                       33));
    QCOMPARE(hub().settings().ssid, QByteArray("Caf\xC3\xA9$Corner"));
    QCOMPARE(hub().settings().securityCode, 4);
    QCOMPARE(hub().settings().networkPassword, networkPassword.toUtf8());
    QVERIFY(shoot(setupMenu()->window(), QStringLiteral("wifi-setup")));
    QCOMPARE(newAlerts(), QList<Alert>());
    QCOMPARE(servicePaths(), QStringList());
}

// Each status button in turn. The two that gather the hub's pieces show their alert with a later piece:
// the first press only logs what came, the second shows both answers gathered.
void JourneyTest::everyStatusQuery() {
    QVERIFY(selectTab(shown("SetupMenuViewController", "Utilities")));
    UtilitiesViewController *utilities = setupMenu()->utilitiesPane();
    QVERIFY(utilities);
    QWidget *pane = utilities->view();
    const QString success = shown("UtilitiesViewController", "Success");
    const QList<std::pair<QString, Alert>> steps = {
        {shown("UtilitiesViewController", "Power status"), {QStringLiteral("POWER OK\n\r"), success}},
        {shown("UtilitiesViewController", "MAC address"), {QStringLiteral("AC:67:B2:1F:3C:90\n\r"), success}},
        {shown("UtilitiesViewController", "Firmware version"),
         {QStringLiteral("10.5\n\r"), shown("UtilitiesViewController", "Device Firmware Version")}},
        {shown("UtilitiesViewController", "Wi-Fi firmware version"),
         {QStringLiteral("WIFI FW 2.4.1\n\r"), shown("UtilitiesViewController", "Wifi Firmware Version")}},
        {shown("UtilitiesViewController", "Read network name"),
         {QStringLiteral(u"Café Corner\n\n\r"), success}},
        {shown("UtilitiesViewController", "Read network password"),
         {networkPassword + QStringLiteral("\n\n\r"), success}},
        {shown("UtilitiesViewController", "Read throttle"),
         {QStringLiteral("45"), shown("UtilitiesViewController", "Throttle is displayed")}},
        {shown("UtilitiesViewController", "Read temperature unit"),
         {shown("UtilitiesAnswers", "Fahrenheit"), QString()}},
    };
    for (const auto &[button, alert] : steps) {
        QCOMPARE(alertAfterPressing(pane, button), alert);
    }
    QCOMPARE(hubReceived(), QByteArray("0345cdfh"));

    const QList<std::pair<QString, Alert>> gathering = {
        {shown("UtilitiesViewController", "ADC number"),
         {QStringLiteral("ADC 0512\n\rADC 0512\n\r"),
          shown("UtilitiesViewController", "ADC version number")}},
        {shown("UtilitiesViewController", "Connection status"),
         {QStringLiteral("CONNECTED\n\rCONNECTED\n\r"),
          shown("UtilitiesViewController", "Grillora is Connected to your WIFI Network")}},
    };
    for (const auto &[button, alert] : gathering) {
        const qsizetype logged = systemLog->lines.size();
        QVERIFY(press(pane, button));
        QTRY_COMPARE_WITH_TIMEOUT(systemLog->lines.size(), logged + 1, patience);
        QCOMPARE(alertAfterPressing(pane, button), alert);
    }
    QCOMPARE(systemLog->lines.mid(systemLog->lines.size() - 2),
             (QStringList{QStringLiteral("The string is ADC 0512\n\r"),
                          QStringLiteral("The string is CONNECTED\n\r")}));
    QCOMPARE(hubReceived(), QByteArray("1122"));
    QCOMPARE(newAlerts(), QList<Alert>());
    QCOMPARE(servicePaths(), QStringList());
}

// The throttle set to 60 is stored as its code 40 and read back as 60; the unit set to Celsius.
void JourneyTest::aSetting() {
    QWidget *pane = setupMenu()->utilitiesPane()->view();
    QVERIFY(type(pane, shown("UtilitiesViewController", "New throttle"), QStringLiteral("60")));
    QCOMPARE(alertAfterPressing(pane, shown("UtilitiesViewController", "Set throttle")),
             (Alert{QStringLiteral("THROTTLE SAVED\n\r"), shown("UtilitiesViewController", "Success")}));
    QCOMPARE(alertAfterPressing(pane, shown("UtilitiesViewController", "Read throttle")),
             (Alert{QStringLiteral("60"), shown("UtilitiesViewController", "Throttle is displayed")}));
    // The throttle's code goes in one byte.
    QCOMPARE(hubReceived(), QByteArray("e") + char(40) + QByteArray("f"));
    QCOMPARE(hub().settings().throttleCode, 40);
    QVERIFY(shoot(setupMenu()->window(), QStringLiteral("utilities")));
}

// A status query, then Yes to both questions: the version check finds the newer release, then the file
// goes to the bootloader line by line, with the pane and the other tabs locked until the end.
void JourneyTest::firmwareUpdate() {
    QWidget *pane = setupMenu()->utilitiesPane()->view();
    const QByteArray firmware = firmwareOfRecords(11);
    const QString path = folder.filePath(QStringLiteral("grillora.hex"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(firmware) == firmware.size());
    file.close();
    dialogs->answerNextQuestion(true);
    dialogs->answerNextQuestion(true);
    dialogs->chooseNextFile(path);

    // A status query just before the update: its answer is in before the update takes the hub's port.
    QVERIFY(press(pane, shown("UtilitiesViewController", "Power status")));
    QTRY_COMPARE_WITH_TIMEOUT(dialogs->alerts.size(), alertsSeen + 1, patience);
    QCOMPARE(newAlerts(),
             (QList<Alert>{{QStringLiteral("POWER OK\n\r"), shown("UtilitiesViewController", "Success")}}));

    bool shot = false;
    auto *progress = named<QProgressBar>(pane, shown("UtilitiesViewController", "Firmware upload"));
    QVERIFY(!progress);
    QVERIFY(press(pane, shown("UtilitiesViewController", "Update firmware")));
    QTRY_VERIFY_WITH_TIMEOUT(
        (progress = named<QProgressBar>(pane, shown("UtilitiesViewController", "Firmware upload"))),
        patience);
    QTRY_VERIFY_WITH_TIMEOUT(progress->value() >= 4, patience);
    QVERIFY(!named<QPushButton>(pane, shown("UtilitiesViewController", "Power status"))->isEnabled());
    // A click on another tab in the middle of the upload is refused: no other pane talks to the hub.
    const auto registerPaneBefore = setupMenu()->registerGrilloraPane();
    QVERIFY(!selectTab(shown("SetupMenuViewController", "Register Grillora")));
    QCOMPARE(setupMenu()->tabView()->tabText(setupMenu()->tabView()->currentIndex()),
             shown("SetupMenuViewController", "Utilities"));
    QCOMPARE(setupMenu()->registerGrilloraPane(), registerPaneBefore);
    QCOMPARE(setupMenu()->window()->statusBar()->currentMessage(),
             shown("SetupMenuViewController",
                   "Updating the hub's firmware: the other tabs open again when it has finished"));
    shot = shoot(setupMenu()->window(), QStringLiteral("firmware-upload"));
    QVERIFY(shot);

    // The hub's version is read back after the last line and shown against the latest release.
    QTRY_COMPARE_WITH_TIMEOUT(dialogs->alerts.size(), alertsSeen + 2, patience);
    QCOMPARE(newAlerts(),
             (QList<Alert>{{shown("UtilitiesViewController", "Finished Updating Firmware"),
                            shown("UtilitiesViewController", "Success")},
                           {shown("UtilitiesViewController",
                                  "The hub now runs firmware version %1; the latest release is %2.")
                                .arg(QStringLiteral("10.5"), QStringLiteral("10.6")),
                            shown("UtilitiesViewController", "Device Firmware Version")}}));
    const QString downloadSite = QStringLiteral(GRILLORA_DOWNLOAD_SITE);
    QCOMPARE(
        dialogs->questions,
        (QList<Alert>{
            {shown("UtilitiesViewController", "Does the Grillora screen display 'PC Connected...' ?"),
             QString()},
            {shown(
                 "UtilitiesViewController",
                 "You must have downloaded the update file(grillora.hex) from %1"
                 " downloads before proceeding. Do you want to proceed with updating the Grillora Firmware?")
                 .arg(downloadSite),
             QString()}}));
    QCOMPARE(dialogs->unansweredPrompts, 0);
    QCOMPARE(servicePaths(),
             QStringList{QStringLiteral("/GrilloraAPI/RestServiceImpl.svc/GetLatestFirmware/10")});

    QByteArray upload = firmware;
    upload.replace('\n', QByteArray());
    QCOMPARE(hubReceived(), "047bu" + upload + "4");
    QList<QByteArray> lines;
    for (const FirmwareLine &line : hub().firmwareLines())
        lines.append(line.bytes);
    QCOMPARE(lines, firmware.chopped(1).split('\n'));
    QVERIFY(!hub().inBootloader());
    QVERIFY(setupMenu()->tabView()->isTabEnabled(1));
    QCOMPARE(setupMenu()->window()->statusBar()->currentMessage(), QString());
    QTRY_VERIFY_WITH_TIMEOUT(
        named<QPushButton>(pane, shown("UtilitiesViewController", "Power status")) &&
            named<QPushButton>(pane, shown("UtilitiesViewController", "Power status"))->isEnabled(),
        patience);
}

// Everything logged on the way: the system log and Qt's messages.
void JourneyTest::logsHoldNoPasswordNorPath() {
    QVERIFY(!systemLog->lines.isEmpty());
    QVERIFY(systemLog->lines.constFirst().startsWith(QStringLiteral("Exception: ")));
    const QStringList logged = systemLog->lines + qtMessages;
    QStringList secrets = {accountPassword,
                           QStringLiteral("fire%20pit%209"),
                           guestPassword,
                           QStringLiteral("guest%204%202"),
                           networkPassword,
                           QStringLiteral("smoke$signals"),
                           QStringLiteral("RestServiceImpl.svc")};
    servicePaths();
    for (const QString &path : std::as_const(allPaths)) {
        secrets.append(path);
        // What follows the endpoint, where it has segments of its own.
        const QString segments = path.section(QLatin1Char('/'), 4);
        if (segments.contains(QLatin1Char('/')))
            secrets.append(segments);
    }
    for (const QString &line : logged) {
        for (const QString &secret : std::as_const(secrets))
            QVERIFY2(!line.contains(secret),
                     qPrintable(QStringLiteral("\"%1\" holds \"%2\"").arg(line, secret)));
    }
}

// File > Quit at the end of the journey, in the application's own main loop as the program runs it: the
// loop ends with status 0, the windows close, and every pane goes with the application, before the
// QApplication.
void JourneyTest::quitEndsTheRun() {
    const QList<QPointer<QObject>> panes = {setupMenu()->accountInfoPane(),
                                            setupMenu()->registerGrilloraPane(), setupMenu()->wifiSetupPane(),
                                            setupMenu()->utilitiesPane()};
    for (const QPointer<QObject> &pane : panes)
        QVERIFY(pane);
    QMainWindow *window = setupMenu()->window();
    QTimer::singleShot(0, window,
                       [window] { window->findChild<QAction *>(QStringLiteral("quitAction"))->trigger(); });

    const int status = QApplication::exec();

    QCOMPARE(status, 0);
    QVERIFY(!window->isVisible());
    application.reset();
    for (const QPointer<QObject> &pane : panes)
        QVERIFY(pane.isNull());
}

int main(int argc, char *argv[]) {
    VirtualDisplay display;
    if (!display.start()) {
        std::fputs("No X server: DISPLAY is not set and Xvfb did not start.\n", stderr);
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    // In the language LANGUAGE names, as the program starts.
    ProgramTranslations::install();
    JourneyTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_journey.moc"
