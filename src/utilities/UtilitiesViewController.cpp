#include "UtilitiesViewController.h"

#include "AnswerDecoding.h"
#include "BuildSettings.h"
#include "ChunkRouting.h"
#include "DeviceCommand.h"
#include "DeviceCommandSenders.h"
#include "Dialogs.h"
#include "FirmwareFile.h"
#include "FirmwareProgress.h"
#include "FirmwareUpload.h"
#include "FirmwareVersionCheck.h"
#include "HeldWhileRunning.h"
#include "HubLineCheck.h"
#include "HubSettingRules.h"
#include "IntelHexCheck.h"
#include "PaneAlerts.h"
#include "SerialPortManager.h"
#include "SettingsChecks.h"
#include "SystemLog.h"
#include "UtilitiesAnswers.h"
#include "WebServiceClient.h"
#include "ui_UtilitiesViewController.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QWidget>
#include <chrono>
#include <utility>

namespace {
// Before the version check reads the hub's answer, and before it compares it with the latest release.
constexpr std::chrono::milliseconds versionCheckPauseTime{500};
// The shortest time between two steps of the upload's progress on screen.
constexpr qint64 progressStepMs = 250;

const char *const firstUpdateQuestion =
    QT_TRANSLATE_NOOP("UtilitiesViewController", "Does the Grillora screen display 'PC Connected...' ?");
// %1: the maker's download site.
const char *const secondUpdateQuestion = QT_TRANSLATE_NOOP(
    "UtilitiesViewController",
    "You must have downloaded the update file(grillora.hex) from %1"
    " downloads before proceeding. Do you want to proceed with updating the Grillora Firmware?");
const char *const firmwareFileCaption =
    QT_TRANSLATE_NOOP("UtilitiesViewController", "Choose the firmware file (grillora.hex)");

const char *const enteringBootloaderProblem =
    QT_TRANSLATE_NOOP("UtilitiesViewController", "Encountered problem with entering bootloader");
const char *const uploadingDataProblem =
    QT_TRANSLATE_NOOP("UtilitiesViewController", "Encountered problem with uploading data");
const char *const finalSequenceProblem =
    QT_TRANSLATE_NOOP("UtilitiesViewController", "Problem encountered during final bootloader sequence");
const char *const hubStillAnsweringMessage = QT_TRANSLATE_NOOP(
    "UtilitiesViewController",
    "The hub has not answered an earlier request yet. Wait for its answer, then update the firmware again.");
} // namespace

std::shared_ptr<UtilitiesViewController> UtilitiesViewController::create() {
    return createPane<UtilitiesViewController>();
}

