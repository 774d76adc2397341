/*
 * Drives a complete GrilloraApplication inside the test process and checks its name, icons,
 * accessible names and the ways a run can end. A test first sets up ScriptedDialogs, then builds
 * and starts the application, and reaches the setup window by pressing the register button and
 * accepting the agreement. Tests about ending a run go through runEventLoop, which plays the steps
 * inside a real event loop and returns its exit code. That code is 0 for an ordinary end, so a run
 * that nothing ended shows up as a different number.
 */
#include "AppTestSupport.h"
#include "EULAWindowViewController.h"
#include "GrilloraApplication.h"
#include "LoginViewController.h"
#include "MainWindow.h"
#include "ScriptedDialogs.h"
#include "SetupMenuViewController.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <functional>

using namespace AppTestSupport;

namespace {
// Differs from the 0 that an ordinary quit returns, so a run stopped by the guard fails the
// comparison with 0 instead of passing as a normal end.
constexpr int exitCodeOfGuard = 99;

// Runs the application's event loop with the steps, as the process does; the exit code, or
// exitCodeOfGuard when nothing ended the loop in time.
int runEventLoop(const std::function<void()> &steps) {
    // A local timer, so it is destroyed on return and cannot fire into the loop of a later test.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(exitCodeOfGuard); });
    guard.start(30000);
    // Queued with no delay, so the steps run once exec() has started the loop. Called directly
    // before exec(), a quit in the steps would find no loop to end.
    QTimer::singleShot(0, steps);
    return QApplication::exec();
}

// Goes from the login window to the setup window by clicks. The agreement window is fetched after
// the first click, because that click is what shows it. The result is whatever setup menu the
// login controller holds right after Accept; there is no waiting here.
SetupMenuViewController *acceptAgreement(GrilloraApplication &application) {
    LoginViewController *login = application.loginViewController();
    click(application.mainWindow()->findChild<QPushButton *>(QStringLiteral("registerGrilloraButton")));
    QDialog *agreement = login->eulaWindow()->window();
    click(agreement->findChild<QPushButton *>(QStringLiteral("buttonAccept")));
    return login->setupMenuViewController();
}

// The casts accept subclasses too, so a QPushButton counts through QAbstractButton and a QSpinBox
// through QAbstractSpinBox. Labels and plain containers match none of them and are left out of the
// check.
bool isControl(const QWidget *widget) {
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QLineEdit *>(widget) ||
           qobject_cast<const QComboBox *>(widget) || qobject_cast<const QTabWidget *>(widget) ||
           qobject_cast<const QPlainTextEdit *>(widget) || qobject_cast<const QTextEdit *>(widget) ||
           qobject_cast<const QProgressBar *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget) ||
           qobject_cast<const QAbstractSlider *>(widget);
}

// The controls of a window that come from its form (Qt's own inner widgets have no name or a "qt_" one).
QStringList controlsWithoutAccessibleName(const QWidget *window) {
    // Collects object names rather than a count, so a failed comparison with an empty list prints
    // which controls lack a name.
    QStringList unnamed;
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (const QWidget *widget : widgets) {
        const QString name = widget->objectName();
        if (name.isEmpty() || name.startsWith(QStringLiteral("qt_")) || !isControl(widget))
            continue;
        if (widget->accessibleName().isEmpty())
            unnamed.append(name);
    }
    return unnamed;
}
} // namespace

class ApplicationWindowsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void nameAndIcon();
    void everyControlHasAnAccessibleName();
    void launchShowsLoginWindow();
    void quitShortcut_data();
    void quitShortcut();
    void closingSetupWindowEndsRun();
    void closingLoginWindowBeforeLoginEndsRun();
};

void ApplicationWindowsTest::nameAndIcon() {
    ScriptedDialogs dialogs;
    GrilloraApplication application;
    application.start();
    QCOMPARE(QApplication::applicationDisplayName(), QStringLiteral("Grillora Setup"));
    // Set once the login window's first frame is on screen.
    QTRY_VERIFY(!QApplication::windowIcon().isNull());
    // An icon made from a file name can be non-null although its image cannot be loaded, so a
    // pixmap is really produced from it.
    QVERIFY(!QApplication::windowIcon().pixmap(64).isNull());
    QVERIFY(!application.mainWindow()->windowIcon().isNull());
    SetupMenuViewController *setupMenu = acceptAgreement(application);
    QVERIFY(setupMenu);
    QVERIFY(!setupMenu->window()->windowIcon().isNull());
}

