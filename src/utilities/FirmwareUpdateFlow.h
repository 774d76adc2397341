#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

class DeviceLink;
class FirmwareUpload;

// The firmware update's exchange with the hub, from the bootloader entry to the upload's end, through
// the pane's link. The pane asks the questions, shows the alerts and the progress; this flow keeps the
// stage, sends the bootloader's commands, holds the port and runs the upload.
//
// From the bootloader entry to the upload's end (or a failure that ends the exchange) the flow holds the
// link's port exclusively (portHoldChanged). A failed send ends the hold, and so does a wrong answer of
// the bootloader (letGoOfPort), so that whatever the hub sends the pane and its window are never locked:
// the stage stays, the next chunk is judged again, and a right answer takes the port again.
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

    // The stage as the pane's bootloaderSequence tells it: null, "1", "2", "3".
    static QString stageText(Stage stage);
    static Step stepFor(Stage stage, const QString &answer);
    static bool awaitsAnswer(Stage stage);

    explicit FirmwareUpdateFlow(DeviceLink &link, QObject *parent = nullptr);
    ~FirmwareUpdateFlow() override;

    Stage stage() const { return currentStage; }
    bool holdsPort() const { return holdingPort; }
    bool isUploading() const;
    int lineCount() const { return int(firmwareLines.size()); }
    const QStringList &lines() const { return firmwareLines; }

    // A new exchange that will upload these lines: the stage becomes AwaitingPrompt.
    void begin(const QStringList &lines);
    // The port is taken and "7" "b" sent. False, with the port let go of, when the port could not be
    // taken or a send failed.
    bool enterBootloader();
    // The stage becomes AwaitingUploadStart and "u" is sent. False, with the port let go of, when the
    // port is not held (nor could be taken) or the send failed.
    bool requestUploadStart();
    // The stage becomes Uploading. False when the port is no longer held (it went away).
    bool enterUploadStage();
    // Sends the lines; progressed and finished follow.
    void upload();
    // The hold ends (nothing when none): after the upload, or a failure.
    void letGoOfPort();
    // The device went away while an answer was awaited: the exchange ends, the stage becomes Idle and
    // the port is let go of. The stage it had. During the upload: it fails at once (finished(false)) and
    // the stage stays Uploading.
    Stage abandon();

Q_SIGNALS:
    // The port was taken (true) or let go of (false).
    void portHoldChanged(bool held);
    void progressed(int linesSent, int lineCount);
    void finished(bool completed);

private:
    bool holdPort();

    DeviceLink &link;
    std::unique_ptr<FirmwareUpload> firmwareUpload;
    Stage currentStage = Stage::Idle;
    QStringList firmwareLines;
    bool holdingPort = false;
};
