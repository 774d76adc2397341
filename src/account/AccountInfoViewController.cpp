#include "AccountInfoViewController.h"

#include "ui_AccountInfoViewController.h"

#include <QWidget>

std::shared_ptr<AccountInfoViewController> AccountInfoViewController::create() {
    return std::make_shared<AccountInfoViewController>();
}

AccountInfoViewController::AccountInfoViewController()
    : ui(std::make_unique<Ui::AccountInfoViewController>())
    , paneView(new QWidget) {
    ui->setupUi(paneView);
}

AccountInfoViewController::~AccountInfoViewController() {
    delete paneView.data();
}

QWidget *AccountInfoViewController::view() const {
    return paneView;
}
