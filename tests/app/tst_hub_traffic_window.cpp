// The "Hub traffic" window over the simulated hub on a pseudo-terminal: the lines of a Wi-Fi save and
// read-back through the real Wifi Setup pane, with the network password hidden and every other byte as
// sent; lines coming while an alert is up; "Copy log", "Save log" (exactly the log's text), "Clear log";
// and the Help menu's About box and "Copy diagnostics".

#include "HubDevice.h"
#include "HubDeviceChoice.h"
#include "HubTrafficLog.h"
#include "NamedControls.h"
#include "ScriptedDialogs.h"
#include "SerialPortManager.h"
#include "SetupMenuViewController.h"
#include "WebServiceClient.h"
#include "WifiScan.h"
#include "WifiSetupViewController.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QSysInfo>
#include <QTest>
#include <memory>

using Alert = ScriptedDialogs::Alert;

namespace {
// "HH:mm:ss.zzz " before every line.
constexpr int timeWidth = 13;
// Thirteen bytes in UTF-8, which is where the log's "hidden, 13 bytes" comes from. Read back, the
// hub adds "\n\n\r", so the reply counts 13 + 3 = 16 bytes. A change of this text changes those
// numbers and the byte count in wifiSaveAndReadBack.
const QString typedPassword = QStringLiteral("smoke signals");

// A line shorter than the time becomes an empty string instead of failing here, so the text of an
// empty view, split into one empty line, simply compares unequal to the expected lines.
QStringList withoutTimes(const QStringList &lines) {
    QStringList rest;
    for (const QString &line : lines)
        rest.append(line.mid(timeWidth));
    return rest;
}

// A window without a status bar gives an empty message, so the comparison in the test fails
// instead of the program crashing.
QString statusMessage(QWidget *window) {
    const auto *bar = window->findChild<QStatusBar *>();
    return bar ? bar->currentMessage() : QString();
}

// The doubled backslashes in the callers' lines are meant: the log spells a control byte as four
// characters, so "\\x0A" stands for the visible text \x0A and not for a line feed.
QStringList texts(std::initializer_list<const char *> lines) {
    QStringList list;
    for (const char *line : lines)
        list.append(QString::fromUtf8(line));
    return list;
}
} // namespace

// Drives the real windows against a simulated hub and compares three views of the same traffic:
// the shared log, the text in the window and the bytes the hub got. Qt Test calls init and cleanup
// around each test function and each data row, so the windows, the hub and the scripted dialogs
// are new each time. The log belongs to the whole process and has to be cleared by hand.
class HubTrafficWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void wifiSaveAndReadBack();
    void linesComeWhileAnAlertIsUp();
    void opensAtTheNewestLineAndFollowsWhileAtTheBottom();
    void copySaveAndClear();
    void closesWithEscapeAndCtrlW_data();
    void closesWithEscapeAndCtrlW();
    void aboutBox();
    void diagnostics();

private:
    QAction *action(const char *name) const;
    QWidget *trafficWindow() const;
    QPlainTextEdit *trafficView() const;
    void press(QWidget *form, const char *button);
    // Presses a Wifi Setup button and waits for its alert.
    void pressForAlert(const char *button);

    std::unique_ptr<HubDevice> device;
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<SetupMenuViewController> setupMenu;
    std::shared_ptr<WifiSetupViewController> wifi;
};

void HubTrafficWindowTest::init() {
    device = std::make_unique<HubDevice>();
    dialogs = std::make_unique<ScriptedDialogs>();
    QVERIFY(device->attach());
    // No network list is needed here: a bus without NetworkManager answers at once.
    WifiScan::useBusConnection(QStringLiteral("no-such-connection"));
    // Cleared before the traffic window is opened, so that it starts without lines left by an
    // earlier test.
    HubTrafficLog::shared().clear();
    setupMenu = std::make_unique<SetupMenuViewController>();
    setupMenu->showWindow();
    action("hubTrafficAction")->trigger();
    QVERIFY(trafficWindow() && trafficWindow()->isVisible());
    wifi = WifiSetupViewController::create();
}

