#include "FirmwareUpdatePresenter.h"

#include "DeviceCommandSenders.h"
#include "Dialogs.h"
#include "FirmwareUpdatePreparation.h"
#include "FirmwareVersionCheck.h"
#include "PaneAlerts.h"
#include "PaneBusy.h"
#include "PaneEntry.h"
#include "SerialPortManager.h"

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
} // namespace

FirmwareUpdatePresenter::FirmwareUpdatePresenter(DeviceLink &link, PaneEntry &entry, PaneBusy &busy,
                                                 QPushButton &updateButton, QProgressBar &progressBar,
                                                 QLabel &progressStatus)
    : link(link)
    , busy(busy)
    , updateButton(updateButton)
    , updateFlow(link, &entry)
    , checkFlow(link, entry)
    , progressDisplay(progressBar, progressStatus, updateFlow) {
    progressDisplay.hide();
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
    entry.on(&updateFlow, &FirmwareUpdateFlow::progressed, &updateFlow,
             [this](int linesSent, int lineCount) { progressDisplay.progressed(linesSent, lineCount); });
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
        beginUpdate();
    }
}

void FirmwareUpdatePresenter::beginUpdate() {
    tellTabNeeded();
    const FirmwareUpdatePreparation::Outcome outcome = FirmwareUpdatePreparation::prepare(link);
    switch (outcome.kind) {
    case FirmwareUpdatePreparation::Outcome::Kind::Declined:
        return busy.stop();
    case FirmwareUpdatePreparation::Outcome::Kind::Problem:
        return busy.stopAfterError(outcome.problem);
    case FirmwareUpdatePreparation::Outcome::Kind::Ready:
        break;
    }
    updateFlow.begin(outcome.lines);
    updateFlow.enterBootloader();
}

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
    progressDisplay.show(updateFlow.lineCount());
    busy.stop();
}

void FirmwareUpdatePresenter::uploadFinished(bool completed) {
    // The button was locked, and the focus left it, for the upload; the alert gives it back once closed.
    updateButton.setFocus(Qt::OtherFocusReason);
    if (completed)
        busy.stopAfterAlert(tr("Finished Updating Firmware"), tr("Success"));
    else
        busy.stopAfterAlert(tr(finalSequenceProblem), tr("Error"));
    progressDisplay.hide();
}

// The bootloader exchange ended without its answer (unplugged, a wrong answer, none in time); the pane
// lights up before the alert.
void FirmwareUpdatePresenter::handshakeAbandoned(FirmwareUpdateFlow::Problem problem) {
    busy.stop();
    // The program quits, and the user agreed to leave the update: no alert over the closed windows.
    if (SerialPortManager::shared().programIsEnding())
        return;
    showProblem(problem);
}

void FirmwareUpdatePresenter::tellTabNeeded() {
    if (tabNeeded)
        tabNeeded();
}