void ApplicationWindowsTest::everyControlHasAnAccessibleName() {
    ScriptedDialogs dialogs;
    GrilloraApplication application;
    application.start();
    QCOMPARE(controlsWithoutAccessibleName(application.mainWindow()), QStringList());
    // The agreement is pressed through by hand here, not with acceptAgreement(), because its
    // window has to be checked while it is open, between the two clicks.
    click(application.mainWindow()->findChild<QPushButton *>(QStringLiteral("registerGrilloraButton")));
    QCOMPARE(controlsWithoutAccessibleName(application.loginViewController()->eulaWindow()->window()),
             QStringList());
    click(application.loginViewController()->eulaWindow()->window()->findChild<QPushButton *>(
        QStringLiteral("buttonAccept")));
    SetupMenuViewController *setupMenu = application.loginViewController()->setupMenuViewController();
    QVERIFY(setupMenu);
    // Every pane made once.
    for (int index = 1; index < 4; ++index)
        setupMenu->tabView()->setCurrentIndex(index);
    QCOMPARE(controlsWithoutAccessibleName(setupMenu->window()), QStringList());
}

void ApplicationWindowsTest::launchShowsLoginWindow() {
    ScriptedDialogs dialogs;
    GrilloraApplication application;
    application.start();
    // Compares the whole list, so a second visible window would fail the test as much as a missing
    // login window.
    QCOMPARE(visibleWindows(), QList<QWidget *>{application.mainWindow()});
    QVERIFY(application.loginViewController()->view()->isVisible());
    QCOMPARE(application.mainWindow()->centralWidget(), application.loginViewController()->view());
    // Lets work already queued by start() run first; an alert raised by it would otherwise come
    // after the check.
    QCoreApplication::processEvents();
#ifndef Q_OS_MACOS
    QVERIFY(dialogs.alerts.isEmpty());
#endif
}

void ApplicationWindowsTest::quitShortcut_data() {
    QTest::addColumn<bool>("fromSetupWindow");
    QTest::newRow("login window") << false;
    QTest::newRow("setup window") << true;
}

void ApplicationWindowsTest::quitShortcut() {
    QFETCH(bool, fromSetupWindow);
    ScriptedDialogs dialogs;
    GrilloraApplication application;
    application.start();
    // Tells a shortcut that did not work from one that was never pressed. If the window does not
    // become active, the steps return early, the guard ends the loop with 99, and the check of
    // this flag fails first.
    bool pressed = false;
    const int exitCode = runEventLoop([&] {
        QWidget *window = application.mainWindow();
        if (fromSetupWindow)
            window = acceptAgreement(application)->window();
        // A window's shortcuts react only while that window is active, so the key press has to
        // wait for activation.
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            return;
        pressed = true;
        QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
    });
    QVERIFY(pressed);
    QCOMPARE(exitCode, 0);
}

void ApplicationWindowsTest::closingSetupWindowEndsRun() {
#ifdef Q_OS_MACOS
    QSKIP("On macOS the application keeps running without windows");
#else
    ScriptedDialogs dialogs;
    GrilloraApplication application;
    application.start();
    bool setupWindowClosed = false;
    const int exitCode = runEventLoop([&] {
        // The login window closes before the setup window opens; that must not end the run.
        SetupMenuViewController *setupMenu = acceptAgreement(application);
        // The delay lets the loop deal with the closed login window first. If that closing ended
        // the run, exec() would return with code 0 all the same, but setupWindowClosed would still
        // be false. With setupMenu as context, the timer is dropped if the controller is destroyed
        // earlier.
        QTimer::singleShot(300, setupMenu, [&setupWindowClosed, setupMenu] {
            setupWindowClosed = true;
            setupMenu->window()->close();
        });
    });
    QVERIFY(setupWindowClosed);
    QCOMPARE(exitCode, 0);
#endif
}

void ApplicationWindowsTest::closingLoginWindowBeforeLoginEndsRun() {
#ifdef Q_OS_MACOS
    QSKIP("On macOS the application keeps running without windows");
#else
    ScriptedDialogs dialogs;
    GrilloraApplication application;
    application.start();
    // The login window is the only one open, so closing it must end the loop by itself; otherwise
    // the guard returns 99.
    const int exitCode = runEventLoop([&] { application.mainWindow()->close(); });
    QCOMPARE(exitCode, 0);
    QVERIFY(!application.loginViewController()->setupMenuViewController());
#endif
}

QTEST_MAIN(ApplicationWindowsTest)
#include "tst_application_windows.moc"
