#include "UtilitiesViewController.h"

#include "AnswerDecoding.h"
#include "ChunkRouting.h"
#include "DeviceCommand.h"
#include "DeviceCommandSenders.h"
#include "Dialogs.h"
#include "FirmwareUpdatePreparation.h"
#include "FirmwareVersionCheck.h"
#include "HubLineCheck.h"
#include "PaneAlerts.h"
#include "SerialPortManager.h"
#include "SettingsChecks.h"
#include "SystemLog.h"
#include "UtilitiesAnswers.h"
#include "ui_UtilitiesViewController.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QWidget>

namespace {
const char *const firstUpdateQuestion =
    QT_TRANSLATE_NOOP("UtilitiesViewController", "Does the Grillora screen display 'PC Connected...' ?");

const char *const enteringBootloaderProblem =
    QT_TRANSLATE_NOOP("UtilitiesViewController", "Encountered problem with entering bootloader");
const char *const uploadingDataProblem =
    QT_TRANSLATE_NOOP("UtilitiesViewController", "Encountered problem with uploading data");
const char *const finalSequenceProblem =
    QT_TRANSLATE_NOOP("UtilitiesViewController", "Problem encountered during final bootloader sequence");
} // namespace

std::shared_ptr<UtilitiesViewController> UtilitiesViewController::create() {
    return createPane<UtilitiesViewController>();
}

UtilitiesViewController::UtilitiesViewController()
    : busy(ui.view(), ui->loginProgressIndicator)
    , entry([this] { return versionCheckOrUpdateRuns(); }, [this](bool keeps) { Q_EMIT keepsItsTabChanged(keeps); })
    , link(*this)
    , firmwareUpdate(link, &entry)
    , versionCheck(link, entry)
    , progressDisplay(*ui->firmwareUploadProgress, *ui->firmwareUploadStatus, firmwareUpdate) {
    progressDisplay.hide();
    connect(&versionCheck, &FirmwareVersionCheckFlow::compared, this, &UtilitiesViewController::versionCompared);
    connectFirmwareUpdate();
    connectButtons();
}

UtilitiesViewController::~UtilitiesViewController() = default;

QWidget *UtilitiesViewController::view() const {
    return ui.view();
}

bool UtilitiesViewController::isUploadingFirmware() const {
    return firmwareUpdate.isUploading();
}

// Every button here needs the hub: without an open port each says why at once, before any check or
// question of its own.
void UtilitiesViewController::connectButtons() {
    const auto onClick = [this](QPushButton *button, void (UtilitiesViewController::*action)(QObject *)) {
        connect(button, &QPushButton::clicked, this, [this, button, action] {
            entry.run([this, button, action] {
                if (HubLineCheck::showsNotOpen(link))
                    return;
                (this->*action)(button);
            });
        });
    };
    onClick(ui->buttonPowerStatus, &UtilitiesViewController::buttonPowerStatus);
    onClick(ui->buttonADC, &UtilitiesViewController::buttonADC);
    onClick(ui->buttonNetworkConnectivityStatus, &UtilitiesViewController::buttonNetworkConnectivityStatus);
    onClick(ui->buttonMacAddress, &UtilitiesViewController::buttonMacAddress);
    onClick(ui->buttonFirmwareVersion, &UtilitiesViewController::buttonFirmwareVersion);
    onClick(ui->wifiFirmwareQuery, &UtilitiesViewController::wifiFirmwareQuery);
    onClick(ui->buttonGetSSID, &UtilitiesViewController::buttonGetSSID);
    onClick(ui->buttonGetNetworkPassword, &UtilitiesViewController::buttonGetNetworkPassword);
    onClick(ui->buttonGetThrottle, &UtilitiesViewController::buttonGetThrottle);
    onClick(ui->buttonGetTemperatureUnit, &UtilitiesViewController::buttonGetTemperatureUnit);
    onClick(ui->buttonSetSSID, &UtilitiesViewController::buttonSetSSID);
    onClick(ui->buttonSetPassword, &UtilitiesViewController::buttonSetPassword);
    onClick(ui->buttonSetThrottle, &UtilitiesViewController::buttonSetThrottle);
    onClick(ui->buttonSetTemperatureUnit, &UtilitiesViewController::buttonSetTemperatureUnit);
    onClick(ui->resetDevice, &UtilitiesViewController::resetDevice);
    onClick(ui->resetModem, &UtilitiesViewController::resetModem);
    onClick(ui->buttonUpdateFirmware, &UtilitiesViewController::buttonUpdateFirmware);
}

