#include "UtilitiesViewController.h"

#include "AnswerDecoding.h"
#include "ChunkRouting.h"
#include "DeviceCommand.h"
#include "DeviceCommandSenders.h"
#include "Dialogs.h"
#include "HubDeviceChoice.h"
#include "HubLineCheck.h"
#include "HubSettingRules.h"
#include "ProgramInfo.h"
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
    firmware.whenTabIsNeeded([this] { Q_EMIT needsItsTab(); });
    // After the presenter's own handling: the comparison's alert, or the update's questions.
    entry.on(&firmware.versionCheck(), &FirmwareVersionCheckFlow::compared, this,
             [this] { latestText = QString(); });
    entry.on(&firmware.update(), &FirmwareUpdateFlow::portHoldChanged, this,
             [this](bool held) { portHoldChanged(held); });
    connectButtons();
    pressOnReturn(ui->setSSID, ui->buttonSetSSID);
    pressOnReturn(ui->setPassword, ui->buttonSetPassword);
    pressOnReturn(ui->setThrottleTextField, ui->buttonSetThrottle);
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
    entry.on(unfinishedUpdateNotice->finishButton(), &QPushButton::clicked, this, [this] { finishUpdate(); });
    entry.on(unfinishedUpdateNotice->forgetButton(), &QPushButton::clicked, this,
             [this] { forgetUnfinishedUpdate(); });
    entry.on(&HubDeviceChoice::shared(), &HubDeviceChoice::choiceChanged, this,
             [this] { showUnfinishedUpdate(); });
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

// The chunk that started the upload is routed like the others, once the upload has ended. A chunk that
// may hold a secret (the stored network password read back) is shown only by the read-back's own alert,
// never by a display the last command routes chunks to.
void UtilitiesViewController::handleChunk(const QByteArray &chunk, ChunkSecrecy secrecy) {
    const QString answer = AnswerDecoding::decodeUtf8(chunk);
    latestText = answer;
    if (firmware.takeChunk(answer) || firmware.update().takeAnswer(answer))
        return;
    if (secrecy == ChunkSecrecy::MayHoldSecret)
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
// come back under the same path. Any other wait for the hub ends too, lit first, with the status bar's
// reason; the version check, once it has the hub's answer, goes on without the hub.
void UtilitiesViewController::deviceWasRemoved() {
    entered([this] {
        firmware.update().deviceWentAway();
        if (firmware.runs() || !busy.isBusy())
            return;
        firmware.versionCheck().awaitHubVersion(false);
        busy.stop();
        HubLineCheck::showNotReachable(link);
    });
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
    showAnswerAlert(step.text, alertMessage);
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
    showAnswerAlert(answer, alertMessage);
    latestText = QString();
}

void UtilitiesViewController::displayThrottle(const QString &answer) {
    showAlert(AnswerDecoding::throttleDisplayText(answer), tr("Throttle is displayed"));
}

void UtilitiesViewController::displayTemperatureUnit(const QString &answer) {
    showAnswerAlert(UtilitiesAnswers::temperatureUnitTitle(answer), QString());
}

void UtilitiesViewController::displayTemperatureUnitSetAlert(const QString &answer) {
    if (!UtilitiesAnswers::confirmsTemperatureUnit(answer))
        return;
    showAnswerAlert(answer, QString());
}

// A chunk's alert. The chunks that came while it was up are handled right after it, their alerts gathered
// into one (AnswerGathering), and so on while the hub goes on sending; not while the firmware
// conversation awaits the hub, whose answers lead on to its next step.
void UtilitiesViewController::showAnswerAlert(const QString &title, const QString &message) {
    if (gathering) {
        gathering->add(title, message);
        return;
    }
    showAlert(title, message);
    while (!firmware.runs() && !firmware.versionCheck().awaitsHubVersion() &&
           !FirmwareUpdateFlow::awaitsAnswer(firmware.update().stage())) {
        const QList<DeviceLink::WaitingChunk> chunks = link.takeWaitingChunks();
        if (chunks.isEmpty())
            return;
        AnswerGathering gathered;
        gathering = &gathered;
        for (const DeviceLink::WaitingChunk &chunk : chunks)
            handleChunk(chunk.bytes, chunk.secrecy);
        gathering = nullptr;
        if (gathered.isEmpty())
            continue;
        showAlert(gathered.title(), gatheredMessage(gathered));
    }
}

QString UtilitiesViewController::gatheredMessage(const AnswerGathering &gathered) {
    if (gathered.count() == 1)
        return gathered.message();
    if (gathered.message().isEmpty())
        return tr("%n answers came while the alert before was up; this is the last of them.", nullptr,
                  gathered.count());
    return tr("%1\n\n%n answers came while the alert before was up; this is the last of them.", nullptr,
              gathered.count())
        .arg(gathered.message());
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

// While the update holds the port the pane and the setup window's other tabs are locked, the pane stays
// alive, and the computer neither sleeps nor shuts down unasked (logind's locks, where there is logind).
void UtilitiesViewController::portHoldChanged(bool held) {
    setControlsEnabled(!held);
    if (held) {
        Q_EMIT needsItsTab();
        entry.keepAliveUntilDone();
        sleepInhibition.hold(ProgramInfo::applicationName, tr("Updating the hub's firmware"));
    } else {
        sleepInhibition.letGo();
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
