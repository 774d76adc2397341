// The demo, the real application with the stand-ins, as a child process of tst_ways_out: it runs the demo
// as its launcher does, drives it into the state named by GRILLORA_TEST_STATE, prints "ready" on standard
// output, and then takes the way out that tst_ways_out gives it on standard input ("quit", "ctrl-q",
// "close", "session-end") or as a signal. Only the modal alerts, questions and the file chooser are
// scripted (ScriptedDialogs); an alert "still up" runs a nested event loop, as a real one does.

#include "AppTestSupport.h"
#include "DemoHub.h"
#include "DemoRun.h"
#include "FirmwareImage.h"
#include "GrilloraApplication.h"
#include "HubDeviceChoice.h"
#include "LoginViewController.h"
#include "MainWindow.h"
#include "NamedControls.h"
#include "ScriptedDialogs.h"
#include "SetupMenuViewController.h"
#include "StandinAccountService.h"
#include "UtilitiesViewController.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QMainWindow>
#include <QProgressDialog>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <deque>
#include <functional>
#include <unistd.h>

namespace {
void say(const QString &line) {
    std::fputs(line.toLocal8Bit().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// The steps to the state, each an action and what it waits for, polled from the event loop, so that a
// step whose action runs a nested loop (an alert held up) does not hold up the ones after it.
class Driver : public QObject {
public:
    explicit Driver(const DemoRunning &demo)
        : demo(demo) {
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, this, [this] { advance(); });
        stdinNotifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
        connect(stdinNotifier, &QSocketNotifier::activated, this, [this] { readCommand(); });
    }

    void step(
        std::function<void()> action, std::function<bool()> until = [] { return true; }) {
        steps.push_back({std::move(action), std::move(until)});
    }

    void start() {
        step([] { say(QStringLiteral("ready")); });
        poll.start();
    }

    SetupMenuViewController *setupMenu() const {
        return demo.application.loginViewController()->setupMenuViewController();
    }
    QMainWindow *shownWindow() const {
        if (setupMenu() && setupMenu()->window()->isVisible())
            return setupMenu()->window();
        return demo.application.mainWindow();
    }

    const DemoRunning demo;
    ScriptedDialogs dialogs;

private:
    struct Step {
        std::function<void()> action;
        std::function<bool()> until;
    };

    void advance() {
        if (running)
            return;
        if (waiting && !waiting())
            return;
        waiting = nullptr;
        if (steps.empty()) {
            poll.stop();
            return;
        }
        Step next = std::move(steps.front());
        steps.pop_front();
        waiting = std::move(next.until);
        running = true;
        // From a timer of its own, so that an action that runs a nested loop lets the poll go on.
        QTimer::singleShot(0, this, [this, action = std::move(next.action)] {
            running = false;
            action();
        });
    }

    void readCommand() {
        char buffer[64] = {};
        const ssize_t length = ::read(STDIN_FILENO, buffer, sizeof buffer - 1);
        if (length <= 0) {
            stdinNotifier->setEnabled(false);
            return;
        }
        const QString command = QString::fromLatin1(buffer, int(length)).trimmed();
        QMainWindow *window = shownWindow();
        if (command == QLatin1String("quit"))
            window->findChild<QAction *>(QStringLiteral("quitAction"))->trigger();
        else if (command == QLatin1String("ctrl-q"))
            QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
        else if (command == QLatin1String("close"))
            window->close();
        else if (command == QLatin1String("session-end") && setupMenu())
            say(setupMenu()->sessionEndIsCancelled([] { return true; }) ? QStringLiteral("session goes on")
                                                                        : QStringLiteral("session ends"));
    }

    QTimer poll;
    QSocketNotifier *stdinNotifier = nullptr;
    std::deque<Step> steps;
    std::function<bool()> waiting;
    bool running = false;
};

QPushButton *buttonOnTab(Driver *driver, const QString &name) {
    QTabWidget *tabs = driver->setupMenu()->tabView();
    return NamedControls::named<QPushButton>(tabs->currentWidget(), name);
}

void logIn(Driver *driver) {
    driver->step(
        [driver] {
            MainWindow *login = driver->demo.application.mainWindow();
            QTest::keyClicks(login->findChild<QLineEdit *>(QStringLiteral("accountId")),
                             QStringLiteral("demo"));
            QTest::keyClicks(login->findChild<QLineEdit *>(QStringLiteral("password")),
                             driver->demo.password);
            AppTestSupport::click(login->findChild<QPushButton *>(QStringLiteral("loginButton")));
        },
        [driver] { return driver->setupMenu() && driver->setupMenu()->window()->isVisible(); });
    // The account pane has asked the service for the account.
    driver->step([] {}, [driver] { return driver->demo.service.receivedPaths().size() >= 2; });
}

void selectTab(Driver *driver, int index) {
    driver->step(
        [driver, index] {
            QTabBar *tabBar = driver->setupMenu()->tabView()->tabBar();
            QTest::mouseClick(tabBar, Qt::LeftButton, {}, tabBar->tabRect(index).center());
        },
        [driver, index] { return driver->setupMenu()->tabView()->currentIndex() == index; });
}

// Power status on the Utilities tab: the hub's answer comes as an alert.
void askHubForPowerStatus(Driver *driver) {
    selectTab(driver, 3);
    driver->step([driver] { AppTestSupport::click(buttonOnTab(driver, QStringLiteral("Power status"))); },
                 [driver] { return !driver->dialogs.alerts.isEmpty(); });
}

QProgressDialog *visibleProgress() {
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *progress = qobject_cast<QProgressDialog *>(window); progress && progress->isVisible())
            return progress;
    }
    return nullptr;
}

