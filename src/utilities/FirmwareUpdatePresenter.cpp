#include "FirmwareUpdatePresenter.h"

#include "DeviceCommandSenders.h"
#include "DeviceLink.h"
#include "Dialogs.h"
#include "FirmwareUpdatePreparation.h"
#include "FirmwareVersionCheck.h"
#include "PaneAlerts.h"
#include "PaneBusy.h"
#include "PaneEntry.h"
#include "SerialPortManager.h"
#include "UnfinishedUpdateRecord.h"

#include <QFileInfo>
#include <QLocale>
#include <QPushButton>

namespace {
const char *const firstUpdateQuestion =
    QT_TRANSLATE_NOOP("UtilitiesViewController", "Does the Grillora screen display 'PC Connected...' ?");
const char *const enteringBootloaderProblem =
    QT_TRANSLATE_NOOP("UtilitiesViewController", "Encountered problem with entering bootloader");
const char *const uploadingDataProblem =
    QT_TRANSLATE_NOOP("UtilitiesViewController", "Encountered problem with uploading data");
const char *const finalSequenceProblem =
    QT_TRANSLATE_NOOP("UtilitiesViewController", "Problem encountered during final bootloader sequence");
const char *const fileGoneOrChanged =
    QT_TRANSLATE_NOOP("UtilitiesViewController",
                      "The firmware file of the unfinished update is gone or has changed since. Choose the "
                      "firmware file (grillora.hex) again.");
const char *const hubSilentTitle =
    QT_TRANSLATE_NOOP("UtilitiesViewController", "The hub did not answer after the update");
const char *const hubSilentMessage =
    QT_TRANSLATE_NOOP("UtilitiesViewController",
                      "Its new firmware may not have started. Unplug the hub and plug it in again, then "
                      "press Finish update.");
} // namespace

FirmwareUpdatePresenter::FirmwareUpdatePresenter(DeviceLink &link, PaneEntry &entry, PaneBusy &busy,
                                                 QPushButton &updateButton, QProgressBar &progressBar,
                                                 QLabel &progressStatus)
    : link(link)
    , busy(busy)
    , updateButton(updateButton)
    , updateFlow(link, &entry)
    , checkFlow(link, entry)
    , progressDisplay(progressBar, progressStatus, updateFlow)
    , versionReadBack(link, entry) {
    progressDisplay.hide();
    entry.on(&versionReadBack, &FirmwareVersionReadBack::tryStarted, &versionReadBack,
             [this](int attempt, int tries) {
                 progressDisplay.showWaiting(
                     tr("Waiting for the hub to answer with its new firmware (try %1 of %2)")
                         .arg(attempt)
                         .arg(tries));
             });
    entry.on(&versionReadBack, &FirmwareVersionReadBack::answered, &versionReadBack,
             [this](const QString &version) { versionAnswered(version); });
    entry.on(&versionReadBack, &FirmwareVersionReadBack::silent, &versionReadBack,
             [this] { hubSilentAfterUpdate(); });
    entry.on(&versionReadBack, &FirmwareVersionReadBack::leftTheHub, &versionReadBack, [this] {
        progressDisplay.hide();
        this->busy.stop();
    });
    entry.on(&checkFlow, &FirmwareVersionCheckFlow::compared, &checkFlow,
             [this](bool hubIsUpToDate) { versionCompared(hubIsUpToDate); });
    // A plain send has no time-out of its own; the pane lights up before the alert, as on a time-out.
    entry.on(&checkFlow, &FirmwareVersionCheckFlow::hubDidNotAnswer, &checkFlow, [this] {
        this->busy.stop();
        PaneAlerts::showError(tr("Please try again"));
    });
    entry.on(&updateFlow, &FirmwareUpdateFlow::failed, &updateFlow,
             [this](FirmwareUpdateFlow::Problem problem) { showProblem(problem); });
    entry.on(&updateFlow, &FirmwareUpdateFlow::handshakeAbandoned, &updateFlow,
             [this](FirmwareUpdateFlow::Problem problem) { handshakeAbandoned(problem); });
    entry.on(&updateFlow, &FirmwareUpdateFlow::uploadStarted, &updateFlow, [this] { uploadStarted(); });
    entry.on(&updateFlow, &FirmwareUpdateFlow::progressed, &updateFlow, [this](int sent, int lineCount) {
        linesSent = sent;
        recorder.progressed(sent);
        progressDisplay.progressed(sent, lineCount);
    });
    entry.on(&updateFlow, &FirmwareUpdateFlow::finished, &updateFlow,
             [this](bool completed) { uploadFinished(completed); });
}