UtilitiesViewController::UtilitiesViewController()
    : busy(ui.view(), ui->loginProgressIndicator)
    , link(*this)
    , firmwareUpdate(link) {
    ui->firmwareUploadProgress->hide();
    ui->firmwareUploadStatus->hide();
    versionCheckPause.setSingleShot(true);
    versionCheckPause.setTimerType(Qt::PreciseTimer);
    versionCheckPause.setInterval(versionCheckPauseTime);
    connect(&versionCheckPause, &QTimer::timeout, this, [this] {
        entered([this] {
            const std::function<void()> step = std::move(afterVersionCheckPause);
            afterVersionCheckPause = nullptr;
            letGoWhenDone();
            step();
        });
    });
    connect(&firmwareUpdate, &FirmwareUpdateFlow::portHoldChanged, this,
            [this](bool held) { entered([this, held] { portHoldChanged(held); }); });
    connect(&firmwareUpdate, &FirmwareUpdateFlow::progressed, this, [this](int linesSent, int lineCount) {
        entered([this, linesSent, lineCount] { uploadProgressed(linesSent, lineCount); });
    });
    connect(&firmwareUpdate, &FirmwareUpdateFlow::finished, this,
            [this](bool completed) { entered([this, completed] { uploadFinished(completed); }); });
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
            entered([this, button, action] {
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
    DeviceCommand::queryPowerStatus(link, currentQueryNumber);
}

void UtilitiesViewController::buttonADC(QObject * /*sender*/) {
    DeviceCommand::queryADCNumber(link, currentQueryNumber);
}

void UtilitiesViewController::buttonNetworkConnectivityStatus(QObject * /*sender*/) {
    DeviceCommand::queryNetworkConnectivity(link, currentQueryNumber);
}

void UtilitiesViewController::buttonMacAddress(QObject *sender) {
    displayAndStartProgressIndicator(sender);
    DeviceCommand::queryMacAddress(link, currentQueryNumber);
}

void UtilitiesViewController::buttonFirmwareVersion(QObject * /*sender*/) {
    DeviceCommand::queryFirmwareVersion(link, currentQueryNumber);
}

void UtilitiesViewController::wifiFirmwareQuery(QObject * /*sender*/) {
    DeviceCommand::queryWifiFirmwareVersion(link, currentQueryNumber);
}

void UtilitiesViewController::buttonGetSSID(QObject *sender) {
    displayAndStartProgressIndicator(sender);
    DeviceCommand::queryStoredSSID(link, currentQueryNumber);
}

void UtilitiesViewController::buttonGetNetworkPassword(QObject *sender) {
    displayAndStartProgressIndicator(sender);
    DeviceCommand::queryStoredNetworkPassword(link, currentQueryNumber);
}

void UtilitiesViewController::buttonGetThrottle(QObject *sender) {
    displayAndStartProgressIndicator(sender);
    DeviceCommand::queryThrottle(link, currentQueryNumber);
}

void UtilitiesViewController::buttonGetTemperatureUnit(QObject * /*sender*/) {
    DeviceCommand::queryTemperatureUnit(link, currentQueryNumber);
}

// Settings and resets.

void UtilitiesViewController::buttonSetSSID(QObject *sender) {
    const QString ssid = ui->setSSID->text();
    const QString problem = HubSettingRules::ssidRefusal(ssid);
    if (!problem.isNull()) {
        displayAlertWithMessage(problem);
        return;
    }
    displayAndStartProgressIndicator(sender);
    DeviceCommand::sendSSID(link, currentQueryNumber, ssid);
}

void UtilitiesViewController::buttonSetPassword(QObject *sender) {
    const QString password = ui->setPassword->text();
    const QString problem = SettingsChecks::passwordProblem(password);
    if (!problem.isNull()) {
        displayAlertWithMessage(problem);
        return;
    }
    displayAndStartProgressIndicator(sender);
    DeviceCommand::sendNetworkPassword(link, currentQueryNumber, password);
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
    DeviceCommand::sendThrottle(link, currentQueryNumber, throttle);
}

void UtilitiesViewController::buttonSetTemperatureUnit(QObject * /*sender*/) {
    const int code = UtilitiesAnswers::temperatureUnitCode(tempDisplayDictionary,
                                                           ui->temperatureDisplayUnitButton->currentText());
    DeviceCommand::sendTemperatureUnit(link, currentQueryNumber, code);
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
    entered([this, &chunk, secrecy] { handleChunk(chunk, secrecy); });
}

void UtilitiesViewController::handleChunk(const QByteArray &chunk, ChunkSecrecy secrecy) {
    receivedString = AnswerDecoding::decodeUtf8(chunk);
    receivedSecrecy = secrecy;
    if (FirmwareUpdateFlow::awaitsAnswer(firmwareUpdate.stage())) {
        judgeBootloaderAnswer();
        // The upload has begun: the chunk that started it is routed like the others, once it has ended.
        if (isUploadingFirmware()) {
            link.holdCurrentEventToo();
            return;
        }
    }
    switch (ChunkRouting::displayFor(currentQueryNumber)) {
    case ChunkRouting::Display::TemperatureUnit:
        return displayTemperatureUnit();
    case ChunkRouting::Display::TemperatureUnitSetAlert:
        return displayTemperatureUnitSetAlert();
    case ChunkRouting::Display::ADCNumber:
        return displayADC();
    case ChunkRouting::Display::NetworkConnectivity:
        return displayNetworkConnectivity();
    case ChunkRouting::Display::FirmwareVersion:
        return displayFirmwareVersion();
    case ChunkRouting::Display::WifiFirmwareVersion:
        return displayWifiFirmwareVersion();
    case ChunkRouting::Display::Nothing:
        return;
    }
}

void UtilitiesViewController::didReceiveReply(const QByteArray &reply) {
    entered([this, &reply] { handleReply(reply); });
}

void UtilitiesViewController::handleReply(const QByteArray &reply) {
    receivedString = AnswerDecoding::replyText(currentQueryNumber, reply);
    busy.stop();
    if (currentQueryNumber == DeviceCommand::queryText(DeviceCommand::getThrottle)) {
        displayThrottle();
        return;
    }
    showAlert(receivedString, tr("Success"));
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
    entered([this] {
        if (FirmwareUpdateFlow::awaitsAnswer(firmwareUpdate.stage()))
            abandonBootloaderHandshake();
        else if (isUploadingFirmware())
            firmwareUpdate.abandon();
    });
}

// Displays.

void UtilitiesViewController::displayADC() {
    accumulate(adcNumber, tr("ADC version number"));
}

void UtilitiesViewController::displayNetworkConnectivity() {
    accumulate(connectivityStatus, tr("Grillora is Connected to your WIFI Network"));
}

void UtilitiesViewController::accumulate(AnswerAccumulation::Accumulator &accumulator,
                                         const QString &alertMessage) {
    const AnswerAccumulation::Step step =
        AnswerAccumulation::accumulate(accumulator, receivedString, receivedSecrecy);
    if (!step.showsAlert) {
        SystemLog::write(AnswerAccumulation::logLine(step));
        return;
    }
    showAlert(step.text, alertMessage);
}

void UtilitiesViewController::displayFirmwareVersion() {
    if (readVersion) {
        checkFirmwareVersion();
        return;
    }
    if (!UtilitiesAnswers::showsFirmwareVersion(receivedString))
        return;
    showAlert(receivedString, tr("Device Firmware Version"));
    receivedString = QString();
}

void UtilitiesViewController::displayWifiFirmwareVersion() {
    if (!UtilitiesAnswers::showsWifiFirmwareVersion(receivedString))
        return;
    showAlert(receivedString, tr("Wifi Firmware Version"));
    receivedString = QString();
}

void UtilitiesViewController::displayThrottle() {
    showAlert(AnswerDecoding::throttleDisplayText(receivedString), tr("Throttle is displayed"));
}

void UtilitiesViewController::displayTemperatureUnit() {
    showAlert(UtilitiesAnswers::temperatureUnitTitle(receivedString), QString());
}

void UtilitiesViewController::displayTemperatureUnitSetAlert() {
    if (!UtilitiesAnswers::confirmsTemperatureUnit(receivedString))
        return;
    showAlert(receivedString, QString());
}

// The firmware version check. Its pauses hold the link's events, so no chunk replaces the hub's answer
// before it has been read, and chunks that arrive during a pause are handled after it, in order.

void UtilitiesViewController::checkFirmwareVersion() {
    keepTab(true);
    // One check at a time: a second would share the pauses and the answer of the first.
    ui->buttonUpdateFirmware->setEnabled(false);
    link.holdEvents();
    pauseThen([this] {
        const double version = FirmwareVersionCheck::hubVersion(receivedString);
        const long long major = FirmwareVersionCheck::majorVersion(version);
        readVersion = false;
        fetchLatestFirmware(version, major);
        link.releaseHeldEvents();
    });
}

void UtilitiesViewController::fetchLatestFirmware(double version, long long major) {
    WebServiceClient &client = WebServiceClient::shared();
    const QString url = client.serviceURL(WebServiceClient::getLatestFirmwareEndpoint,
                                          {FirmwareVersionCheck::majorVersionSegment(major)});
    awaitingLatestFirmware = true;
    client.fetchText(url, weak_from_this().lock(),
                     [this, version, major](const std::optional<QString> &body) {
                         entered([this, version, major, &body] {
                             awaitingLatestFirmware = false;
                             data = body.value_or(QString());
                             const QString slice = FirmwareVersionCheck::latestVersionSlice(data, major);
                             link.holdEvents();
                             pauseThen([this, version, slice] {
                                 // What arrived during the pause comes first, before the update may take the
                                 // hub into its bootloader and judge every chunk as the bootloader's answer.
                                 link.releaseHeldEvents();
                                 compareWithLatestFirmware(version, slice);
                             });
                         });
                     });
}

void UtilitiesViewController::compareWithLatestFirmware(double version, const QString &slice) {
    ui->buttonUpdateFirmware->setEnabled(true);
    const double latest = FirmwareVersionCheck::latestVersion(slice);
    if (FirmwareVersionCheck::isLatestVersion(version, latest)) {
        busy.stopAfterAlert(
            QCoreApplication::translate("FirmwareVersionCheck",
                                        FirmwareVersionCheck::latestVersionTitle.toUtf8().constData()),
            QCoreApplication::translate("FirmwareVersionCheck",
                                        FirmwareVersionCheck::latestVersionMessage.toUtf8().constData()));
    } else {
        beginUpdate();
    }
    receivedString = QString();
}

void UtilitiesViewController::pauseThen(std::function<void()> step) {
    afterVersionCheckPause = std::move(step);
    keepAliveUntilDone();
    versionCheckPause.start();
}

void UtilitiesViewController::keepAliveUntilDone() {
    keptAlive = weak_from_this().lock();
}

void UtilitiesViewController::entered(const std::function<void()> &code) {
    const HeldWhileRunning held(weak_from_this());
    ++enteredDepth;
    code();
    if (--enteredDepth == 0)
        keepTab(versionCheckOrUpdateRuns());
}

void UtilitiesViewController::keepTab(bool keeps) {
    if (keepingItsTab == keeps)
        return;
    keepingItsTab = keeps;
    Q_EMIT keepsItsTabChanged(keeps);
}

bool UtilitiesViewController::versionCheckOrUpdateRuns() const {
    return versionCheckPause.isActive() || awaitingLatestFirmware || firmwareUpdate.holdsPort();
}

// Dropped from the event loop: this may be the last owner, and the code that calls this holds the pane
// until it has returned (entered).
void UtilitiesViewController::letGoWhenDone() {
    if (!keptAlive)
        return;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [pane = std::exchange(keptAlive, nullptr)] {}, Qt::QueuedConnection);
}

// The firmware update.

void UtilitiesViewController::buttonUpdateFirmware(QObject *sender) {
    if (Dialogs::current().askYesNo(tr(firstUpdateQuestion), QString())) {
        displayAndStartProgressIndicator(sender);
        readVersion = true;
        DeviceCommand::queryFirmwareVersion(link, currentQueryNumber);
        return;
    }
    readVersion = false;
    displayAndStartProgressIndicator(sender);
    beginUpdate();
}

// Return alone never leads to the hub's reset: the question that does defaults to "No".
void UtilitiesViewController::beginUpdate() {
    keepTab(true);
    if (!Dialogs::current().askYesNo(tr(secondUpdateQuestion).arg(BuildSettings::downloadSite()), QString(),
                                     Dialogs::DefaultAnswer::No)) {
        hideAndStopProgressIndicator(nullptr);
        return;
    }
    const QString chosen =
        Dialogs::current().chooseFile(tr(firmwareFileCaption), FirmwareFile::chooserFolder());
    if (chosen.isNull()) {
        hideAndStopProgressIndicator(nullptr);
        return;
    }
    // Read and checked before the hub is touched: a file that yields nothing would otherwise leave the hub
    // in its bootloader with nothing loaded.
    const FirmwareFile::Reading reading = FirmwareFile::read(chosen);
    if (!reading.problem.isNull()) {
        busy.stopAfterError(reading.problem);
        return;
    }
    // Another form the bootloader may take can still be sent, once the user has been warned.
    const QString hexProblem = IntelHexCheck::firstProblem(reading.lines);
    if (!hexProblem.isNull() &&
        !Dialogs::current().askYesNo(hexProblem, tr("Do you want to send it to the hub anyway?"),
                                     Dialogs::DefaultAnswer::No)) {
        hideAndStopProgressIndicator(nullptr);
        return;
    }
    // An answer or a time-out still to come would land between the bootloader's lines.
    if (link.hasRequestsOutstanding()) {
        busy.stopAfterError(tr(hubStillAnsweringMessage));
        return;
    }
    filename = chosen;
    firmwareUpdate.begin(reading.lines);
    UpdateFirmwareResetAndEnterBootloader();
}

// The update's steps, as the flow takes them: "7" "b", then "u" once the bootloader prompted ">", then
// the upload once it answered "U".
void UtilitiesViewController::UpdateFirmwareResetAndEnterBootloader() {
    if (!firmwareUpdate.enterBootloader())
        showAlert(tr(enteringBootloaderProblem), tr("Error"));
}

void UtilitiesViewController::judgeBootloaderAnswer() {
    switch (FirmwareUpdateFlow::stepFor(firmwareUpdate.stage(), receivedString)) {
    case FirmwareUpdateFlow::Step::SendUploadStart:
        return UpdateFirmwareWrite();
    case FirmwareUpdateFlow::Step::StartUpload:
        return UpdateFirmwareWrite2();
    // The stage stays, and a right answer later takes the port again; until then the pane and its window
    // are free, whatever the hub sent.
    case FirmwareUpdateFlow::Step::NotInBootloader:
        firmwareUpdate.letGoOfPort();
        return showAlert(tr("Failed to enter bootloader mode"), tr("Error"));
    case FirmwareUpdateFlow::Step::UploadNotStarted:
        firmwareUpdate.letGoOfPort();
        return showAlert(tr("Failed to upload data"), tr("Error"));
    case FirmwareUpdateFlow::Step::None:
        return;
    }
}

void UtilitiesViewController::UpdateFirmwareWrite() {
    if (!firmwareUpdate.requestUploadStart())
        showAlert(tr(uploadingDataProblem), tr("Error"));
}

void UtilitiesViewController::UpdateFirmwareWrite2() {
    if (!firmwareUpdate.enterUploadStage()) {
        busy.stopAfterAlert(tr(finalSequenceProblem), tr("Error"));
        return;
    }
    showUploadProgress(0, firmwareUpdate.lineCount());
    ui->firmwareUploadProgress->show();
    ui->firmwareUploadStatus->show();
    sinceProgressShown.invalidate();
    // The count takes the turning indicator's place: its animation would redraw the pane many times a
    // second for the whole upload. The pane is lit, so that the count can be read; its locked controls
    // show that it is busy.
    busy.stop();
    link.holdEvents();
    firmwareUpdate.upload();
}

// A progress bar repaints at once, and inside the dimmed pane that redraws the whole pane: a few steps a
// second are all the eye needs, and the last one always shows.
void UtilitiesViewController::uploadProgressed(int linesSent, int lineCount) {
    if (linesSent < lineCount && sinceProgressShown.isValid() &&
        sinceProgressShown.elapsed() < progressStepMs)
        return;
    sinceProgressShown.start();
    showUploadProgress(linesSent, lineCount);
}

// The count and the time left beside the bar, in the window's own text colour; screen readers get them
// as the bar's value and description.
void UtilitiesViewController::showUploadProgress(int linesSent, int lineCount) {
    const QString text =
        FirmwareProgress::text(linesSent, lineCount,
                               FirmwareProgress::timeLeft(firmwareUpdate.lines(), linesSent, link.speed(),
                                                          FirmwareUpload::pauseAfterLine));
    ui->firmwareUploadProgress->setRange(0, lineCount);
    ui->firmwareUploadProgress->setValue(linesSent);
    ui->firmwareUploadProgress->setFormat(text);
    ui->firmwareUploadProgress->setAccessibleDescription(text);
    ui->firmwareUploadStatus->setText(text);
}

void UtilitiesViewController::uploadFinished(bool completed) {
    firmwareUpdate.letGoOfPort();
    if (completed)
        busy.stopAfterAlert(tr("Finished Updating Firmware"), tr("Success"));
    else
        busy.stopAfterAlert(tr(finalSequenceProblem), tr("Error"));
    ui->firmwareUploadProgress->hide();
    ui->firmwareUploadStatus->hide();
    link.releaseHeldEvents();
}

// While the update holds the port the pane and the setup window's other tabs are locked, and the pane
// stays alive.
void UtilitiesViewController::portHoldChanged(bool held) {
    setControlsEnabled(!held);
    if (held) {
        keepTab(true);
        keepAliveUntilDone();
    } else {
        letGoWhenDone();
    }
    Q_EMIT firmwareUpdateRunningChanged(held);
}

// Unplugged while the bootloader's answer was awaited: nothing more can come, so the exchange ends here
// and the next update starts afresh. During the upload the next line notices.
void UtilitiesViewController::abandonBootloaderHandshake() {
    const FirmwareUpdateFlow::Stage stage = firmwareUpdate.abandon();
    busy.stop();
    // The program quits, and the user agreed to leave the update: no alert over the closed windows.
    if (SerialPortManager::shared().programIsEnding())
        return;
    showAlert(tr(stage == FirmwareUpdateFlow::Stage::AwaitingPrompt ? enteringBootloaderProblem
                                                                    : uploadingDataProblem),
              tr("Error"));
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