// The pane and the windows go before the hub they talk to, and the scripted dialogs go last, so
// they are still there while the rest is taken down.
void HubTrafficWindowTest::cleanup() {
    wifi.reset();
    setupMenu.reset();
    device.reset();
    WifiScan::useBusConnection(QString());
    HubTrafficLog::shared().clear();
    dialogs.reset();
}

// The search goes down through the menus by object name. Callers use the result unchecked, so the
// name has to match and setupMenu has to exist.
QAction *HubTrafficWindowTest::action(const char *name) const {
    return setupMenu->window()->menuBar()->findChild<QAction *>(QString::fromLatin1(name));
}

// Looked up at each call and not kept, because opensAtTheNewestLineAndFollowsWhileAtTheBottom
// destroys the setup menu and makes another.
QWidget *HubTrafficWindowTest::trafficWindow() const {
    return NamedControls::windowNamed(QStringLiteral("Hub traffic"));
}

QPlainTextEdit *HubTrafficWindowTest::trafficView() const {
    return trafficWindow()->findChild<QPlainTextEdit *>(QStringLiteral("trafficLog"));
}

// QVERIFY leaves only this function: after a missing button the test is marked as failed, but the
// caller runs on.
void HubTrafficWindowTest::press(QWidget *form, const char *button) {
    auto *pushButton = form->findChild<QPushButton *>(QString::fromLatin1(button));
    QVERIFY(pushButton);
    QTest::mouseClick(pushButton, Qt::LeftButton);
}

void HubTrafficWindowTest::pressForAlert(const char *button) {
    // Counted before the click, because the alert may already have come and gone when press
    // returns. The wait then covers an alert that comes later, once the hub has answered.
    const qsizetype before = dialogs->alerts.size();
    press(wifi->view(), button);
    QTRY_COMPARE(dialogs->alerts.size(), before + 1);
}

// The network name, the security type and the password saved, then the name and the password read back.
void HubTrafficWindowTest::wifiSaveAndReadBack() {
    QWidget *pane = wifi->view();
    // The space matters: the name goes to the hub as Home$Network and is read back in that form.
    pane->findChild<QLineEdit *>(QStringLiteral("SSID"))->setText(QStringLiteral("Home Network"));
    auto *types = pane->findChild<QComboBox *>(QStringLiteral("securityTypeButton"));
    types->setCurrentIndex(types->findText(QStringLiteral("WPA2")));
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the test emits it itself.
    Q_EMIT types->activated(types->currentIndex());
    pane->findChild<QLineEdit *>(QStringLiteral("password"))->setText(typedPassword);
    // The saves come before the checks, which read back what the hub has stored. Waiting for each
    // alert keeps one exchange from starting inside another, so the order of the log's lines is
    // fixed.
    for (const char *button : {"saveSSIDButton", "saveSecurityTypeButton", "savePasswordButton",
                               "checkSSIDButton", "checkPasswordButton"})
        pressForAlert(button);
    QCOMPARE(dialogs->alerts.constLast(),
             Alert({typedPassword + QStringLiteral("\n\n\r"), QStringLiteral("Success")}));

    // A command, its value and the closing zero byte are logged as separate lines. The name and
    // the password end with a zero byte; the security type is the single byte 4 with nothing after
    // it.
    const QStringList expected = texts({
        "sent 8",
        "sent Home$Network",
        "sent \\x00",
        "received SSID SAVED\\x0A\\x0D",
        "sent a",
        "sent \\x04",
        "received SECURITY SAVED\\x0A\\x0D",
        "sent 9",
        "sent (hidden, 13 bytes)",
        "sent \\x00",
        "received PASSWORD SAVED\\x0A\\x0D",
        "sent c",
        "received Home$Network\\x0A\\x0A\\x0D",
        "sent d",
        "received (hidden, 16 bytes)",
    });
    const QStringList logged = HubTrafficLog::shared().lastLines(HubTrafficLog::lineLimit);
    QCOMPARE(withoutTimes(logged), expected);
    for (const QString &line : logged)
        QVERIFY2(QTime::fromString(line.left(timeWidth - 1), QStringLiteral("HH:mm:ss.zzz")).isValid(),
                 qPrintable(line));
    // The view's text has no newline after the last line, just as the joined lines have none.
    QCOMPARE(trafficView()->toPlainText(), logged.join(QLatin1Char('\n')));
    QVERIFY(trafficView()->isReadOnly());
    QCOMPARE(trafficView()->accessibleName(), QStringLiteral("Hub traffic log"));
    // What the hub was sent is what the log shows, the password apart.
    QCOMPARE(device->hub.received(), QByteArray("8Home$Network\0a\x04"
                                                "9smoke signals\0cd",
                                                33));
}

