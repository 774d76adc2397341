// Quitting while the hub's firmware is being updated, in the setup window against the simulated hub:
// closing the window, File > Quit, Ctrl+Q and the desktop session's end ask first, during the bootloader's
// handshake and during the upload; keeping the update going sends the hub the whole file, byte for byte,
// and quitting anyway quits. Without an update nothing asks.

#include "AppTestSupport.h"
#include "Dialogs.h"
#include "FirmwareImage.h"
#include "HubDevice.h"
#include "NamedControls.h"
#include "QuitDuringUpdate.h"
#include "ScriptedDialogs.h"
#include "SerialPortManager.h"
#include "SetupMenuViewController.h"
#include "SimulatedHub.h"
#include "UtilitiesViewController.h"
#include "WifiScan.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {
using Alert = ScriptedDialogs::Alert;
constexpr int patience = 20000;
const Alert finished{QStringLiteral("Finished Updating Firmware"), QStringLiteral("Success")};

enum class Way { CloseWindow, QuitMenu, CtrlQ, SessionEnd };
enum class Stage { Handshake, Upload };

// Runs the step in the application's main loop, as the program runs (Quit does nothing outside it), and
// leaves the loop once the step has returned, if Quit has not ended it already. The program would end
// there; this test goes on, so a Quit the last window's closing has posted is dropped: handled outside
// the main loop it would leave every later event loop (an alert's, a file's reading) ending at once.
void inMainLoop(const std::function<void()> &step) {
    QTimer::singleShot(0, qApp, [&step] {
        step();
        QCoreApplication::exit(0);
    });
    QApplication::exec();
    QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
}

// Quits the way a user does; true when the program goes on (the window is still open, the session's end
// cancelled).
bool quit(SetupMenuViewController &setupMenu, Way way, bool allowsInteraction = true) {
    QMainWindow *window = setupMenu.window();
    switch (way) {
    case Way::CloseWindow:
        window->close();
        break;
    case Way::QuitMenu:
        inMainLoop([window] { window->findChild<QAction *>(QStringLiteral("quitAction"))->trigger(); });
        break;
    case Way::CtrlQ:
        inMainLoop([window] { QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier); });
        break;
    case Way::SessionEnd:
        return setupMenu.sessionEndIsCancelled([allowsInteraction] { return allowsInteraction; });
    }
    return window->isVisible();
}
} // namespace

Q_DECLARE_METATYPE(Way)
Q_DECLARE_METATYPE(Stage)

class QuitDuringUpdateTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void keepUpdating_data();
    void keepUpdating();
    void quitAnyway_data();
    void quitAnyway();
    void sessionEndThatCannotAskQuits();
    void withoutAnUpdateNothingAsks_data();
    void withoutAnUpdateNothingAsks();

private:
    // The setup window on screen with the Utilities tab and a new hub, its update started: the
    // bootloader's handshake waits for its prompt, or three lines have been uploaded.
    bool startUpdate(SetupMenuViewController &setupMenu, HubDevice &device, Stage stage);

    QByteArray file = FirmwareImage::ofRecords(20);
    // Outlive each test's hub device: whatever its going makes a pane do meets no real dialog.
    ScriptedDialogs dialogs;
};

void QuitDuringUpdateTest::initTestCase() {
    SerialPortManager::shared().useGivenDevices({});
    // The main loop's end is the program's end, where the ports are closed; here the loop is entered and
    // left again for each Quit, and the ports stay.
    QVERIFY(disconnect(qApp, &QCoreApplication::aboutToQuit, &SerialPortManager::shared(), nullptr));
    WifiScan::useBusConnection(QStringLiteral("no-bus-in-this-test"));
}

bool QuitDuringUpdateTest::startUpdate(SetupMenuViewController &setupMenu, HubDevice &device, Stage stage) {
    dialogs.alerts.clear();
    dialogs.questions.clear();
    dialogs.questionDefaults.clear();
    if (!device.attach())
        return false;
    const QString path = device.folder.filePath(QStringLiteral("grillora.hex"));
    if (!FirmwareImage::writeTo(path, file))
        return false;
    // The bootloader's prompt does not come: the handshake waits.
    device.hub.faults().silent = stage == Stage::Handshake;
    setupMenu.showWindow();
    if (!QTest::qWaitForWindowActive(setupMenu.window()))
        return false;
    QTabBar *tabBar = setupMenu.tabView()->tabBar();
    QTest::mouseClick(tabBar, Qt::LeftButton, {}, tabBar->tabRect(3).center());
    if (!setupMenu.utilitiesPane())
        return false;
    auto *update = NamedControls::named<QPushButton>(setupMenu.utilitiesPane()->view(),
                                                     QStringLiteral("Update firmware"));
    if (!update)
        return false;
    dialogs.answerNextQuestion(false);
    dialogs.answerNextQuestion(true);
    dialogs.chooseNextFile(path);
    QTest::mouseClick(update, Qt::LeftButton);
    if (stage == Stage::Handshake)
        return QTest::qWaitFor([&] { return device.hub.received() == "7b"; }, patience);
    return QTest::qWaitFor([&] { return device.hub.firmwareLines().size() >= 3; }, patience);
}

void QuitDuringUpdateTest::keepUpdating_data() {
    QTest::addColumn<Way>("way");
    QTest::addColumn<Stage>("stage");
    const QList<std::pair<const char *, Way>> ways = {{"closing the window", Way::CloseWindow},
                                                      {"File > Quit", Way::QuitMenu},
                                                      {"Ctrl+Q", Way::CtrlQ},
                                                      {"the session's end", Way::SessionEnd}};
    for (const auto &[name, way] : ways) {
        QTest::addRow("%s during the handshake", name) << way << Stage::Handshake;
        QTest::addRow("%s during the upload", name) << way << Stage::Upload;
    }
}

