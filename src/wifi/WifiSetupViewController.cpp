#include "WifiSetupViewController.h"

#include "AnswerDecoding.h"
#include "DeviceCommand.h"
#include "DeviceCommandSenders.h"
#include "Dialogs.h"
#include "HubLineCheck.h"
#include "HubSettingRules.h"
#include "NetworkList.h"
#include "SecurityTypes.h"
#include "WifiScan.h"
#include "WifiSettingsChecks.h"
#include "ui_WifiSetupViewController.h"

#include <QWidget>
#include <algorithm>
#include <utility>

WifiSetupViewController::WifiSetupViewController()
    : DevicePane(&Ui::WifiSetupViewController::loginProgressIndicator) {
    onPress(ui->useNetworkButton, &WifiSetupViewController::buttonScanSSID);
    onHubPress(ui->saveSSIDButton, &WifiSetupViewController::saveSSIDButton);
    onHubPress(ui->savePasswordButton, &WifiSetupViewController::savePasswordButton);
    onHubPress(ui->saveSecurityTypeButton, &WifiSetupViewController::saveSecurityTypeButton);
    onHubPress(ui->saveKeyButton, &WifiSetupViewController::buttonSaveKey);
    onHubPress(ui->checkSSIDButton, &WifiSetupViewController::buttonCheckSSID);
    onHubPress(ui->checkPasswordButton, &WifiSetupViewController::buttonCheckPassword);
    onHubPress(ui->checkConnectionButton, &WifiSetupViewController::buttonCheckNetworkConnection);
    onHubPress(ui->resetDeviceButton, &WifiSetupViewController::buttonResetDevice);
    pressOnReturn(ui->SSID, ui->saveSSIDButton);
    pressOnReturn(ui->password, ui->savePasswordButton);
    pressOnReturn(ui->wepKeyField, ui->saveKeyButton);
    // Only the user's choice counts, not the filling of the list.
    entry.on(ui->securityTypeButton, &QComboBox::activated, this, [this] {
        securityTypeChosenByUser = true;
        securityTypeButton();
    });
    entry.on(&networkScan, &WifiScan::finished, this,
             [this](const ScanResult &scan) { fillNetworkList(scan); });
}

WifiSetupViewController::~WifiSetupViewController() = default;

void WifiSetupViewController::awakeFromNib() {
    setUpLink();
    loadSecurityTypeOptionsButton();
    networkScan.start();
}

// Without a result the list, the network name and the WEP controls stay as the form made them; only the
// placeholder says why the list is empty. The first (strongest) network goes into the name field with
// its security type, unless the user has already typed a name or chosen a type while the scan ran.
void WifiSetupViewController::fillNetworkList(const ScanResult &scan) {
    scannedNetworks = scan.accessPoints;
    ui->wifiSSIDButton->setPlaceholderText(NetworkList::placeholderFor(scan.outcome));
    if (scan.outcome != ScanOutcome::Found)
        return;
    listedNetworks = NetworkList::entriesOf(scannedNetworks);
    ui->wifiSSIDButton->clear();
    for (const NetworkEntry &entry : std::as_const(listedNetworks))
        ui->wifiSSIDButton->addItem(NetworkList::titleOf(entry), entry.name);
    updateUIForSecurityKey(chosenSecurityKey);
    if (listedNetworks.isEmpty())
        return;
    ui->wifiSSIDButton->setCurrentIndex(0);
    if (ui->SSID->isModified() || securityTypeChosenByUser)
        return;
    ui->SSID->setText(listedNetworks.constFirst().name);
    preselectSecurityType(0);
}

void WifiSetupViewController::preselectSecurityType(int networkIndex) {
    if (networkIndex < 0 || networkIndex >= listedNetworks.size())
        return;
    const QString &type = listedNetworks.at(networkIndex).security.hubType;
    const int typeIndex = type.isEmpty() ? 0 : ui->securityTypeButton->findData(type);
    ui->securityTypeButton->setCurrentIndex(std::max(typeIndex, 0));
    securityTypeButton();
}

