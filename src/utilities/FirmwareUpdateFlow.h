#pragma once

#include "PaneEntry.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

class DeviceLink;
class FirmwareUpload;

// The firmware update's exchange with the hub, from the bootloader entry to the upload's end, through
// the pane's link. The pane (FirmwareUpdatePresenter) asks the questions and shows what the flow tells it
// (failed, uploadStarted, progressed, finished); this flow keeps the stage, takes the bootloader's answers,
// sends its commands, holds the port and the link's events during the upload, and runs the upload. The pane
// owns the flow; the upload's events reach the flow through the pane's entry (PaneEntry), which holds the
// pane meanwhile.
//
// From the bootloader entry to the upload's end (or a failure that ends the exchange) the flow holds the
// link's port exclusively (portHoldChanged). A failed send ends the hold. A wrong answer of the bootloader,
// or none within answerPatience, ends the exchange (handshakeAbandoned): the stage goes back to Idle and
// later chunks are no bootloader answers, so that whatever the hub sends, or fails to send, the pane and
// its window are never locked and a stray ">" never sends "u".
class FirmwareUpdateFlow : public QObject {
    Q_OBJECT

public:
    enum class Stage {
        Idle,                // no update yet, or the exchange was abandoned
        AwaitingPrompt,      // "7" "b" sent: the bootloader's ">" is awaited
        AwaitingUploadStart, // "u" sent: the bootloader's "U" is awaited
        Uploading,           // the file's lines go out; the stage stays so once they have
    };
    // What the bootloader's answer leads to at a stage.
    enum class Step {
        None,             // no answer is awaited at that stage
        SendUploadStart,  // ">" came: "u" goes out
        StartUpload,      // "U" came: the upload begins
        NotInBootloader,  // anything else while ">" was awaited
        UploadNotStarted, // anything else while "U" was awaited
    };
    // What went wrong, for the pane's alert.
    enum class Problem {
        EnteringBootloader, // the port could not be taken or "7" "b" not sent; or unplugged awaiting ">"
        UploadingData,      // "u" could not be sent; or unplugged awaiting "U"
        NotInBootloader,    // the answer to "7" "b" was not ">"
        UploadNotStarted,   // the answer to "u" was not "U"
        FinalSequence,      // the port went away before the upload, or the upload failed
    };

    // How long the bootloader's ">" (after "7" "b") and its "U" (after "u") are each waited for.
    static constexpr std::chrono::seconds answerPatience{15};

    // The stage as the pane's bootloaderSequence tells it: null, "1", "2", "3".
    static QString stageText(Stage stage);
    static Step stepFor(Stage stage, const QString &answer);
    static bool awaitsAnswer(Stage stage);

    // Without the pane's entry the upload's events enter the flow through an entry of its own.
    explicit FirmwareUpdateFlow(DeviceLink &link, PaneEntry *entry = nullptr, QObject *parent = nullptr);
    ~FirmwareUpdateFlow() override;

    Stage stage() const { return currentStage; }
    bool holdsPort() const { return holdingPort; }
    bool isUploading() const;
    // The program ends without asking (SIGTERM): the upload stops once the line being sent has left the
    // wire, or at once when no line is on its way, and the call runs; nothing else is sent or shown, and
    // the hub stays in its bootloader.
    void endAfterCurrentLine(std::function<void()> ended);
    int lineCount() const { return int(firmwareLines.size()); }
    const QStringList &lines() const { return firmwareLines; }
    // How long the upload still takes once linesSent lines have gone, at the port's speed.
    std::chrono::milliseconds timeLeft(int linesSent) const;

    // A new exchange that will upload these lines: the stage becomes AwaitingPrompt.
    void begin(const QStringList &lines);

    // Finishing a cut update, whose hub may be running, waiting at its bootloader's prompt or still taking
    // lines, with the update's own bytes only: "7" "b"; ">" brings "u", and so does a quiet of
    // finishingWait (a bootloader at its prompt takes nothing but "u"); "U" brings the lines, and so does
    // a quiet of finishingWait after "u" (a bootloader still taking lines answers nothing: the bytes it
    // took since form a line that is no record, which it refuses). Other answers meanwhile are no
    // bootloader's and are left alone. False as enterBootloader.
    static constexpr std::chrono::milliseconds finishingWait{2000};
    bool beginFinishing(const QStringList &lines);
    bool isFinishing() const { return finishing; }
    // The port is taken and "7" "b" sent. False, with the port let go of, when the port could not be
    // taken or a send failed (failed(EnteringBootloader)).
    bool enterBootloader();
    // The stage becomes AwaitingUploadStart and "u" is sent. False, with the port let go of, when the
    // port is not held (nor could be taken) or the send failed (failed(UploadingData)).
    bool requestUploadStart();
    // The stage becomes Uploading. False when the port is no longer held (it went away).
    bool enterUploadStage();
    // The stage becomes Uploading, uploadStarted, the link's events are held and the lines go out;
    // progressed and finished follow. failed(FinalSequence) when the port is no longer held.
    void startUpload();
    // A chunk's text while the bootloader's answer is awaited leads to its step (stepFor); a wrong answer
    // lets go of the port (failed). True when the upload has begun with it: the link then hands the
    // chunk over again once the upload has ended, and the pane leaves it until then.
    bool takeAnswer(const QString &answer);
    // The device went away: an answer awaited ends the exchange (abandon, handshakeAbandoned with the
    // problem of its stage); an upload under way fails at once.
    void deviceWentAway();
    // The hold ends (nothing when none): after the upload, or a failure.
    void letGoOfPort();
    // The device went away while an answer was awaited: the exchange ends, the stage becomes Idle and
    // the port is let go of. The stage it had. During the upload: it fails at once (finished(false)) and
    // the stage stays Uploading.
    Stage abandon();

Q_SIGNALS:
    // The port was taken (true) or let go of (false).
    void portHoldChanged(bool held);
    void failed(FirmwareUpdateFlow::Problem problem);
    void handshakeAbandoned(FirmwareUpdateFlow::Problem problem);
    void uploadStarted();
    void progressed(int linesSent, int lineCount);
    // After the port has been let go of; the link's events are released once the pane has shown it.
    void finished(bool completed);

private:
    bool holdPort();
    void giveUpHandshake(Problem problem);
    void answerWaitEnded();
    bool takeFinishingAnswer(const QString &answer);
    void finishingWaitEnded();
    void uploadEnded(bool completed);
    PaneEntry &paneEntry();

    DeviceLink &link;
    PaneEntry *entry;
    PaneEntry ownEntry;
    std::unique_ptr<FirmwareUpload> firmwareUpload;
    QTimer answerWait;
    Stage currentStage = Stage::Idle;
    QStringList firmwareLines;
    // FirmwareProgress::bytesFromEachLine of the lines.
    std::vector<qint64> bytesFromEachLine;
    bool holdingPort = false;
    bool finishing = false;
    QTimer finishingQuiet;
};