// The question is up while the update goes on; "No" keeps it going, and the hub gets the whole file.
void QuitDuringUpdateTest::keepUpdating() {
    QFETCH(Way, way);
    QFETCH(Stage, stage);
    HubDevice device;
    SetupMenuViewController setupMenu;
    QVERIFY(startUpdate(setupMenu, device, stage));
    const qsizetype linesBefore = device.hub.firmwareLines().size();
    qsizetype linesDuringQuestion = -1;
    dialogs.whileQuestionIsAsked([&](const Alert &) {
        if (stage == Stage::Upload)
            (void)QTest::qWaitFor([&] { return device.hub.firmwareLines().size() >= linesBefore + 2; },
                                  patience);
        linesDuringQuestion = device.hub.firmwareLines().size();
    });
    dialogs.answerNextQuestion(false);

    QVERIFY(quit(setupMenu, way));
    dialogs.whileQuestionIsAsked(nullptr);

    QCOMPARE(dialogs.questions.size(), 3);
    QCOMPARE(dialogs.questions.last(),
             (Alert{QuitDuringUpdate::question(), QuitDuringUpdate::explanation()}));
    QCOMPARE(QuitDuringUpdate::question(),
             QStringLiteral("The hub's firmware is being updated. Do you want to quit anyway?"));
    QCOMPARE(dialogs.questionDefaults.last(), Dialogs::DefaultAnswer::No);
    QCOMPARE(dialogs.unansweredPrompts, 0);
    QVERIFY(setupMenu.window()->isVisible());
    if (stage == Stage::Upload)
        QVERIFY(linesDuringQuestion >= linesBefore + 2);
    QVERIFY(setupMenu.utilitiesPane()->isUpdatingFirmware());

    if (stage == Stage::Handshake) {
        device.hub.faults() = AnswerFaults();
        device.hub.sendUnprompted(">");
    }
    // The upload's alert, then the hub's version read back.
    const Alert versionAfter{QStringLiteral("The hub now runs firmware version 10.5."),
                             QStringLiteral("Device Firmware Version")};
    QTRY_COMPARE_WITH_TIMEOUT(dialogs.alerts, (QList<Alert>{finished, versionAfter}), patience);
    QCOMPARE(device.hub.received(), "7bu" + QByteArray(file).replace('\n', "") + "4");
    QCOMPARE(device.hub.firmwareUpload(), QByteArray(file).replace('\n', ""));
    QVERIFY(setupMenu.window()->isVisible());
    // Once the update has ended, quitting asks no more.
    QVERIFY(!quit(setupMenu, Way::CloseWindow));
    QCOMPARE(dialogs.questions.size(), 3);
}

void QuitDuringUpdateTest::quitAnyway_data() {
    QTest::addColumn<Way>("way");
    QTest::newRow("closing the window") << Way::CloseWindow;
    QTest::newRow("File > Quit") << Way::QuitMenu;
    QTest::newRow("Ctrl+Q") << Way::CtrlQ;
    QTest::newRow("the session's end") << Way::SessionEnd;
}

// "Yes" quits: the window closes (the session's end goes on), and the program asks no second time as it
// closes its windows.
void QuitDuringUpdateTest::quitAnyway() {
    QFETCH(Way, way);
    HubDevice device;
    SetupMenuViewController setupMenu;
    QVERIFY(startUpdate(setupMenu, device, Stage::Handshake));
    dialogs.answerNextQuestion(true);

    QVERIFY(!quit(setupMenu, way));
    if (way == Way::SessionEnd) {
        QVERIFY(setupMenu.window()->close());
        QVERIFY(!setupMenu.window()->isVisible());
    }
    QCOMPARE(dialogs.questions.size(), 3);
    QCOMPARE(dialogs.questions.last().title, QuitDuringUpdate::question());
    QCOMPARE(dialogs.unansweredPrompts, 0);
    // The program's end closes the ports: the handshake ends without an alert over the closed windows.
    SerialPortManager::shared().removeAllPorts();
    QVERIFY(!setupMenu.utilitiesPane()->isUpdatingFirmware());
    QCOMPARE(dialogs.alerts, QList<Alert>{});
}

// The session manager does not let the program ask: the session ends, and the program with it.
void QuitDuringUpdateTest::sessionEndThatCannotAskQuits() {
    HubDevice device;
    SetupMenuViewController setupMenu;
    QVERIFY(startUpdate(setupMenu, device, Stage::Upload));
    QVERIFY(!quit(setupMenu, Way::SessionEnd, false));
    QVERIFY(setupMenu.window()->close());
    QCOMPARE(dialogs.questions.size(), 2);
    QCOMPARE(dialogs.unansweredPrompts, 0);
}

void QuitDuringUpdateTest::withoutAnUpdateNothingAsks_data() {
    quitAnyway_data();
}

void QuitDuringUpdateTest::withoutAnUpdateNothingAsks() {
    QFETCH(Way, way);
    dialogs.questions.clear();
    SetupMenuViewController setupMenu;
    setupMenu.showWindow();
    QVERIFY(QTest::qWaitForWindowActive(setupMenu.window()));
    bool askedWhetherItMayAsk = false;
    if (way == Way::SessionEnd)
        QVERIFY(!setupMenu.sessionEndIsCancelled([&] { return askedWhetherItMayAsk = true; }));
    else
        QVERIFY(!quit(setupMenu, way));
    QVERIFY(!askedWhetherItMayAsk);
    QVERIFY(dialogs.questions.isEmpty());
}

QTEST_MAIN(QuitDuringUpdateTest)
#include "tst_quit_during_update.moc"
