#include "WifiSetupViewController.h"

#include "ui_WifiSetupViewController.h"

#include <QWidget>

std::shared_ptr<WifiSetupViewController> WifiSetupViewController::create() {
    return std::make_shared<WifiSetupViewController>();
}

WifiSetupViewController::WifiSetupViewController()
    : ui(std::make_unique<Ui::WifiSetupViewController>())
    , paneView(new QWidget) {
    ui->setupUi(paneView);
}

WifiSetupViewController::~WifiSetupViewController() {
    delete paneView.data();
}

QWidget *WifiSetupViewController::view() const {
    return paneView;
}