void UtilitiesViewController::awakeFromNib() {
    entry.setPane(weak_from_this());
    link.holdPaneWhileHandling(weak_from_this());
    link.initializeSerialPortForCommunication();
    setUpTemperatureDisplayPopupButton();
}

void UtilitiesViewController::setUpTemperatureDisplayPopupButton() {
    ui->temperatureDisplayUnitButton->clear();
    tempDisplayDictionary = UtilitiesAnswers::temperatureDisplayDictionary();
    const QStringList titles = tempDisplayDictionary.keys();
    ui->temperatureDisplayUnitButton->addItems(titles);
    ui->temperatureDisplayUnitButton->setCurrentIndex(
        ui->temperatureDisplayUnitButton->findText(titles.at(1)));
}

// Status queries.

void UtilitiesViewController::buttonPowerStatus(QObject *sender) {
    displayAndStartProgressIndicator(sender);
    currentQueryNumber = DeviceCommand::queryPowerStatus(link);
}

void UtilitiesViewController::buttonADC(QObject * /*sender*/) {
    currentQueryNumber = DeviceCommand::queryADCNumber(link).queryNumber;
}

void UtilitiesViewController::buttonNetworkConnectivityStatus(QObject * /*sender*/) {
    currentQueryNumber = DeviceCommand::queryNetworkConnectivity(link).queryNumber;
}

void UtilitiesViewController::buttonMacAddress(QObject *sender) {
    displayAndStartProgressIndicator(sender);
    currentQueryNumber = DeviceCommand::queryMacAddress(link);
}

void UtilitiesViewController::buttonFirmwareVersion(QObject * /*sender*/) {
    currentQueryNumber = DeviceCommand::queryFirmwareVersion(link).queryNumber;
}

void UtilitiesViewController::wifiFirmwareQuery(QObject * /*sender*/) {
    currentQueryNumber = DeviceCommand::queryWifiFirmwareVersion(link).queryNumber;
}

void UtilitiesViewController::buttonGetSSID(QObject *sender) {
    displayAndStartProgressIndicator(sender);
    currentQueryNumber = DeviceCommand::queryStoredSSID(link);
}

void UtilitiesViewController::buttonGetNetworkPassword(QObject *sender) {
    displayAndStartProgressIndicator(sender);
    currentQueryNumber = DeviceCommand::queryStoredNetworkPassword(link);
}

void UtilitiesViewController::buttonGetThrottle(QObject *sender) {
    displayAndStartProgressIndicator(sender);
    currentQueryNumber = DeviceCommand::queryThrottle(link);
}

void UtilitiesViewController::buttonGetTemperatureUnit(QObject * /*sender*/) {
    currentQueryNumber = DeviceCommand::queryTemperatureUnit(link).queryNumber;
}

// Settings and resets.

void UtilitiesViewController::buttonSetSSID(QObject *sender) {
    const QString ssid = ui->setSSID->text();
    const QString problem = SettingsChecks::ssidProblem(ssid);
    if (!problem.isNull()) {
        displayAlertWithMessage(problem);
        return;
    }
    displayAndStartProgressIndicator(sender);
    currentQueryNumber = DeviceCommand::sendSSID(link, ssid);
}