// The traffic window is a window of its own: what the hub sends while an alert is up is in it at once.
void HubTrafficWindowTest::linesComeWhileAnAlertIsUp() {
    // Starts as false, so the test also fails if no alert ever runs the function below.
    bool seenDuringAlert = false;
    dialogs->whileAlertIsShown([&](const Alert &) {
        device->hub.sendUnprompted("HELLO\n\r");
        // qWaitFor keeps handling events while the alert is still open, which lets the line travel
        // from the hub to the window. The result is kept for a check in the test itself, since a
        // QVERIFY in here would leave only this function.
        seenDuringAlert = QTest::qWaitFor(
            [&] { return trafficView()->toPlainText().endsWith(QStringLiteral("received HELLO\\x0A\\x0D")); },
            5000);
    });
    pressForAlert("resetDeviceButton");
    pressForAlert("checkConnectionButton");
    QVERIFY(seenDuringAlert);
}

// Opened over a long log, the window shows its newest line; it follows new lines while the view is at its
// bottom, stays where the user scrolled up to read, and follows again once scrolled back down.
void HubTrafficWindowTest::opensAtTheNewestLineAndFollowsWhileAtTheBottom() {
    // The window opened by init has to go first: this test is about one that opens when the log is
    // already long.
    setupMenu.reset();
    for (int line = 0; line < 300; ++line)
        HubTrafficLog::shared().addReceived(QByteArray::number(line) + "\n\r", ChunkSecrecy::Plain);
    setupMenu = std::make_unique<SetupMenuViewController>();
    setupMenu->showWindow();
    action("hubTrafficAction")->trigger();
    // The scroll range depends on the height the view really has, so it is read only once the
    // window is on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(trafficWindow()));
    const QScrollBar *scrollBar = trafficView()->verticalScrollBar();
    // If all 300 lines fitted, value and maximum would both be 0 and the next check would prove
    // nothing.
    QVERIFY(scrollBar->maximum() > 0);
    QCOMPARE(scrollBar->value(), scrollBar->maximum());

    // The line comes through the pseudo-terminal and the event loop, so it is awaited. Each log
    // line is one block of the text, and the count grows by one only while no old line is dropped.
    const auto addLine = [this] {
        const int before = trafficView()->blockCount();
        device->hub.sendUnprompted("HELLO\n\r");
        QTRY_COMPARE(trafficView()->blockCount(), before + 1);
    };
    // A plain text edit scrolls in lines, not pixels, so one more unwrapped line raises the
    // maximum by exactly 1.
    int maximum = scrollBar->maximum();
    addLine();
    QCOMPARE(scrollBar->maximum(), maximum + 1);
    QCOMPARE(scrollBar->value(), scrollBar->maximum());

    trafficView()->verticalScrollBar()->setValue(10);
    addLine();
    QCOMPARE(scrollBar->value(), 10);

    // The maximum is read again below, because the line added while the view stood at 10 has
    // raised it too.
    trafficView()->verticalScrollBar()->setValue(scrollBar->maximum());
    maximum = scrollBar->maximum();
    addLine();
    QCOMPARE(scrollBar->maximum(), maximum + 1);
    QCOMPARE(scrollBar->value(), scrollBar->maximum());
}

