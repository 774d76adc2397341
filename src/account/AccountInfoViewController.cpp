/*
 * Fills the account form from the web service, filters what the user types, and checks and sends a
 * save. awakeFromNib chooses by the login path whether to fetch the details, while saveButton
 * reads the login flag afresh to choose between a new account and a change. Each reply is handled
 * on the pane that asked, in updateViewWithAccountInfo or updateUIWithDictionary. A successful
 * save leaves its outcome in GlobalVariables, where later saves and panes find the account ID and
 * login path.
 */
#include "AccountInfoViewController.h"

#include "AccountReplies.h"
#include "AccountSaveChecks.h"
#include "AccountSaveRequest.h"
#include "AccountTypingFilter.h"
#include "Dialogs.h"
#include "DisallowedCharacters.h"
#include "GlobalVariables.h"
#include "PaneAlerts.h"
#include "SystemLog.h"
#include "WebServiceClient.h"
#include "ui_AccountInfoViewController.h"

#include <QLineEdit>

AccountInfoViewController::AccountInfoViewController() {
    // A scroll area paints its view and what it holds in the window's colour; the fields lie on the pane's.
    ui->fieldsScrollArea->viewport()->setAutoFillBackground(false);
    ui->fieldsArea->setAutoFillBackground(false);
    onPress(ui->saveButton, &AccountInfoViewController::saveButton);
    onPress(ui->helpButton1, &AccountInfoViewController::helpButton1);
    onPress(ui->helpButton2, &AccountInfoViewController::helpButton2);
    onPress(ui->helpButton3, &AccountInfoViewController::helpButton3);
    // findChildren searches all levels below fieldsArea, so a line edit nested in a container also
    // presses Save on Return.
    for (QLineEdit *field : ui->fieldsArea->findChildren<QLineEdit *>())
        pressOnReturn(field, ui->saveButton);
}

AccountInfoViewController::~AccountInfoViewController() = default;

void AccountInfoViewController::awakeFromNib() {
    if (GlobalVariables::loginPath() == GlobalVariables::LoginPath::LoggedIn) {
        requestAccountInfo();
        ui->accountInfoHelpLabel->hide();
    } else {
        ui->accountInfoHelpLabel->show();
    }
    // textEdited comes from the user's edits only (typed, pasted, dropped), never from setText.
    for (const AccountField field : accountFieldsInFormOrder) {
        QLineEdit *edit = lineEdit(field);
        // edit is captured by value, as the loop's local is gone by the time the signal fires.
        entry.on(edit, &QLineEdit::textEdited, this, [this, edit] { controlTextDidChange(edit); });
    }
}

void AccountInfoViewController::requestAccountInfo() {
    // The ID is locked before the request goes out and nothing in this class unlocks it, so it
    // stays locked when the load fails too.
    ui->accountID->setEnabled(false);
    WebServiceClient &client = WebServiceClient::shared();
    const QString url =
        client.serviceURL(WebServiceClient::getAccountsEndpoint, {GlobalVariables::getGlobalAccountID()});
    client.fetchJSON(url, entry.hold(), entry.answering([this](const QJsonDocument &reply) {
        updateViewWithAccountInfo(reply);
    }));
}

void AccountInfoViewController::updateViewWithAccountInfo(const QJsonDocument &reply) {
    const QList<LoadedField> loaded = loadedAccountFields(reply);
    for (const LoadedField &field : loaded) {
        // A field without a value keeps the text it has. A record lacking only the e-mail thus
        // fills the other twelve fields and still ends in the alert below.
        if (field.value)
            lineEdit(field.field)->setText(*field.value);
    }
    if (!fillsEveryField(loaded))
        displayAlertWithString(tr("Could not load your account information. Please try again"));
}

void AccountInfoViewController::displayAlertWithString(const QString &text) {
    PaneAlerts::showError(text);
}

void AccountInfoViewController::controlTextDidChange(QLineEdit *field) {
    if (!hasDisallowedRegistrationCharacters(field->text()))
        return;
    // With "ab/c" and the cursor at 3, just after the slash, this gives "abc" and cursor 2.
    const FilteredText filtered = withoutSlashQuestionMarkHash(field->text(), field->cursorPosition());
    // A "%" alone leaves the text as it is: the field, its cursor and its undo history stay untouched.
    if (filtered.text == field->text())
        return;
    // setText does not emit textEdited, so the filter is not called again; it does move the cursor
    // to the end, hence the next line.
    field->setText(filtered.text);
    field->setCursorPosition(filtered.cursorPosition);
}