void UtilitiesViewController::buttonSetPassword(QObject *sender) {
    const QString password = ui->setPassword->text();
    const QString problem = SettingsChecks::passwordProblem(password);
    if (!problem.isNull()) {
        displayAlertWithMessage(problem);
        return;
    }
    displayAndStartProgressIndicator(sender);
    currentQueryNumber = DeviceCommand::sendNetworkPassword(link, password);
}

void UtilitiesViewController::buttonSetThrottle(QObject *sender) {
    // Also a refused value is the last command: later chunks no longer reach the previous query's display.
    currentQueryNumber = DeviceCommand::queryText(DeviceCommand::setThrottle);
    const int throttle = SettingsChecks::readThrottle(ui->setThrottleTextField->text());
    if (!SettingsChecks::isAcceptedThrottle(throttle)) {
        showAlert(QCoreApplication::translate("SettingsChecks",
                                              SettingsChecks::invalidThrottleTitle.toUtf8().constData()),
                  QCoreApplication::translate("SettingsChecks",
                                              SettingsChecks::invalidThrottleMessage.toUtf8().constData()));
        return;
    }
    displayAndStartProgressIndicator(sender);
    currentQueryNumber = DeviceCommand::sendThrottle(link, throttle);
}

void UtilitiesViewController::buttonSetTemperatureUnit(QObject * /*sender*/) {
    const int code = UtilitiesAnswers::temperatureUnitCode(tempDisplayDictionary,
                                                           ui->temperatureDisplayUnitButton->currentText());
    currentQueryNumber = DeviceCommand::sendTemperatureUnit(link, code).queryNumber;
}

void UtilitiesViewController::resetDevice(QObject *sender) {
    displayAndStartProgressIndicator(sender);
    DeviceCommand::resetHub(link);
    showAlert(tr("Finished Resetting Device"), tr("Success"));
    hideAndStopProgressIndicator(sender);
}

void UtilitiesViewController::resetModem(QObject *sender) {
    displayAndStartProgressIndicator(sender);
    DeviceCommand::resetHubModem(link);
    showAlert(tr("Finished Resetting Modem"), tr("Success"));
    hideAndStopProgressIndicator(sender);
}

// The link's events. Each goes through the queue, so that one is handled at a time and none while held.

// The link hands over every event one at a time and holds them during the version check's pauses and
// an upload (DeviceLink::holdEvents).
void UtilitiesViewController::didReceiveData(const QByteArray &chunk, ChunkSecrecy secrecy) {
    entry.run([this, &chunk, secrecy] { handleChunk(chunk, secrecy); });
}

