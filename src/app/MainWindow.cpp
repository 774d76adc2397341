#include "MainWindow.h"

#include "ui_MainWindow.h"

#include <QCoreApplication>
#include <QMenuBar>

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::MainWindow>()) {
    // The menu bar starts in the window. Whether the desktop shows menus in a global menu bar instead is a
    // blocking D-Bus query that the first frame does not need; useNativeMenuBar() asks it afterwards.
    const bool nativeMenuBarsWereOff = QCoreApplication::testAttribute(Qt::AA_DontUseNativeMenuBar);
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar, true);
    ui->setupUi(this);
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar, nativeMenuBarsWereOff);
    ui->menuBar->setNativeMenuBar(false);
    connect(ui->quitAction, &QAction::triggered, qApp, &QCoreApplication::quit);
}

void MainWindow::useNativeMenuBar() {
    if (!QCoreApplication::testAttribute(Qt::AA_DontUseNativeMenuBar))
        ui->menuBar->setNativeMenuBar(true);
}

MainWindow::~MainWindow() = default;

QAction *MainWindow::quitAction() const {
    return ui->quitAction;
}
