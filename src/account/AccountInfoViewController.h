#pragma once

#include "AccountFields.h"
#include "PaneController.h"

#include <QJsonDocument>
#include <QObject>

class QLineEdit;

namespace Ui {
class AccountInfoViewController;
}

// The Account Information pane of the setup window: the account's details, loaded from the service for a
// logged-in user and empty for a new account, checked and saved. Its mode is the login state's flag: "1"
// loads the account at start; a save reads the flag when it is sent.
//
// A pane (PaneController.h), made afresh with create() every time its tab is selected; a request the pane has
// out keeps it alive after its tab has moved on, and its reply is then handled on that pane as usual.
class AccountInfoViewController
    : public PaneController<AccountInfoViewController, Ui::AccountInfoViewController> {
    Q_OBJECT

public:
    // Only loads the form; create() also starts the pane up for the current login state (awakeFromNib).
    AccountInfoViewController();
    ~AccountInfoViewController() override;

    void awakeFromNib();
    void requestAccountInfo();
    void updateViewWithAccountInfo(const QJsonDocument &reply);
    // The "ERROR" alert with the text as its message; no text, no alert (PaneAlerts::showError).
    void displayAlertWithString(const QString &text);
    // The typing filter, after each change the user made to a field's text.
    void controlTextDidChange(QLineEdit *field);

    void saveButton(QObject *sender);
    void updateUIWithDictionary(const QJsonDocument &reply);
    void helpButton1(QObject *sender);
    void helpButton2(QObject *sender);
    void helpButton3(QObject *sender);

private:
    QLineEdit *lineEdit(AccountField field) const;
    AccountFields fieldTexts() const;
};
