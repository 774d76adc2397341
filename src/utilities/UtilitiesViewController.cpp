#include "UtilitiesViewController.h"

#include "AnswerDecoding.h"
#include "ChunkRouting.h"
#include "DeviceCommand.h"
#include "DeviceCommandSenders.h"
#include "Dialogs.h"
#include "HubDeviceChoice.h"
#include "HubLineCheck.h"
#include "HubSettingRules.h"
#include "SettingsChecks.h"
#include "SystemLog.h"
#include "UnfinishedUpdateRecord.h"
#include "UtilitiesAnswers.h"
#include "UtilitiesControls.h"
#include "ui_UtilitiesViewController.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QWidget>
#include <optional>

UtilitiesViewController::UtilitiesViewController()
    : DevicePane(&Ui::UtilitiesViewController::loginProgressIndicator)
    , firmware(link, entry, busy, *ui->buttonUpdateFirmware, *ui->firmwareUploadProgress,
               *ui->firmwareUploadStatus)
    , unfinishedUpdateNotice(new UnfinishedUpdateNotice(ui.view())) {
    entry.keepTabWhile([this] { return firmware.runs(); },
                       [this](bool keeps) { Q_EMIT keepsItsTabChanged(keeps); });
    // After the presenter's own handling: the comparison's alert, or the update's questions.
    connect(&firmware.versionCheck(), &FirmwareVersionCheckFlow::compared, this,
            [this] { latestText = QString(); });
    connect(&firmware.update(), &FirmwareUpdateFlow::portHoldChanged, this,
            &UtilitiesViewController::portHoldChanged);
    connectButtons();
    connectUnfinishedUpdateNotice();
}

UtilitiesViewController::~UtilitiesViewController() = default;

// At the top of the pane, first in the keyboard's order. It is told of every record written or removed
// here, and asked again whenever the chosen device changes (a replug, another pick) and whenever the pane
// is made (the tab entered, the program started).
void UtilitiesViewController::connectUnfinishedUpdateNotice() {
    ui->paneLayout->insertWidget(0, unfinishedUpdateNotice);
    QWidget::setTabOrder(unfinishedUpdateNotice->forgetButton(), ui->buttonPowerStatus);
    QWidget::setTabOrder(unfinishedUpdateNotice->finishButton(), unfinishedUpdateNotice->forgetButton());
    connect(unfinishedUpdateNotice->finishButton(), &QPushButton::clicked, this,
            [this] { entered([this] { finishUpdate(); }); });
    connect(unfinishedUpdateNotice->forgetButton(), &QPushButton::clicked, this,
            [this] { entered([this] { forgetUnfinishedUpdate(); }); });
    connect(&HubDeviceChoice::shared(), &HubDeviceChoice::choiceChanged, this,
            [this] { entered([this] { showUnfinishedUpdate(); }); });
    firmware.onRecordChanged([this] { showUnfinishedUpdate(); });
}

// Every button here needs the hub (DevicePane::onHubPress).
void UtilitiesViewController::connectButtons() {
    for (const auto &[button, action] : UtilitiesControls::buttonActions(ui.operator->()))
        onHubPress(button, action);
}

void UtilitiesViewController::awakeFromNib() {
    setUpLink();
    setUpTemperatureDisplayPopupButton();
    showUnfinishedUpdate();
}

void UtilitiesViewController::setUpTemperatureDisplayPopupButton() {
    tempDisplayDictionary = UtilitiesControls::fillTemperatureUnits(*ui->temperatureDisplayUnitButton);
}

// Status queries.

void UtilitiesViewController::buttonPowerStatus(QObject *sender) {
    askHub(sender, DeviceCommand::queryPowerStatus);
}

void UtilitiesViewController::buttonADC(QObject * /*sender*/) {
    currentQuery = DeviceCommand::queryADCNumber(link).queryNumber;
}

void UtilitiesViewController::buttonNetworkConnectivityStatus(QObject * /*sender*/) {
    currentQuery = DeviceCommand::queryNetworkConnectivity(link).queryNumber;
}

void UtilitiesViewController::buttonMacAddress(QObject *sender) {
    askHub(sender, DeviceCommand::queryMacAddress);
}

void UtilitiesViewController::buttonFirmwareVersion(QObject * /*sender*/) {
    currentQuery = DeviceCommand::queryFirmwareVersion(link).queryNumber;
}

void UtilitiesViewController::wifiFirmwareQuery(QObject * /*sender*/) {
    currentQuery = DeviceCommand::queryWifiFirmwareVersion(link).queryNumber;
}

void UtilitiesViewController::buttonGetSSID(QObject *sender) {
    askHub(sender, DeviceCommand::queryStoredSSID);
}

void UtilitiesViewController::buttonGetNetworkPassword(QObject *sender) {
    askHub(sender, DeviceCommand::queryStoredNetworkPassword);
}

void UtilitiesViewController::buttonGetThrottle(QObject *sender) {
    askHub(sender, DeviceCommand::queryThrottle);
}

