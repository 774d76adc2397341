#include "MainWindow.h"

#include "ui_MainWindow.h"

#include <QCoreApplication>

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::MainWindow>()) {
    ui->setupUi(this);
    connect(ui->quitAction, &QAction::triggered, qApp, &QCoreApplication::quit);
}

MainWindow::~MainWindow() = default;

QAction *MainWindow::quitAction() const {
    return ui->quitAction;
}
