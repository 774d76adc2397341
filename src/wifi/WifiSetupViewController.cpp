#include "WifiSetupViewController.h"

#include "AnswerDecoding.h"
#include "DeviceCommand.h"
#include "DeviceCommandSenders.h"
#include "Dialogs.h"
#include "NetworkList.h"
#include "SecurityTypes.h"
#include "WifiScan.h"
#include "WifiSettingsChecks.h"
#include "ui_WifiSetupViewController.h"

#include <QWidget>

namespace {
// The pane's view, made from its form.
QWidget *loadedPane(Ui::WifiSetupViewController &ui) {
    auto *pane = new QWidget;
    ui.setupUi(pane);
    return pane;
}
} // namespace

std::shared_ptr<WifiSetupViewController> WifiSetupViewController::create() {
    return std::make_shared<WifiSetupViewController>();
}

WifiSetupViewController::WifiSetupViewController()
    : ui(std::make_unique<Ui::WifiSetupViewController>())
    , paneView(loadedPane(*ui))
    , busyDisplay(paneView, ui->loginProgressIndicator)
    , link(*this) {
    const auto onClick = [this](QPushButton *button, void (WifiSetupViewController::*action)(QObject *)) {
        connect(button, &QPushButton::clicked, this, [this, button, action] { (this->*action)(button); });
    };
    onClick(ui->useNetworkButton, &WifiSetupViewController::buttonScanSSID);
    onClick(ui->saveSSIDButton, &WifiSetupViewController::saveSSIDButton);
    onClick(ui->savePasswordButton, &WifiSetupViewController::savePasswordButton);
    onClick(ui->saveSecurityTypeButton, &WifiSetupViewController::saveSecurityTypeButton);
    onClick(ui->saveKeyButton, &WifiSetupViewController::buttonSaveKey);
    onClick(ui->checkSSIDButton, &WifiSetupViewController::buttonCheckSSID);
    onClick(ui->checkPasswordButton, &WifiSetupViewController::buttonCheckPassword);
    onClick(ui->checkConnectionButton, &WifiSetupViewController::buttonCheckNetworkConnection);
    onClick(ui->resetDeviceButton, &WifiSetupViewController::buttonResetDevice);
    // Only the user's choice counts, not the filling of the list.
    connect(ui->securityTypeButton, &QComboBox::activated, this, [this] { securityTypeButton(); });
    awakeFromNib();
}

WifiSetupViewController::~WifiSetupViewController() {
    delete paneView.data();
}

QWidget *WifiSetupViewController::view() const {
    return paneView;
}

void WifiSetupViewController::awakeFromNib() {
    link.initializeSerialPortForCommunication();
    loadSecurityTypeOptionsButton();
    fillNetworkList();
}

// Without a result the list, the network name and the WEP controls stay as the form made them.
void WifiSetupViewController::fillNetworkList() {
    const std::optional<QStringList> scan = WifiScan::networkNames();
    scannedNetworks = scan.value_or(QStringList());
    if (!scan)
        return;
    ui->wifiSSIDButton->clear();
    ui->wifiSSIDButton->addItems(oneEntryPerTitle(scannedNetworks));
    ui->wepKeyField->setEnabled(false);
    ui->saveKeyButton->setEnabled(false);
    if (scannedNetworks.isEmpty())
        return;
    const QString firstName = scannedNetworks.constFirst();
    ui->wifiSSIDButton->setCurrentIndex(ui->wifiSSIDButton->findText(firstName, Qt::MatchExactly));
    ui->SSID->setText(firstName);
}

void WifiSetupViewController::loadSecurityTypeOptionsButton() {
    ui->securityTypeButton->clear();
    ui->securityTypeButton->addItems(SecurityTypes::securityTypeTitles());
    ui->securityTypeButton->setCurrentIndex(0);
}

void WifiSetupViewController::securityTypeButton() {
    chosenSecurityKey = SecurityTypes::codeOf(ui->securityTypeButton->currentText());
    updateUIForSecurityKey(chosenSecurityKey);
}

