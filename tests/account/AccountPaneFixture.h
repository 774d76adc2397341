#pragma once

#include "AccountFieldsForTests.h"
#include "AccountInfoViewController.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <memory>

// An Account Information pane on screen, made for the login state of the moment, and its controls as the
// user finds them.
struct AccountPaneFixture {
    std::shared_ptr<AccountInfoViewController> pane = AccountInfoViewController::create();
    QWidget *view = pane->view();

    AccountPaneFixture() { view->show(); }

    QLineEdit *field(AccountField field) const {
        return view->findChild<QLineEdit *>(fieldObjectName(field));
    }
    QPushButton *button(const QString &name) const { return view->findChild<QPushButton *>(name); }
    QPushButton *saveButton() const { return button(QStringLiteral("saveButton")); }
    QLabel *helpLabel() const { return view->findChild<QLabel *>(QStringLiteral("accountInfoHelpLabel")); }

    // Sets the texts as a program would (the typing filter does not run).
    void fill(const AccountFields &fields) const {
        for (const AccountField each : accountFieldsInFormOrder)
            field(each)->setText(fieldText(fields, each));
    }

    AccountFields shown() const {
        AccountFields fields;
        for (const AccountField each : accountFieldsInFormOrder)
            fieldText(fields, each) = field(each)->text();
        return fields;
    }
};