std::optional<QString> FirmwareUpdatePresenter::askAndStart() {
    if (Dialogs::current().askYesNo(tr(firstUpdateQuestion), QString())) {
        busy.start();
        checkFlow.awaitHubVersion(true);
        return DeviceCommand::queryFirmwareVersion(link).queryNumber;
    }
    checkFlow.awaitHubVersion(false);
    updateFollowsCheck = false;
    busy.start();
    beginUpdate();
    return std::nullopt;
}

void FirmwareUpdatePresenter::checkVersion(const QString &hubAnswer) {
    tellTabNeeded();
    // One check at a time: a second would share the pauses and the answer of the first.
    updateButton.setEnabled(false);
    checkFlow.start(hubAnswer);
}

void FirmwareUpdatePresenter::versionCompared(bool hubIsUpToDate) {
    updateButton.setEnabled(true);
    if (hubIsUpToDate) {
        busy.stopAfterAlert(
            QCoreApplication::translate("FirmwareVersionCheck",
                                        FirmwareVersionCheck::latestVersionTitle.toUtf8().constData()),
            QCoreApplication::translate("FirmwareVersionCheck",
                                        FirmwareVersionCheck::latestVersionMessage.toUtf8().constData()));
    } else {
        updateFollowsCheck = true;
        beginUpdate();
    }
}

void FirmwareUpdatePresenter::beginUpdate() {
    tellTabNeeded();
    const FirmwareUpdatePreparation::Outcome outcome = FirmwareUpdatePreparation::prepare(link);
    startWith(outcome, false);
}

void FirmwareUpdatePresenter::finishUpdate() {
    const std::optional<UnfinishedUpdate> record = UnfinishedUpdateRecord::forChosenDevice();
    if (!record)
        return tellRecordChanged();
    updateFollowsCheck = false;
    busy.start();
    tellTabNeeded();
    FirmwareUpdatePreparation::Outcome outcome;
    if (FirmwareFile::currentSha256(record->filePath) == record->sha256) {
        outcome = FirmwareUpdatePreparation::check(link, record->filePath);
    } else {
        showAlert(tr(fileGoneOrChanged), QString());
        outcome = FirmwareUpdatePreparation::chooseAndCheck(link, QFileInfo(record->filePath).absolutePath());
    }
    startWith(outcome, true);
}

// The questions took their time: the file sent is the file checked, or nothing is sent.
void FirmwareUpdatePresenter::startWith(const FirmwareUpdatePreparation::Outcome &outcome, bool finishing) {
    switch (outcome.kind) {
    case FirmwareUpdatePreparation::Outcome::Kind::Declined:
        return busy.stop();
    case FirmwareUpdatePreparation::Outcome::Kind::Problem:
        return busy.stopAfterError(outcome.problem);
    case FirmwareUpdatePreparation::Outcome::Kind::Ready:
        break;
    }
    const FirmwareFile::Reading &file = outcome.file;
    if (!FirmwareUpdatePreparation::isUnchanged(file))
        return busy.stopAfterError(FirmwareUpdatePreparation::changedProblem());
    updatedDevice = link.path();
    recorder.prepare(updatedDevice, file);
    if (finishing) {
        updateFlow.beginFinishing(file.lines);
        return;
    }
    updateFlow.begin(file.lines);
    updateFlow.enterBootloader();
}

