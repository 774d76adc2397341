#pragma once

#include "FirmwareFile.h"
#include "FirmwareProgressDisplay.h"
#include "FirmwareUpdateFlow.h"
#include "FirmwareUpdatePreparation.h"
#include "FirmwareUpdateRecorder.h"
#include "FirmwareVersionCheckFlow.h"
#include "FirmwareVersionReadBack.h"

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <optional>

class DeviceLink;
class PaneBusy;
class PaneEntry;
class QLabel;
class QProgressBar;
class QPushButton;

// The firmware conversation as the Utilities pane shows it: the pane's firmware version check and update
// (the flows, which it owns), and what they tell the pane: the busy state, the questions before the
// update, the alerts (texts of the pane's own) and the upload's progress. The pane owns the presenter and
// everything it is given, so they all live as long as it does; the flows' signals reach it inside the
// pane's entry.
class FirmwareUpdatePresenter {
    Q_DECLARE_TR_FUNCTIONS(UtilitiesViewController)

public:
    FirmwareUpdatePresenter(DeviceLink &link, PaneEntry &entry, PaneBusy &busy, QPushButton &updateButton,
                            QProgressBar &progressBar, QLabel &progressStatus);

    FirmwareUpdateFlow &update() { return updateFlow; }
    const FirmwareUpdateFlow &update() const { return updateFlow; }
    FirmwareVersionCheckFlow &versionCheck() { return checkFlow; }
    const FirmwareVersionCheckFlow &versionCheck() const { return checkFlow; }

    const FirmwareVersionReadBack &readBack() const { return versionReadBack; }

    // The program ends without asking (FirmwareUpdateFlow::endAfterCurrentLine): the record keeps the
    // count of the lines that went, so that it tells how far the update came.
    void endAfterCurrentLine(std::function<void()> ended);

    // The version check, the update or the version's read-back after it runs: the pane keeps its tab.
    bool runs() const {
        return checkFlow.isRunning() || updateFlow.holdsPort() || versionReadBack.isWaiting();
    }
    // Called as the version check or the update begins, before its first question or pause.
    void whenTabIsNeeded(std::function<void()> call) { tabNeeded = std::move(call); }
    // Told whenever the record of an unfinished update may have changed (written, kept or removed).
    void onRecordChanged(std::function<void()> told) { recordChanged = std::move(told); }
    // The update button: the question whether the hub shows "PC Connected...". On "Yes" the pane is busy
    // and the hub is asked for its version, whose answer the check awaits: the query number of that "4".
    // On "No" the pane is busy and the update begins at once.
    std::optional<QString> askAndStart();
    // The hub's answer to "4" while the check awaits it: the pane keeps its tab, the update button is
    // locked until the comparison, and the check begins.
    void checkVersion(const QString &hubAnswer);
    // The question about the update file, the file and its checks, then the bootloader entry.
    void beginUpdate();
    // The unfinished update of the chosen hub sent again from its first line (FirmwareUpdateFlow's
    // finishing exchange); its file is chosen again when it is gone or has changed.
    void finishUpdate();
    // A chunk's text: taken (true) while the hub's version is read back after an update.
    bool takeChunk(const QString &text);

private:
    // The preparation's outcome: declined, a problem told, or the update (or its finish) begun.
    void startWith(const FirmwareUpdatePreparation::Outcome &outcome, bool finishing);
    void readVersionBack();
    void versionAnswered(const QString &version);
    void hubSilentAfterUpdate();
    void tellRecordChanged();
    void versionCompared(bool hubIsUpToDate);
    void showProblem(FirmwareUpdateFlow::Problem problem);
    void uploadStarted();
    void uploadFinished(bool completed);
    void handshakeAbandoned(FirmwareUpdateFlow::Problem problem);
    void tellTabNeeded();

    DeviceLink &link;
    PaneBusy &busy;
    QPushButton &updateButton;
    FirmwareUpdateFlow updateFlow;
    FirmwareVersionCheckFlow checkFlow;
    FirmwareProgressDisplay progressDisplay;
    std::function<void()> tabNeeded;
    FirmwareUpdateRecorder recorder;
    FirmwareVersionReadBack versionReadBack;
    std::function<void()> recordChanged;
    int linesSent = 0;
    bool updateFollowsCheck = false;
    // The device the update's lines went to.
    QString updatedDevice;
};