void WifiSetupViewController::loadSecurityTypeOptionsButton() {
    ui->securityTypeButton->clear();
    // Listed as the user reads them; the hub's types are told apart by their names, kept as the items' data.
    for (const QString &title : SecurityTypes::securityTypeTitles())
        ui->securityTypeButton->addItem(SecurityTypes::shownTitle(title), title);
    ui->securityTypeButton->setCurrentIndex(0);
}

void WifiSetupViewController::securityTypeButton() {
    chosenSecurityKey = SecurityTypes::codeOf(ui->securityTypeButton->currentData().toString());
    updateUIForSecurityKey(chosenSecurityKey);
}

void WifiSetupViewController::updateUIForSecurityKey(std::optional<int> securityKey) {
    const bool wep = SecurityTypes::takesWEPKey(securityKey);
    ui->wepKeyField->setEnabled(wep);
    ui->saveKeyButton->setEnabled(wep);
    ui->password->setEnabled(!wep);
    ui->savePasswordButton->setEnabled(!wep);
}

// The plain name goes into the field (the list's titles add strength and security), and the network's
// security type is chosen with it.
void WifiSetupViewController::buttonScanSSID(QObject * /*sender*/) {
    ui->SSID->setText(ui->wifiSSIDButton->currentData().toString());
    preselectSecurityType(ui->wifiSSIDButton->currentIndex());
}

void WifiSetupViewController::saveSSIDButton(QObject *sender) {
    const QString ssid = ui->SSID->text();
    if (!passesCheck(HubSettingRules::ssidRefusal(ssid), sender))
        return;
    currentQuery = DeviceCommand::sendSSID(link, ssid);
}

void WifiSetupViewController::savePasswordButton(QObject *sender) {
    const QString networkPassword = ui->password->text();
    if (!passesCheck(WifiSettingsChecks::passwordRefusal(networkPassword), sender))
        return;
    currentQuery = DeviceCommand::sendNetworkPassword(link, networkPassword);
}

void WifiSetupViewController::saveSecurityTypeButton(QObject *sender) {
    if (!passesCheck(
            WifiSettingsChecks::securityTypeRefusal(ui->securityTypeButton->currentData().toString()),
            sender))
        return;
    currentQuery = DeviceCommand::sendSecurityType(link, chosenSecurityKey.value_or(0));
}

void WifiSetupViewController::buttonSaveKey(QObject *sender) {
    const QString key = ui->wepKeyField->text();
    if (!passesCheck(WifiSettingsChecks::wepKeyRefusal(key), sender))
        return;
    currentQuery = DeviceCommand::sendWEPKey(link, key);
}

void WifiSetupViewController::buttonCheckSSID(QObject *sender) {
    askHub(sender, DeviceCommand::queryStoredSSID);
}

void WifiSetupViewController::buttonCheckPassword(QObject *sender) {
    askHub(sender, DeviceCommand::queryStoredNetworkPassword);
}

void WifiSetupViewController::buttonCheckNetworkConnection(QObject *sender) {
    askHub(sender, DeviceCommand::checkNetworkConnection);
}

// The hub restarts without answering: the alert comes at once.
void WifiSetupViewController::buttonResetDevice(QObject *sender) {
    displayAndStartProgressIndicator(sender);
    DeviceCommand::resetHub(link);
    busy.stopAfterAlert(tr("Finished Resetting Device"), tr("Success"));
}

// The alert's title is the hub's answer exactly as it came, line ends included.
void WifiSetupViewController::didReceiveReply(const QByteArray &reply) {
    lastReply = AnswerDecoding::replyText(currentQuery, reply);
    busy.stop();
    showAlert(lastReply, tr("Success"));
}

void WifiSetupViewController::requestDidTimeOut() {
    busy.stopAfterError(tr("Please try again"));
}

// The link lets go of the port itself. No answer can come any more: a wait ends with the status bar's
// reason, on the still dimmed pane.
void WifiSetupViewController::deviceWasRemoved() {
    if (!busy.isBusy())
        return;
    HubLineCheck::showNotReachable(link);
    busy.stop();
}
