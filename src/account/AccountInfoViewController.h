#pragma once

#include "AccountFields.h"
#include "PaneForm.h"

#include <QJsonDocument>
#include <QObject>
#include <memory>

class QLineEdit;
class QWidget;

namespace Ui {
class AccountInfoViewController;
}

// The Account Information pane of the setup window: the account's details, loaded from the service for a
// logged-in user and empty for a new account, checked and saved. Its mode is the login state's flag: "1"
// loads the account at start; a save reads the flag when it is sent.
//
// The setup window makes a new pane with create() every time its tab is selected and holds it through a
// shared pointer; a request the pane has out keeps it alive after its tab has moved on, and its reply is
// then handled on that pane as usual.
class AccountInfoViewController : public QObject,
                                  public std::enable_shared_from_this<AccountInfoViewController> {
    Q_OBJECT

public:
    // A new pane with its view loaded from its form, started up for the current login state.
    static std::shared_ptr<AccountInfoViewController> create();

    // Only loads the form; create() also starts the pane up (awakeFromNib), which needs the shared pointer.
    AccountInfoViewController();
    ~AccountInfoViewController() override;

    // The pane's view, which the setup window puts into its tab. The pane owns it and deletes it with
    // itself; it is null only if something else deleted it first.
    QWidget *view() const;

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

    PaneForm<Ui::AccountInfoViewController> ui;
};
