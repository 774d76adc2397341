#pragma once

#include "LoginViewController.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <memory>

// A login window on screen with its login screen, and the screen's controls as the user finds them.
struct LoginWindowFixture {
    QMainWindow window;
    std::shared_ptr<LoginViewController> controller = LoginViewController::create(&window);
    QLineEdit *accountField = window.findChild<QLineEdit *>(QStringLiteral("accountId"));
    QLineEdit *passwordField = window.findChild<QLineEdit *>(QStringLiteral("password"));
    QPushButton *loginButton = window.findChild<QPushButton *>(QStringLiteral("loginButton"));
    QPushButton *registerButton = window.findChild<QPushButton *>(QStringLiteral("registerGrilloraButton"));
    QProgressBar *indicator = window.findChild<QProgressBar *>(QStringLiteral("loginProgressIndicator"));

    LoginWindowFixture() { window.show(); }

    bool hasEveryControl() const {
        return accountField && passwordField && loginButton && registerButton && indicator;
    }

    void type(const QString &account, const QString &password) {
        QTest::keyClicks(accountField, account);
        QTest::keyClicks(passwordField, password);
    }

    // As pasted: a tab or a line break goes into the text instead of moving the focus or pressing Return.
    void paste(const QString &account, const QString &password) {
        accountField->insert(account);
        passwordField->insert(password);
    }

    bool isBusy() const { return indicator->isVisible(); }
};
