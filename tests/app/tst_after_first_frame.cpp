// What waits for the login window's first frame: it runs once the window has painted, not before, and
// not at all for a window never painted; the login window's menu bar works before and after it.
#include "AfterFirstFrame.h"
#include "GrilloraApplication.h"
#include "MainWindow.h"
#include "ScriptedDialogs.h"

#include <QAction>
#include <QMenuBar>
#include <QTest>
#include <QWidget>

class AfterFirstFrameTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void runsOnceAfterTheFirstPaint();
    void neverRunsForAWindowNeverShown();
    void loginMenuBarBeforeAndAfterTheFirstFrame();
};

void AfterFirstFrameTest::runsOnceAfterTheFirstPaint() {
    QWidget window;
    int runs = 0;
    AfterFirstFrame::run(&window, [&runs] { ++runs; });
    window.show();
    QCOMPARE(runs, 0);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(runs, 1);
    window.update();
    window.repaint();
    QCoreApplication::processEvents();
    QCOMPARE(runs, 1);
}

void AfterFirstFrameTest::neverRunsForAWindowNeverShown() {
    int runs = 0;
    {
        QWidget window;
        AfterFirstFrame::run(&window, [&runs] { ++runs; });
        QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    QCOMPARE(runs, 0);
}

void AfterFirstFrameTest::loginMenuBarBeforeAndAfterTheFirstFrame() {
    ScriptedDialogs dialogs;
    GrilloraApplication application;
    application.start();
    MainWindow *window = application.mainWindow();
    QMenuBar *menuBar = window->menuBar();
    QVERIFY(menuBar->actions().size() >= 1);
    QVERIFY(!menuBar->isNativeMenuBar());
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Qt's offscreen platform has no global menu bar: the menu stays in the window, Quit in it.
    QCoreApplication::processEvents();
    QVERIFY(!menuBar->isNativeMenuBar());
    QVERIFY(menuBar->isVisible());
    QCOMPARE(window->quitAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
}

QTEST_MAIN(AfterFirstFrameTest)
#include "tst_after_first_frame.moc"
