/*
 * Takes a hub from MAC address query to registration. Loading the pane sends the query, and the
 * reply is kept in macAddress. A save later joins that address with the typed name and the account
 * ID from GlobalVariables, and sends them to the account service. The service's answer comes back
 * through updateUIWithDictionary and ends in a success or an error alert.
 */
#include "RegisterGrilloraViewController.h"

#include "AnswerDecoding.h"
#include "DeviceCommandSenders.h"
#include "DevicePathPattern.h"
#include "Dialogs.h"
#include "GlobalVariables.h"
#include "HubDeviceChoice.h"
#include "HubLineCheck.h"
#include "PaneAlerts.h"
#include "RegistrationRules.h"
#include "SystemLog.h"
#include "WebServiceClient.h"
#include "ui_RegisterGrilloraViewController.h"

RegisterGrilloraViewController::RegisterGrilloraViewController() {
    onPress(ui->saveButton, &RegisterGrilloraViewController::saveButton);
    pressOnReturn(ui->grilloraName, ui->saveButton);
}

RegisterGrilloraViewController::~RegisterGrilloraViewController() = default;

void RegisterGrilloraViewController::awakeFromNib() {
    setUpLink();
    queryForMacAddress();
}

// Only the hub's adapter is asked, or the device the user chose as the hub.
void RegisterGrilloraViewController::queryForMacAddress() {
    const QString path = link.path();
    // The empty path is turned away first, because it would equal an empty user choice.
    if (path.isEmpty() || !(path.contains(hubAdapterPathPattern, Qt::CaseSensitive) ||
                            path == HubDeviceChoice::shared().userChoice()))
        return;
    currentQuery = DeviceCommand::queryMacAddress(link);
}

void RegisterGrilloraViewController::didReceiveReply(const QByteArray &reply) {
    // A reply that is not UTF-8 leaves this null, which a save treats as a missing address.
    macAddress = AnswerDecoding::decodeUtf8(reply);
}

void RegisterGrilloraViewController::requestDidTimeOut() {
    // Nothing is shown here; macAddress stays as it was, and a save reports the missing address.
    SystemLog::write(macAddressErrorLogLine);
}

bool RegisterGrilloraViewController::isNetworkConnectionNotReachable() {
    return WebServiceClient::isNetworkConnectionNotReachable();
}

void RegisterGrilloraViewController::saveButton(QObject * /*sender*/) {
    if (PaneAlerts::showsNetworkNotReachable())
        return;
    registerGrillora();
}

// The name is checked first, then the account and the MAC address.
void RegisterGrilloraViewController::registerGrillora() {
    const QString accountID = GlobalVariables::getGlobalAccountID();
    const QString name = ui->grilloraName->text();
    const QString refusal = RegistrationRules::saveRefusal(name, accountID, macAddress);
    // No MAC address because the hub's port is not open: the reason instead.
    if (refusal == RegistrationRules::macAddressMissingMessage && HubLineCheck::showsNotOpen(link))
        return;
    // Tested for null, not for empty, because a null string is what saveRefusal gives when the hub
    // may be registered.
    if (!refusal.isNull()) {
        displayErrorAlertWithString(refusal);
        return;
    }
    WebServiceClient &client = WebServiceClient::shared();
    const QString url =
        client.serviceURL(WebServiceClient::insertAccountGrillorasEndpoint,
                          RegistrationRules::registrationSegments(accountID, macAddress, name));
    // The hold keeps the pane alive until the answer, so the captured this is still valid after
    // the user has changed tabs.
    client.fetchJSON(url, entry.hold(),
                     entry.answering([this](const QJsonDocument &reply) { updateUIWithDictionary(reply); }));
}

void RegisterGrilloraViewController::updateUIWithDictionary(const QJsonDocument &reply) {
    // Only a null document counts as a failure; the contents of any other reply are not looked at.
    if (reply.isNull()) {
        displayErrorAlertWithString(tr("Failed to Register your device. Please try again"));
        return;
    }
    displaySuccessAlertWithString(tr("Device Successfully Registered. Proceed to WiFi Setup."));
}

void RegisterGrilloraViewController::displaySuccessAlertWithString(const QString &text) {
    PaneAlerts::showSuccess(text);
}

void RegisterGrilloraViewController::displayErrorAlertWithString(const QString &text) {
    PaneAlerts::showError(text);
}