void HubTrafficWindowTest::copySaveAndClear() {
    pressForAlert("checkSSIDButton");
    // Waits for both the command and the reply, so that the text taken next is complete. No name
    // has been saved on this new hub, so the reply is nothing but its line end.
    QTRY_COMPARE(HubTrafficLog::shared().lineCount(), 2);
    const QString shown = trafficView()->toPlainText();
    QCOMPARE(withoutTimes(shown.split(QLatin1Char('\n'))), texts({"sent c", "received \\x0A\\x0A\\x0D"}));

    press(trafficWindow(), "copyLogButton");
    QCOMPARE(QGuiApplication::clipboard()->text(), shown);
    QCOMPARE(statusMessage(trafficWindow()), QStringLiteral("Log copied to the clipboard"));

    const QString file = device->folder.filePath(QStringLiteral("traffic.txt"));
    // The answer is set before the click, since the file prompt opens, and has to be answered,
    // while the click is being handled.
    dialogs->chooseNextFile(file);
    press(trafficWindow(), "saveLogButton");
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // Read without text translation and compared as bytes, so an added final newline would fail
    // here.
    QCOMPARE(saved.readAll(), shown.toUtf8());
    QCOMPARE(dialogs->unansweredPrompts, 0);
    // Still the one alert of the network name check: a successful save raises none.
    QCOMPARE(dialogs->alerts.size(), 1);

    // A file that cannot be written is told, and nothing else changes.
    dialogs->chooseNextFile(device->folder.filePath(QStringLiteral("no-such-folder/traffic.txt")));
    press(trafficWindow(), "saveLogButton");
    QCOMPARE(dialogs->alerts.size(), 2);
    QCOMPARE(dialogs->alerts.constLast().title, QStringLiteral("The log could not be saved"));
    // Over the traffic window, not the setup window.
    QCOMPARE(dialogs->alertWindows.constLast().data(), trafficWindow());
    QCOMPARE(trafficView()->toPlainText(), shown);

    press(trafficWindow(), "clearLogButton");
    QCOMPARE(trafficView()->toPlainText(), QString());
    QCOMPARE(HubTrafficLog::shared().lineCount(), 0);
    // Shows that the window still follows the log after clearing, and that the new lines start at
    // the top with no empty line before them.
    pressForAlert("checkSSIDButton");
    QTRY_COMPARE(withoutTimes(trafficView()->toPlainText().split(QLatin1Char('\n'))),
                 texts({"sent c", "received \\x0A\\x0A\\x0D"}));
}

void HubTrafficWindowTest::closesWithEscapeAndCtrlW_data() {
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("Escape") << QKeySequence(Qt::Key_Escape);
    QTest::newRow("Ctrl+W") << QKeySequence(Qt::CTRL | Qt::Key_W);
}

void HubTrafficWindowTest::closesWithEscapeAndCtrlW() {
    QFETCH(QKeySequence, keys);
    QWidget *window = trafficWindow();
    // Keyboard shortcuts work in the active window, and the setup window is open as well.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keySequence(window, keys);
    // The pointer is used after the close, so this relies on closing to hide the window and not
    // delete it.
    QTRY_VERIFY(!window->isVisible());
}

void HubTrafficWindowTest::aboutBox() {
    action("aboutAction")->trigger();
    const QList<Alert> about = {
        {QStringLiteral("Grillora Setup"),
         QStringLiteral("Version 1.0.0\nAccount service: %1\nDownload site: %2\nQt %3")
             .arg(QStringLiteral(GRILLORA_SERVICE_HOST), QStringLiteral(GRILLORA_DOWNLOAD_SITE),
                  QString::fromLatin1(qVersion()))}};
    // Comparing the whole list also proves that exactly one alert came up.
    QCOMPARE(dialogs->alerts, about);
}