void AccountInfoViewController::saveButton(QObject * /*sender*/) {
    if (PaneAlerts::showsNetworkNotReachable())
        return;
    const AccountFields fields = fieldTexts();
    if (const std::optional<QString> message = firstFailedSaveCheck(fields)) {
        displayAlertWithString(*message);
        return;
    }

    // One reading of the flag decides both the account segment and the endpoint, so the two cannot
    // disagree. With "0" the typed ID is sent; with any other flag the stored ID is, whatever the
    // field shows.
    const QString flag = GlobalVariables::getUserIsLoggedIn();
    const QString accountSegment =
        savesNewAccount(flag) ? fields.accountID : GlobalVariables::getGlobalAccountID();
    // Only a new account answered with the "Id" "0" leaves a logged-in pane without an account to change.
    if (accountSegment.isEmpty()) {
        displayAlertWithString(tr("Please log in again to change your account information"));
        return;
    }

    // The URL carries both passwords: it goes nowhere but to the client.
    WebServiceClient &client = WebServiceClient::shared();
    const QString url = client.serviceURL(saveEndpoint(flag), saveSegments(fields, accountSegment));
    client.fetchJSON(url, entry.hold(),
                     entry.answering([this](const QJsonDocument &reply) { updateUIWithDictionary(reply); }));
}

void AccountInfoViewController::updateUIWithDictionary(const QJsonDocument &reply) {
    const SaveReply saved = readSaveReply(reply);
    if (!saved.id) {
        SystemLog::write(QStringLiteral("Exception: ") + saved.fault);
        displayAlertWithString(tr("Failed to Save. Please Try Again"));
        return;
    }
    // Tested before the ID is stored, since "-1" would otherwise become the current account ID.
    if (*saved.id == accountIDTakenId) {
        displayAlertWithString(tr("This Account ID already exists. Please enter another Account ID"));
        return;
    }
    // An "Id" of "42" becomes the current account ID; "0" keeps the one already stored.
    if (*saved.id != unchangedAccountId)
        GlobalVariables::setGlobalAccountID(*saved.id);
    showAlert(tr("Success!"), tr("Account Information Saved Successfully. Proceed to Register Grillora"));
    ui->accountInfoHelpLabel->hide();
    ui->accountID->setEnabled(false);
    // A pane made after this takes the logged-in branch of awakeFromNib and loads the account.
    GlobalVariables::setLoginPath(GlobalVariables::LoginPath::LoggedIn);
}

void AccountInfoViewController::helpButton1(QObject * /*sender*/) {
    showAlert(tr("Help"),
              tr("The account ID is created by the user. It must be letters and/or numbers with no "
                 "spaces."));
}

void AccountInfoViewController::helpButton2(QObject * /*sender*/) {
    showAlert(tr("Help"), tr("Password must be greater than 5 characters."));
}

void AccountInfoViewController::helpButton3(QObject * /*sender*/) {
    showAlert(tr("Help"), tr("Guest password must be greater than 5 characters."));
}

// The switch has no default, so a compiler can warn when a new field lacks a case. Callers use the
// result without a null check, so every enumerator needs one.
QLineEdit *AccountInfoViewController::lineEdit(AccountField field) const {
    switch (field) {
    case AccountField::accountID:
        return ui->accountID;
    case AccountField::password:
        return ui->password;
    case AccountField::confirmPassword:
        return ui->confirmPassword;
    case AccountField::guestPassword:
        return ui->guestPassword;
    case AccountField::confirmGuestPassword:
        return ui->confirmGuestPassword;
    case AccountField::email:
        return ui->email;
    case AccountField::name:
        return ui->name;
    case AccountField::address:
        return ui->address;
    case AccountField::address2:
        return ui->address2;
    case AccountField::cityName:
        return ui->cityName;
    case AccountField::stateName:
        return ui->stateName;
    case AccountField::countryName:
        return ui->countryName;
    case AccountField::zipCode:
        return ui->zipCode;
    }
    return nullptr;
}

// The values are matched to AccountFields by position, and all are QString, so a swapped pair
// would still compile. Keep this order equal to the struct's.
AccountFields AccountInfoViewController::fieldTexts() const {
    return {ui->accountID->text(),
            ui->password->text(),
            ui->confirmPassword->text(),
            ui->guestPassword->text(),
            ui->confirmGuestPassword->text(),
            ui->email->text(),
            ui->name->text(),
            ui->address->text(),
            ui->address2->text(),
            ui->cityName->text(),
            ui->stateName->text(),
            ui->countryName->text(),
            ui->zipCode->text()};
}
