#include "RegisterGrilloraViewController.h"

#include "ui_RegisterGrilloraViewController.h"

#include <QWidget>

std::shared_ptr<RegisterGrilloraViewController> RegisterGrilloraViewController::create() {
    return std::make_shared<RegisterGrilloraViewController>();
}

RegisterGrilloraViewController::RegisterGrilloraViewController()
    : ui(std::make_unique<Ui::RegisterGrilloraViewController>())
    , paneView(new QWidget) {
    ui->setupUi(paneView);
}

RegisterGrilloraViewController::~RegisterGrilloraViewController() {
    delete paneView.data();
}

QWidget *RegisterGrilloraViewController::view() const {
    return paneView;
}