void UtilitiesViewController::buttonGetTemperatureUnit(QObject * /*sender*/) {
    currentQuery = DeviceCommand::queryTemperatureUnit(link).queryNumber;
}

// Settings and resets.

void UtilitiesViewController::buttonSetSSID(QObject *sender) {
    const QString ssid = ui->setSSID->text();
    if (passesCheck(HubSettingRules::ssidRefusal(ssid), sender))
        currentQuery = DeviceCommand::sendSSID(link, ssid);
}

void UtilitiesViewController::buttonSetPassword(QObject *sender) {
    const QString password = ui->setPassword->text();
    if (passesCheck(SettingsChecks::passwordProblem(password), sender))
        currentQuery = DeviceCommand::sendNetworkPassword(link, password);
}

void UtilitiesViewController::buttonSetThrottle(QObject *sender) {
    // Also a refused value is the last command: later chunks no longer reach the previous query's display.
    currentQuery = DeviceCommand::queryText(DeviceCommand::setThrottle);
    const int throttle = SettingsChecks::readThrottle(ui->setThrottleTextField->text());
    if (!SettingsChecks::isAcceptedThrottle(throttle)) {
        showAlert(QCoreApplication::translate("SettingsChecks",
                                              SettingsChecks::invalidThrottleTitle.toUtf8().constData()),
                  QCoreApplication::translate("SettingsChecks",
                                              SettingsChecks::invalidThrottleMessage.toUtf8().constData()));
        return;
    }
    displayAndStartProgressIndicator(sender);
    currentQuery = DeviceCommand::sendThrottle(link, throttle);
}

void UtilitiesViewController::buttonSetTemperatureUnit(QObject * /*sender*/) {
    const int code = UtilitiesAnswers::temperatureUnitCode(tempDisplayDictionary,
                                                           ui->temperatureDisplayUnitButton->currentText());
    currentQuery = DeviceCommand::sendTemperatureUnit(link, code).queryNumber;
}

void UtilitiesViewController::resetDevice(QObject *sender) {
    reset(sender, DeviceCommand::resetHub, tr("Finished Resetting Device"));
}

void UtilitiesViewController::resetModem(QObject *sender) {
    reset(sender, DeviceCommand::resetHubModem, tr("Finished Resetting Modem"));
}

// The hub restarts without answering: the alert comes at once.
void UtilitiesViewController::reset(QObject *sender, void (*send)(DeviceLink &), const QString &alertTitle) {
    displayAndStartProgressIndicator(sender);
    send(link);
    showAlert(alertTitle, tr("Success"));
    hideAndStopProgressIndicator(sender);
}

// The link's events: the link hands them over one at a time, and holds them during the version check's
// pauses and an upload (DeviceLink::holdEvents).
void UtilitiesViewController::didReceiveData(const QByteArray &chunk, ChunkSecrecy secrecy) {
    entered([this, &chunk, secrecy] { handleChunk(chunk, secrecy); });
}

// The chunk that started the upload is routed like the others, once the upload has ended.
void UtilitiesViewController::handleChunk(const QByteArray &chunk, ChunkSecrecy secrecy) {
    const QString answer = AnswerDecoding::decodeUtf8(chunk);
    latestText = answer;
    if (firmware.takeChunk(answer) || firmware.update().takeAnswer(answer))
        return;
    switch (ChunkRouting::displayFor(currentQuery)) {
    case ChunkRouting::Display::TemperatureUnit:
        return displayTemperatureUnit(answer);
    case ChunkRouting::Display::TemperatureUnitSetAlert:
        return displayTemperatureUnitSetAlert(answer);
    case ChunkRouting::Display::ADCNumber:
        return displayADC(answer, secrecy);
    case ChunkRouting::Display::NetworkConnectivity:
        return displayNetworkConnectivity(answer, secrecy);
    case ChunkRouting::Display::FirmwareVersion:
        return displayFirmwareVersion(answer);
    case ChunkRouting::Display::WifiFirmwareVersion:
        return displayWifiFirmwareVersion(answer);
    case ChunkRouting::Display::Nothing:
        return;
    }
}

void UtilitiesViewController::didReceiveReply(const QByteArray &reply) {
    entered([this, &reply] { handleReply(reply); });
}

void UtilitiesViewController::handleReply(const QByteArray &reply) {
    const QString answer = AnswerDecoding::replyText(currentQuery, reply);
    latestText = answer;
    busy.stop();
    if (currentQuery == DeviceCommand::queryText(DeviceCommand::getThrottle)) {
        displayThrottle(answer);
        return;
    }
    showAlert(answer, tr("Success"));
}

// Unlike the Wifi pane's, this pane's time-out lights the pane before its alert, as its answers do.
void UtilitiesViewController::requestDidTimeOut() {
    entered([this] {
        busy.stop();
        displayAlertWithMessage(tr("Please try again"));
    });
}

// The link has let go of the port already; an upload under way fails at once, before the device may
// come back under the same path.
void UtilitiesViewController::deviceWasRemoved() {
    entered([this] { firmware.update().deviceWentAway(); });
}