// The report holds the facts and the newest 200 lines of traffic, secrets hidden as in the log.
void HubTrafficWindowTest::diagnostics() {
    wifi->view()->findChild<QLineEdit *>(QStringLiteral("password"))->setText(typedPassword);
    auto *types = wifi->view()->findChild<QComboBox *>(QStringLiteral("securityTypeButton"));
    types->setCurrentIndex(types->findText(QStringLiteral("WPA2")));
    Q_EMIT types->activated(types->currentIndex());
    pressForAlert("savePasswordButton");
    pressForAlert("checkPasswordButton");
    for (int number = 0; number < 250; ++number)
        HubTrafficLog::shared().addReceived(QByteArray::number(number), ChunkSecrecy::Plain);

    // A fixed answer keeps the report from depending on the network of the machine that runs the
    // test.
    WebServiceClient::setReachabilityProbe([] { return true; });
    action("copyDiagnosticsAction")->trigger();
    const QStringList report = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    // Nine lines of facts (two of versions, the system, three of the service, three of the
    // device), 200 of traffic, and the empty string that split gives after the final newline.
    QCOMPARE(report.size(), 9 + 200 + 1);
    const QStringList firstLines = {QStringLiteral("Grillora Setup 1.0.0"),
                                    QStringLiteral("Qt ") + QString::fromLatin1(qVersion())};
    QCOMPARE(report.mid(0, 2), firstLines);
    QVERIFY(report.at(2).startsWith(QStringLiteral("Operating system: ") + QSysInfo::prettyProductName()));
    const QStringList serviceLines = {
        QStringLiteral("Account service: ") + QStringLiteral(GRILLORA_SERVICE_HOST),
        QStringLiteral("Network check: reachable"), QStringLiteral("Last failed request: none")};
    QCOMPARE(report.mid(3, 3), serviceLines);
    const QStringList deviceLines = {
        QStringLiteral("Hub device: ") + device->hub.devicePath(),
        QStringLiteral("Status bar: Serial device %1: open").arg(device->hub.devicePath()),
        QStringLiteral("Hub traffic, the last 200 lines:")};
    QCOMPARE(report.mid(6, 3), deviceLines);
    QCOMPARE(report.mid(9, 200), HubTrafficLog::shared().lastLines(200));
    QVERIFY(report.at(9).endsWith(QStringLiteral(" received 50")));
    QCOMPARE(statusMessage(setupMenu->window()), QStringLiteral("Diagnostics copied to the clipboard"));
    QCOMPARE(report.constLast(), QString());

    // The password's lines, among the newest 200 of a shorter log.
    HubTrafficLog::shared().clear();
    // The first report no longer held these lines, so the checks for hidden secrets need a log
    // short enough to be reported whole.
    pressForAlert("savePasswordButton");
    pressForAlert("checkPasswordButton");
    action("copyDiagnosticsAction")->trigger();
    const QString text = QGuiApplication::clipboard()->text();
    QVERIFY(text.endsWith(QStringLiteral("\n") +
                          HubTrafficLog::shared().lastLines(200).join(QLatin1Char('\n')) +
                          QStringLiteral("\n")));
    QVERIFY(text.contains(QStringLiteral(" sent (hidden, 13 bytes)\n")));
    QVERIFY(text.contains(QStringLiteral(" received (hidden, 16 bytes)\n")));
    QVERIFY(!text.contains(QStringLiteral("smoke")));
    QVERIFY(!text.contains(QStringLiteral("GrilloraAPI")));

    // No device chosen.
    SerialPortManager::shared().useGivenDevices({device->hub.terminalPath()});
    action("copyDiagnosticsAction")->trigger();
    // The nine lines of facts keep their places without a device, so the same positions, 6 and 7,
    // are read as above.
    const QStringList noDevice = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    const QStringList noDeviceLines = {
        QStringLiteral("Hub device: none chosen"),
        QStringLiteral(
            "Status bar: No hub adapter found: plug in the hub's USB cable, or choose its device")};
    QCOMPARE(noDevice.mid(6, 2), noDeviceLines);

    // What the network check finds, as the login would find it.
    WebServiceClient::setReachabilityProbe([] { return false; });
    action("copyDiagnosticsAction")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text().split(QLatin1Char('\n')).at(4),
             QStringLiteral("Network check: not reachable (a login says \"Wi-Fi not connected\")"));
    WebServiceClient::setReachabilityProbe({});
}

// Makes a main function with a QApplication, which the widgets need. The moc file is included
// below because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(HubTrafficWindowTest)
#include "tst_hub_traffic_window.moc"