void chooseAndSendFirmware(Driver *driver, const QString &path) {
    selectTab(driver, 3);
    driver->step(
        [driver, path] {
            driver->dialogs.answerNextQuestion(false); // the screen does not show "PC Connected...": no check
            driver->dialogs.chooseNextFile(path);
            driver->dialogs.answerNextQuestion(true);
            AppTestSupport::click(buttonOnTab(driver, QStringLiteral("Update firmware")));
        },
        [driver] { return driver->setupMenu()->utilitiesPane()->isUploadingFirmware(); });
}

void updateFirmware(Driver *driver, int records, const QTemporaryDir &folder) {
    const QString path = folder.filePath(QStringLiteral("grillora.hex"));
    FirmwareImage::writeTo(path, FirmwareImage::ofRecords(records));
    chooseAndSendFirmware(driver, path);
}

// After a restart on a hub left in its bootloader: the Utilities tab shows the unfinished update, and
// Finish update sends the file again; every alert is told once the version has been read back.
void finishUpdate(Driver *driver) {
    selectTab(driver, 3);
    driver->step([] {},
                 [driver] {
                     QWidget *finish = NamedControls::named<QPushButton>(
                         driver->setupMenu()->tabView()->currentWidget(), QStringLiteral("Finish update"));
                     return finish && finish->isVisible();
                 });
    driver->step([driver] {
        say(QStringLiteral("notice shown"));
        AppTestSupport::click(buttonOnTab(driver, QStringLiteral("Finish update")));
    });
    // "Finished Updating Firmware", then the version read back or the hub's silence.
    driver->step([] {}, [driver] { return driver->dialogs.alerts.size() >= 2; });
    driver->step([] {}, [driver] { return !driver->setupMenu()->utilitiesPane()->isUpdatingFirmware(); });
    driver->step([] {}, [driver] { return !driver->setupMenu()->tabsAreLocked(); });
    driver->step([driver] {
        for (const ScriptedDialogs::Alert &alert : std::as_const(driver->dialogs.alerts))
            say(QStringLiteral("alert: %1 | %2").arg(alert.title, alert.message));
        say(QStringLiteral("finished"));
    });
}