bool FirmwareUpdatePresenter::takeChunk(const QString &text) {
    return versionReadBack.takeAnswer(text);
}

// After NotInBootloader or UploadNotStarted the exchange is not over: the flow keeps its stage,
// and a right answer in a later chunk still carries the update on after the alert. FinalSequence
// is reported just as uploadFinished() reports a failed upload.
void FirmwareUpdatePresenter::showProblem(FirmwareUpdateFlow::Problem problem) {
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
void FirmwareUpdatePresenter::uploadStarted() {
    linesSent = 0;
    recorder.uploadStarting();
    tellRecordChanged();
    progressDisplay.show(updateFlow.lineCount());
    busy.stop();
}

void FirmwareUpdatePresenter::endAfterCurrentLine(std::function<void()> ended) {
    const bool uploading = updateFlow.isUploading();
    updateFlow.endAfterCurrentLine([this, uploading, ended = std::move(ended)] {
        if (uploading)
            recorder.uploadEnded(linesSent);
        ended();
    });
}

// The record stays until the hub has answered again.
void FirmwareUpdatePresenter::uploadFinished(bool completed) {
    recorder.uploadEnded(completed ? updateFlow.lineCount() : linesSent);
    tellRecordChanged();
    // The button was locked, and the focus left it, for the upload; the alert gives it back once closed.
    updateButton.setFocus(Qt::OtherFocusReason);
    if (!completed) {
        busy.stopAfterAlert(tr(finalSequenceProblem), tr("Error"));
        progressDisplay.hide();
        return;
    }
    busy.stopAfterAlert(tr("Finished Updating Firmware"), tr("Success"));
    progressDisplay.hide();
    readVersionBack();
}

// The program may be ending, or the hub gone, by the time the alert is dismissed: then the record stays
// for the next start. So it does when the pane goes over to a device picked during the upload: no other
// hub's answer may stand for the updated one's.
void FirmwareUpdatePresenter::readVersionBack() {
    if (SerialPortManager::shared().programIsEnding() || !link.isOpen())
        return;
    busy.start();
    versionReadBack.start(updatedDevice);
}

void FirmwareUpdatePresenter::versionAnswered(const QString &version) {
    recorder.hubAnswered();
    progressDisplay.hide();
    tellRecordChanged();
    QString title = tr("The hub now runs firmware version %1.").arg(version);
    const std::optional<double> latest = checkFlow.latestNamed();
    if (updateFollowsCheck && latest) {
        title = FirmwareVersionCheck::isLatestVersion(FirmwareVersionCheck::hubVersion(version), *latest)
                    ? tr("The hub now runs firmware version %1, the latest release.").arg(version)
                    : tr("The hub now runs firmware version %1; the latest release is %2.")
                          .arg(version, QLocale::c().toString(*latest));
    }
    busy.stopAfterAlert(title, tr("Device Firmware Version"));
}

void FirmwareUpdatePresenter::hubSilentAfterUpdate() {
    progressDisplay.hide();
    busy.stopAfterAlert(tr(hubSilentTitle), tr(hubSilentMessage));
}

void FirmwareUpdatePresenter::tellRecordChanged() {
    if (recordChanged)
        recordChanged();
}

// The bootloader exchange ended without its answer (unplugged, a wrong answer, none in time); the pane
// lights up before the alert.
void FirmwareUpdatePresenter::handshakeAbandoned(FirmwareUpdateFlow::Problem problem) {
    busy.stop();
    // The program quits, and the user agreed to leave the update: no alert over the closed windows.
    if (SerialPortManager::shared().programIsEnding())
        return;
    // The problem is EnteringBootloader or UploadingData here, depending on which answer was
    // awaited when the device went away.
    showProblem(problem);
}

void FirmwareUpdatePresenter::tellTabNeeded() {
    if (tabNeeded)
        tabNeeded();
}