void WifiSetupViewController::updateUIForSecurityKey(std::optional<int> securityKey) {
    const bool wep = SecurityTypes::takesWEPKey(securityKey);
    ui->wepKeyField->setEnabled(wep);
    ui->saveKeyButton->setEnabled(wep);
    ui->password->setEnabled(!wep);
    ui->savePasswordButton->setEnabled(!wep);
}

void WifiSetupViewController::buttonScanSSID(QObject * /*sender*/) {
    ui->SSID->setText(ui->wifiSSIDButton->currentText());
}

bool WifiSetupViewController::passesCheck(const QString &refusal, QObject *sender) {
    if (!refusal.isNull()) {
        displayAlertWithMessage(refusal);
        return false;
    }
    displayAndStartProgressIndicator(sender);
    return true;
}

void WifiSetupViewController::saveSSIDButton(QObject *sender) {
    const QString ssid = ui->SSID->text();
    if (!passesCheck(WifiSettingsChecks::ssidRefusal(ssid), sender))
        return;
    DeviceCommand::sendSSID(link, currentQuery, ssid);
}

void WifiSetupViewController::savePasswordButton(QObject *sender) {
    const QString networkPassword = ui->password->text();
    if (!passesCheck(WifiSettingsChecks::passwordRefusal(networkPassword), sender))
        return;
    DeviceCommand::sendNetworkPassword(link, currentQuery, networkPassword);
}

void WifiSetupViewController::saveSecurityTypeButton(QObject *sender) {
    if (!passesCheck(WifiSettingsChecks::securityTypeRefusal(ui->securityTypeButton->currentText()), sender))
        return;
    DeviceCommand::sendSecurityType(link, currentQuery, chosenSecurityKey.value_or(0));
}

void WifiSetupViewController::buttonSaveKey(QObject *sender) {
    const QString key = ui->wepKeyField->text();
    if (!passesCheck(WifiSettingsChecks::wepKeyRefusal(key), sender))
        return;
    DeviceCommand::sendWEPKey(link, currentQuery, key);
}

void WifiSetupViewController::buttonCheckSSID(QObject *sender) {
    displayAndStartProgressIndicator(sender);
    DeviceCommand::queryStoredSSID(link, currentQuery);
}

void WifiSetupViewController::buttonCheckPassword(QObject *sender) {
    displayAndStartProgressIndicator(sender);
    DeviceCommand::queryStoredNetworkPassword(link, currentQuery);
}

void WifiSetupViewController::buttonCheckNetworkConnection(QObject *sender) {
    displayAndStartProgressIndicator(sender);
    DeviceCommand::checkNetworkConnection(link, currentQuery);
}

// The hub restarts without answering: the alert comes at once.
void WifiSetupViewController::buttonResetDevice(QObject *sender) {
    displayAndStartProgressIndicator(sender);
    DeviceCommand::resetHub(link);
    showAlert(QStringLiteral("Finished Resetting Device"), QStringLiteral("Success"));
    hideAndStopProgressIndicator(sender);
}

// The alert's title is the hub's answer exactly as it came, line ends included.
void WifiSetupViewController::didReceiveReply(const QByteArray &reply) {
    lastReply = AnswerDecoding::decodeUtf8(reply);
    if (currentQuery == DeviceCommand::queryText(DeviceCommand::getSSID))
        lastReply = DeviceCommand::replaceDollarSignWithSpaces(lastReply);
    hideAndStopProgressIndicator(nullptr);
    showAlert(lastReply, QStringLiteral("Success"));
}

void WifiSetupViewController::requestDidTimeOut() {
    displayAlertWithMessage(QStringLiteral("Please try again"));
    hideAndStopProgressIndicator(nullptr);
}

// The link lets go of the port itself; the pane stays dimmed, as no answer will come.
void WifiSetupViewController::deviceWasRemoved() {}

void WifiSetupViewController::displayAlertWithMessage(const QString &message) {
    if (message.isNull())
        return;
    showAlert(QStringLiteral("ERROR"), message);
}

void WifiSetupViewController::displayAndStartProgressIndicator(QObject * /*sender*/) {
    busyDisplay.start();
}

void WifiSetupViewController::hideAndStopProgressIndicator(QObject * /*sender*/) {
    busyDisplay.stop();
}