void driveInto(Driver *driver, const QString &state, const QTemporaryDir &folder) {
    if (state == QLatin1String("login"))
        return;
    logIn(driver);
    if (state == QLatin1String("logged-in"))
        return;
    if (state == QLatin1String("every-tab")) {
        for (int tab : {1, 2, 3, 0, 3})
            selectTab(driver, tab);
        // The device chosen again in the status bar: the pane on screen sets its link up again.
        driver->step(
            [driver] { HubDeviceChoice::shared().choose(driver->demo.hub.devicePaths().constFirst()); });
        return;
    }
    if (state == QLatin1String("hub-answered")) {
        askHubForPowerStatus(driver);
        return;
    }
    if (state == QLatin1String("hub-request-out")) {
        // The hub says nothing: the request is out, the pane waits for it.
        driver->step([driver] { driver->demo.hub.simulated().faults().silent = true; });
        selectTab(driver, 3);
        driver->step(
            [driver] { AppTestSupport::click(buttonOnTab(driver, QStringLiteral("Power status"))); },
            [driver] { return driver->setupMenu()->utilitiesPane()->deviceLink().hasRequestsOutstanding(); });
        return;
    }
    if (state == QLatin1String("alert-up")) {
        // The next alert stays up, in its own nested event loop, until the program ends.
        driver->step([driver] {
            driver->dialogs.whileAlertIsShown([](const ScriptedDialogs::Alert &) {
                QTimer::singleShot(0, [] { say(QStringLiteral("alert up")); });
                QEventLoop alert;
                alert.exec();
            });
        });
        askHubForPowerStatus(driver);
        return;
    }
    if (state == QLatin1String("service-request-out")) {
        // The account pane made again asks the service, which answers only after a minute.
        driver->step([driver] {
            driver->demo.service.misbehave(StandinAccountService::Misbehaviour::AnswerLate);
            driver->demo.service.setAnswerDelay(std::chrono::minutes(1));
        });
        selectTab(driver, 1);
        driver->step(
            [driver] {
                QTabBar *tabBar = driver->setupMenu()->tabView()->tabBar();
                QTest::mouseClick(tabBar, Qt::LeftButton, {}, tabBar->tabRect(0).center());
            },
            [driver] { return driver->demo.service.receivedPaths().size() >= 2; });
        return;
    }
    if (state == QLatin1String("after-update")) {
        updateFirmware(driver, 3, folder);
        driver->step([] {}, [driver] { return !driver->setupMenu()->utilitiesPane()->isUpdatingFirmware(); });
        driver->step([] {}, [driver] { return !driver->setupMenu()->tabsAreLocked(); });
        return;
    }
    if (state == QLatin1String("during-upload")) {
        updateFirmware(driver, 400, folder);
        // Quitting asks; the answer is "quit anyway", and the question is told.
        driver->step([driver] {
            driver->dialogs.whileQuestionIsAsked([](const ScriptedDialogs::Alert &question) {
                say(QStringLiteral("asked: ") + question.title);
            });
            driver->dialogs.answerNextQuestion(true);
        });
        return;
    }
    if (state == QLatin1String("reading-firmware")) {
        // A file of about 15 MiB without its end record, read under its progress when the program is asked
        // to end; the child tells whether the reading ended before its check could ask to send it anyway.
        const QString path = folder.filePath(QStringLiteral("grillora.hex"));
        FirmwareImage::writeTo(path, FirmwareImage::ofRecords(360000).chopped(12));
        selectTab(driver, 3);
        driver->step(
            [driver, path] {
                driver->dialogs.answerNextQuestion(false);
                driver->dialogs.answerNextQuestion(true);
                driver->dialogs.chooseNextFile(path);
                AppTestSupport::click(buttonOnTab(driver, QStringLiteral("Update firmware")));
                say(driver->dialogs.questions.size() == 2 ? QStringLiteral("reading cancelled")
                                                          : QStringLiteral("reading checked"));
            },
            [] { return visibleProgress() != nullptr; });
        return;
    }
    if (state == QLatin1String("upload-to-cut")) {
        // The file and the hub are the test's: the hub outlives this process.
        chooseAndSendFirmware(driver, qEnvironmentVariable("GRILLORA_TEST_FIRMWARE"));
        return;
    }
    if (state == QLatin1String("finish-update")) {
        finishUpdate(driver);
        return;
    }
    say(QStringLiteral("unknown state: ") + state);
}
} // namespace

int main(int argc, char *argv[]) {
    const QString state = qEnvironmentVariable("GRILLORA_TEST_STATE");
    QTemporaryDir folder;
    return runDemo(argc, argv, [&state, &folder](const DemoRunning &demo) {
        // It goes with the application, before the QApplication.
        auto *driver = new Driver(demo);
        driver->setParent(&demo.application);
        driveInto(driver, state, folder);
        driver->start();
    });
}