// The chunk that started the upload is routed like the others, once the upload has ended.
void UtilitiesViewController::handleChunk(const QByteArray &chunk, ChunkSecrecy secrecy) {
    const QString answer = AnswerDecoding::decodeUtf8(chunk);
    latestText = answer;
    if (firmwareUpdate.takeAnswer(answer))
        return;
    switch (ChunkRouting::displayFor(currentQueryNumber)) {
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
    entry.run([this, &reply] { handleReply(reply); });
}

void UtilitiesViewController::handleReply(const QByteArray &reply) {
    const QString answer = AnswerDecoding::replyText(currentQueryNumber, reply);
    latestText = answer;
    busy.stop();
    if (currentQueryNumber == DeviceCommand::queryText(DeviceCommand::getThrottle)) {
        displayThrottle(answer);
        return;
    }
    showAlert(answer, tr("Success"));
}

// Unlike the Wifi pane's, this pane's time-out lights the pane before its alert, as its answers do.
void UtilitiesViewController::requestDidTimeOut() {
    entry.run([this] {
        busy.stop();
        displayAlertWithMessage(tr("Please try again"));
    });
}

// The link has let go of the port already; an upload under way fails at once, before the device may
// come back under the same path.
void UtilitiesViewController::deviceWasRemoved() {
    entry.run([this] { firmwareUpdate.deviceWentAway(); });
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
    if (versionCheck.awaitsHubVersion()) {
        checkFirmwareVersion(answer);
        return;
    }
    if (!UtilitiesAnswers::showsFirmwareVersion(answer))
        return;
    showAlert(answer, tr("Device Firmware Version"));
    latestText = QString();
}

void UtilitiesViewController::displayWifiFirmwareVersion(const QString &answer) {
    if (!UtilitiesAnswers::showsWifiFirmwareVersion(answer))
        return;
    showAlert(answer, tr("Wifi Firmware Version"));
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

// The firmware version check (FirmwareVersionCheckFlow).

void UtilitiesViewController::checkFirmwareVersion(const QString &answer) {
    entry.keepTab(true);
    // One check at a time: a second would share the pauses and the answer of the first.
    ui->buttonUpdateFirmware->setEnabled(false);
    versionCheck.start(answer);
}

void UtilitiesViewController::versionCompared(bool hubIsUpToDate) {
    ui->buttonUpdateFirmware->setEnabled(true);
    if (hubIsUpToDate) {
        busy.stopAfterAlert(
            QCoreApplication::translate("FirmwareVersionCheck",
                                        FirmwareVersionCheck::latestVersionTitle.toUtf8().constData()),
            QCoreApplication::translate("FirmwareVersionCheck",
                                        FirmwareVersionCheck::latestVersionMessage.toUtf8().constData()));
    } else {
        beginUpdate();
    }
    latestText = QString();
}

bool UtilitiesViewController::versionCheckOrUpdateRuns() const {
    return versionCheck.isRunning() || firmwareUpdate.holdsPort();
}

// The firmware update.

void UtilitiesViewController::buttonUpdateFirmware(QObject *sender) {
    if (Dialogs::current().askYesNo(tr(firstUpdateQuestion), QString())) {
        displayAndStartProgressIndicator(sender);
        versionCheck.awaitHubVersion(true);
        currentQueryNumber = DeviceCommand::queryFirmwareVersion(link).queryNumber;
        return;
    }
    versionCheck.awaitHubVersion(false);
    displayAndStartProgressIndicator(sender);
    beginUpdate();
}

void UtilitiesViewController::beginUpdate() {
    entry.keepTab(true);
    const FirmwareUpdatePreparation::Outcome outcome = FirmwareUpdatePreparation::prepare(link);
    switch (outcome.kind) {
    case FirmwareUpdatePreparation::Outcome::Kind::Declined:
        return hideAndStopProgressIndicator(nullptr);
    case FirmwareUpdatePreparation::Outcome::Kind::Problem:
        return busy.stopAfterError(outcome.problem);
    case FirmwareUpdatePreparation::Outcome::Kind::Ready:
        break;
    }
    filename = outcome.filename;
    firmwareUpdate.begin(outcome.lines);
    UpdateFirmwareResetAndEnterBootloader();
}

// The update's steps, as the flow takes them: "7" "b", then "u" once the bootloader prompted ">", then
// the upload once it answered "U".
void UtilitiesViewController::UpdateFirmwareResetAndEnterBootloader() {
    firmwareUpdate.enterBootloader();
}

void UtilitiesViewController::UpdateFirmwareWrite() {
    firmwareUpdate.requestUploadStart();
}

void UtilitiesViewController::UpdateFirmwareWrite2() {
    firmwareUpdate.startUpload();
}

// The update's signals reach the pane inside its entry (the flow runs the upload's events through it).
void UtilitiesViewController::connectFirmwareUpdate() {
    connect(&firmwareUpdate, &FirmwareUpdateFlow::portHoldChanged, this, &UtilitiesViewController::portHoldChanged);
    connect(&firmwareUpdate, &FirmwareUpdateFlow::failed, this, &UtilitiesViewController::showProblem);
    connect(&firmwareUpdate, &FirmwareUpdateFlow::handshakeAbandoned, this,
            &UtilitiesViewController::handshakeAbandoned);
    connect(&firmwareUpdate, &FirmwareUpdateFlow::uploadStarted, this, &UtilitiesViewController::uploadStarted);
    connect(&firmwareUpdate, &FirmwareUpdateFlow::progressed, this,
            [this](int linesSent, int lineCount) { progressDisplay.progressed(linesSent, lineCount); });
    connect(&firmwareUpdate, &FirmwareUpdateFlow::finished, this, &UtilitiesViewController::uploadFinished);
}

void UtilitiesViewController::showProblem(FirmwareUpdateFlow::Problem problem) {
    switch (problem) {
    case FirmwareUpdateFlow::Problem::EnteringBootloader:
        return showAlert(tr(enteringBootloaderProblem), tr("Error"));
    case FirmwareUpdateFlow::Problem::UploadingData:
        return showAlert(tr(uploadingDataProblem), tr("Error"));
    case FirmwareUpdateFlow::Problem::NotInBootloader:
        return showAlert(tr("Failed to enter bootloader mode"), tr("Error"));
    case FirmwareUpdateFlow::Problem::UploadNotStarted:
        return showAlert(tr("Failed to upload data"), tr("Error"));
    case FirmwareUpdateFlow::Problem::FinalSequence:
        return busy.stopAfterAlert(tr(finalSequenceProblem), tr("Error"));
    }
}

// The count takes the turning indicator's place: its animation would redraw the pane many times a second
// for the whole upload. The pane is lit, so that the count can be read; its locked controls show that it
// is busy.
void UtilitiesViewController::uploadStarted() {
    progressDisplay.show(firmwareUpdate.lineCount());
    busy.stop();
}

void UtilitiesViewController::uploadFinished(bool completed) {
    if (completed)
        busy.stopAfterAlert(tr("Finished Updating Firmware"), tr("Success"));
    else
        busy.stopAfterAlert(tr(finalSequenceProblem), tr("Error"));
    progressDisplay.hide();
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
    Q_EMIT firmwareUpdateRunningChanged(held);
}

// Unplugged while the bootloader's answer was awaited; the pane lights up before the alert.
void UtilitiesViewController::handshakeAbandoned(FirmwareUpdateFlow::Problem problem) {
    busy.stop();
    // The program quits, and the user agreed to leave the update: no alert over the closed windows.
    if (SerialPortManager::shared().programIsEnding())
        return;
    showProblem(problem);
}

bool UtilitiesViewController::isUpdatingFirmware() const {
    return firmwareUpdate.holdsPort();
}

void UtilitiesViewController::setControlsEnabled(bool enabled) {
    const QList<QWidget *> controls = {
        ui->buttonPowerStatus,
        ui->buttonADC,
        ui->buttonNetworkConnectivityStatus,
        ui->buttonMacAddress,
        ui->buttonFirmwareVersion,
        ui->wifiFirmwareQuery,
        ui->buttonGetSSID,
        ui->buttonGetNetworkPassword,
        ui->buttonGetThrottle,
        ui->buttonGetTemperatureUnit,
        ui->setSSID,
        ui->buttonSetSSID,
        ui->setPassword,
        ui->buttonSetPassword,
        ui->setThrottleTextField,
        ui->buttonSetThrottle,
        ui->temperatureDisplayUnitButton,
        ui->buttonSetTemperatureUnit,
        ui->resetDevice,
        ui->resetModem,
        ui->buttonUpdateFirmware,
    };
    for (QWidget *control : controls)
        control->setEnabled(enabled);
}

// Progress display and the error alert, as every pane has them (PaneBusy, PaneAlerts).

void UtilitiesViewController::displayAndStartProgressIndicator(QObject * /*sender*/) {
    busy.start();
}

void UtilitiesViewController::hideAndStopProgressIndicator(QObject * /*sender*/) {
    busy.stop();
}

void UtilitiesViewController::displayAlertWithMessage(const QString &message) {
    PaneAlerts::showError(message);
}