// Displays.

void UtilitiesViewController::displayADC(const QString &answer, ChunkSecrecy secrecy) {
    accumulate(adcNumber, answer, secrecy, tr("ADC version number"));
}

void UtilitiesViewController::displayNetworkConnectivity(const QString &answer, ChunkSecrecy secrecy) {
    accumulate(connectivityStatus, answer, secrecy, tr("Grillora is Connected to your WIFI Network"));
}

void UtilitiesViewController::accumulate(AnswerAccumulation::Accumulator &accumulator, const QString &answer,
                                         ChunkSecrecy secrecy, const QString &alertMessage) {
    const AnswerAccumulation::Step step = AnswerAccumulation::accumulate(accumulator, answer, secrecy);
    if (step.takesChunk)
        latestText = QString();
    if (!step.showsAlert) {
        SystemLog::write(AnswerAccumulation::logLine(step));
        return;
    }
    showAlert(step.text, alertMessage);
}

void UtilitiesViewController::displayFirmwareVersion(const QString &answer) {
    if (firmware.versionCheck().awaitsHubVersion()) {
        firmware.checkVersion(answer);
        return;
    }
    showVersion(UtilitiesAnswers::showsFirmwareVersion(answer), answer, tr("Device Firmware Version"));
}

void UtilitiesViewController::displayWifiFirmwareVersion(const QString &answer) {
    showVersion(UtilitiesAnswers::showsWifiFirmwareVersion(answer), answer, tr("Wifi Firmware Version"));
}

// A version long enough to show is shown once: the pane no longer keeps it as its latest text.
void UtilitiesViewController::showVersion(bool shows, const QString &answer, const QString &alertMessage) {
    if (!shows)
        return;
    showAlert(answer, alertMessage);
    latestText = QString();
}

void UtilitiesViewController::displayThrottle(const QString &answer) {
    showAlert(AnswerDecoding::throttleDisplayText(answer), tr("Throttle is displayed"));
}

void UtilitiesViewController::displayTemperatureUnit(const QString &answer) {
    showAlert(UtilitiesAnswers::temperatureUnitTitle(answer), QString());
}

void UtilitiesViewController::displayTemperatureUnitSetAlert(const QString &answer) {
    if (!UtilitiesAnswers::confirmsTemperatureUnit(answer))
        return;
    showAlert(answer, QString());
}

// The firmware update.

void UtilitiesViewController::buttonUpdateFirmware(QObject * /*sender*/) {
    if (const std::optional<QString> queryNumber = firmware.askAndStart())
        currentQuery = *queryNumber;
}

void UtilitiesViewController::beginUpdate() {
    firmware.beginUpdate();
}

void UtilitiesViewController::finishUpdate() {
    if (HubLineCheck::showsNotOpen(link))
        return;
    firmware.finishUpdate();
}

void UtilitiesViewController::forgetUnfinishedUpdate() {
    const std::optional<UnfinishedUpdate> record = UnfinishedUpdateRecord::forChosenDevice();
    if (record &&
        Dialogs::current().askYesNo(tr("Forget the unfinished firmware update?"),
                                    tr("The hub may not start until its firmware has been updated again."),
                                    Dialogs::DefaultAnswer::No) &&
        !UnfinishedUpdateRecord::remove(record->device))
        displayAlertWithMessage(tr("The record of the unfinished update could not be removed: %1")
                                    .arg(UnfinishedUpdateRecord::pathFor(record->device)));
    showUnfinishedUpdate();
}

// Not while the update runs: its own record is the one being written.
void UtilitiesViewController::showUnfinishedUpdate() {
    const std::optional<UnfinishedUpdate> record =
        isUpdatingFirmware() ? std::nullopt : UnfinishedUpdateRecord::forChosenDevice();
    unfinishedUpdateNotice->showRecord(record ? &*record : nullptr);
}

// The update's steps, as the flow takes them: "7" "b", then "u" once the bootloader prompted ">", then
// the upload once it answered "U".
void UtilitiesViewController::UpdateFirmwareResetAndEnterBootloader() {
    firmware.update().enterBootloader();
}

void UtilitiesViewController::UpdateFirmwareWrite() {
    firmware.update().requestUploadStart();
}

void UtilitiesViewController::UpdateFirmwareWrite2() {
    firmware.update().startUpload();
}

// While the update holds the port the pane and the setup window's other tabs are locked, and the pane
// stays alive.
void UtilitiesViewController::portHoldChanged(bool held) {
    setControlsEnabled(!held);
    if (held) {
        entry.keepTab(true);
        entry.keepAliveUntilDone();
    } else {
        entry.letGoWhenDone();
    }
    showUnfinishedUpdate();
    Q_EMIT firmwareUpdateRunningChanged(held);
}

void UtilitiesViewController::setControlsEnabled(bool enabled) {
    for (QWidget *control : UtilitiesControls::lockedDuringUpdate(ui.operator->()))
        control->setEnabled(enabled);
    unfinishedUpdateNotice->setEnabled(enabled);
}
