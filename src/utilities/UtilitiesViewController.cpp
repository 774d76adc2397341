#include "UtilitiesViewController.h"

#include "ui_UtilitiesViewController.h"

#include <QWidget>

std::shared_ptr<UtilitiesViewController> UtilitiesViewController::create() {
    return std::make_shared<UtilitiesViewController>();
}

UtilitiesViewController::UtilitiesViewController()
    : ui(std::make_unique<Ui::UtilitiesViewController>())
    , paneView(new QWidget) {
    ui->setupUi(paneView);
}

UtilitiesViewController::~UtilitiesViewController() {
    delete paneView.data();
}

QWidget *UtilitiesViewController::view() const {
    return paneView;
}
