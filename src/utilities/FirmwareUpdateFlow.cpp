/*
 * Drives the bootloader exchange as a small state machine: begin() stores the lines,
 * enterBootloader() takes the port and sends the first command, and each answer handed to
 * takeAnswer() leads to the next command, the upload or the end of the exchange. Two single-shot
 * timers act when no answer comes: one gives the exchange up, the other, used when finishing a cut
 * update, moves it on. The stage, the finishing flag and the port hold are shared by all these
 * paths. The upload's end arrives by signal in uploadEnded(), which frees the port and then the
 * link's held events.
 */
#include "FirmwareUpdateFlow.h"

#include "DeviceCommandSenders.h"
#include "DeviceLink.h"
#include "FirmwareProgress.h"
#include "FirmwareUpload.h"
#include "PaneEntry.h"

#include <utility>

namespace {
const QString bootloaderPrompt = QStringLiteral(">");
const QString bootloaderUploadStart = QStringLiteral("U");
} // namespace

QString FirmwareUpdateFlow::stageText(Stage stage) {
    switch (stage) {
    case Stage::Idle:
        break;
    case Stage::AwaitingPrompt:
        return QStringLiteral("1");
    case Stage::AwaitingUploadStart:
        return QStringLiteral("2");
    case Stage::Uploading:
        return QStringLiteral("3");
    }
    return QString();
}

bool FirmwareUpdateFlow::awaitsAnswer(Stage stage) {
    return stage == Stage::AwaitingPrompt || stage == Stage::AwaitingUploadStart;
}

// The whole text must equal the awaited answer: ">" leads on from AwaitingPrompt, but ">>" or an
// empty text gives NotInBootloader.
FirmwareUpdateFlow::Step FirmwareUpdateFlow::stepFor(Stage stage, const QString &answer) {
    switch (stage) {
    case Stage::AwaitingPrompt:
        return answer == bootloaderPrompt ? Step::SendUploadStart : Step::NotInBootloader;
    case Stage::AwaitingUploadStart:
        return answer == bootloaderUploadStart ? Step::StartUpload : Step::UploadNotStarted;
    case Stage::Idle:
    case Stage::Uploading:
        break;
    }
    return Step::None;
}

FirmwareUpdateFlow::FirmwareUpdateFlow(DeviceLink &link, PaneEntry *entry, QObject *parent)
    : QObject(parent)
    , link(link)
    , entry(entry)
    , firmwareUpload(std::make_unique<FirmwareUpload>(link)) {
    paneEntry().on(firmwareUpload.get(), &FirmwareUpload::progressed, this,
                   [this](int linesSent, int lineCount) { Q_EMIT progressed(linesSent, lineCount); });
    paneEntry().on(firmwareUpload.get(), &FirmwareUpload::finished, this,
                   [this](bool completed) { uploadEnded(completed); });
    answerWait.setSingleShot(true);
    answerWait.setInterval(answerPatience);
    paneEntry().on(&answerWait, &QTimer::timeout, this, [this] { answerWaitEnded(); });
    finishingQuiet.setSingleShot(true);
    finishingQuiet.setInterval(finishingWait);
    paneEntry().on(&finishingQuiet, &QTimer::timeout, this, [this] { finishingWaitEnded(); });
}

// Defined here, where FirmwareUpload is a complete type, as the unique_ptr needs it to delete the
// upload.
FirmwareUpdateFlow::~FirmwareUpdateFlow() = default;

void FirmwareUpdateFlow::endAfterCurrentLine(std::function<void()> ended) {
    firmwareUpload->endAfterLine(std::move(ended));
}

bool FirmwareUpdateFlow::isUploading() const {
    return firmwareUpload->isRunning();
}

std::chrono::milliseconds FirmwareUpdateFlow::timeLeft(int linesSent) const {
    return FirmwareProgress::timeLeft(bytesFromEachLine, linesSent, link.speed(),
                                      FirmwareUpload::pauseAfterLine);
}

void FirmwareUpdateFlow::begin(const QStringList &lines) {
    // The lines and their byte table are replaced together, since timeLeft() indexes the table by
    // a count of these lines.
    firmwareLines = lines;
    bytesFromEachLine = FirmwareProgress::bytesFromEachLine(lines);
    currentStage = Stage::AwaitingPrompt;
    finishing = false;
}

bool FirmwareUpdateFlow::beginFinishing(const QStringList &lines) {
    begin(lines);
    // Set after begin(), which clears it, so that a chunk arriving from now on takes the finishing
    // path in takeAnswer().
    finishing = true;
    if (!enterBootloader()) {
        finishing = false;
        return false;
    }
    // Runs beside answerWait, which enterBootloader() has started: the quiet lasts 2 s against 15
    // s, so it fires first and the exchange moves on instead of being given up.
    finishingQuiet.start();
    return true;
}

// Only the answer awaited moves the exchange on; the quiet's end moves it on too.
bool FirmwareUpdateFlow::takeFinishingAnswer(const QString &answer) {
    switch (stepFor(currentStage, answer)) {
    case Step::SendUploadStart:
        // Stopped before "u" goes out and restarted after it, so that "U" gets a full wait of its
        // own.
        finishingQuiet.stop();
        if (requestUploadStart())
            finishingQuiet.start();
        else
            finishing = false;
        break;
    case Step::StartUpload:
        finishingQuiet.stop();
        startUpload();
        break;
    case Step::NotInBootloader:
    case Step::UploadNotStarted:
    case Step::None:
        break;
    }
    // Asked of the upload itself, since startUpload() may have failed on a lost port.
    return isUploading();
}

void FirmwareUpdateFlow::finishingWaitEnded() {
    if (!finishing)
        return;
    // The stage tells which answer stayed out: without ">" send "u" and wait once more, without
    // "U" send the lines.
    if (currentStage == Stage::AwaitingPrompt) {
        if (requestUploadStart())
            finishingQuiet.start();
        else
            finishing = false;
    } else if (currentStage == Stage::AwaitingUploadStart) {
        startUpload();
    }
}

bool FirmwareUpdateFlow::enterBootloader() {
    // The hold comes first and the condition short-circuits, so no command is sent on a port the
    // flow does not hold. On failure the port is let go of before the pane hears of it.
    if (!holdPort() || !DeviceCommand::enterBootloader(link)) {
        letGoOfPort();
        Q_EMIT failed(Problem::EnteringBootloader);
        return false;
    }
    answerWait.start();
    return true;
}

bool FirmwareUpdateFlow::requestUploadStart() {
    // Set before sending, so that the next answer is compared with "U" and no longer with ">".
    currentStage = Stage::AwaitingUploadStart;
    if (!holdPort() || !DeviceCommand::beginFirmwareUpload(link)) {
        letGoOfPort();
        Q_EMIT failed(Problem::UploadingData);
        return false;
    }
    answerWait.start();
    return true;
}

bool FirmwareUpdateFlow::enterUploadStage() {
    answerWait.stop();
    currentStage = Stage::Uploading;
    return holdPort();
}

void FirmwareUpdateFlow::startUpload() {
    if (!enterUploadStage()) {
        Q_EMIT failed(Problem::FinalSequence);
        return;
    }
    Q_EMIT uploadStarted();
    // Events are held before the first line goes out; uploadEnded() releases them.
    link.holdEvents();
    firmwareUpload->start(firmwareLines);
}

bool FirmwareUpdateFlow::takeAnswer(const QString &answer) {
    if (!awaitsAnswer(currentStage))
        return false;
    if (finishing) {
        if (!takeFinishingAnswer(answer))
            return false;
        // The chunk now being handled arrived before holdEvents(), so it has to be held
        // separately.
        link.holdCurrentEventToo();
        return true;
    }
    switch (stepFor(currentStage, answer)) {
    case Step::SendUploadStart:
        requestUploadStart();
        break;
    case Step::StartUpload:
        startUpload();
        break;
    case Step::NotInBootloader:
        giveUpHandshake(Problem::NotInBootloader);
        break;
    case Step::UploadNotStarted:
        giveUpHandshake(Problem::UploadNotStarted);
        break;
    case Step::None:
        break;
    }
    if (!isUploading())
        return false;
    link.holdCurrentEventToo();
    return true;
}

// Unplugged while the bootloader's answer was awaited: nothing more can come, so the exchange ends here
// and the next update starts afresh. During the upload the next line notices.
void FirmwareUpdateFlow::deviceWentAway() {
    if (awaitsAnswer(currentStage)) {
        // abandon() returns the stage from before its reset to Idle, which picks the problem to
        // report.
        Q_EMIT handshakeAbandoned(abandon() == Stage::AwaitingPrompt ? Problem::EnteringBootloader
                                                                     : Problem::UploadingData);
    } else if (isUploading()) {
        abandon();
    }
}

// Not the answer awaited, or none in time: the exchange is over, and later chunks, a stray ">" among them,
// are no bootloader answers. The pane and its window are free again; a new update starts afresh.
void FirmwareUpdateFlow::giveUpHandshake(Problem problem) {
    abandon();
    Q_EMIT handshakeAbandoned(problem);
}

void FirmwareUpdateFlow::answerWaitEnded() {
    if (currentStage == Stage::AwaitingPrompt)
        giveUpHandshake(Problem::NotInBootloader);
    else if (currentStage == Stage::AwaitingUploadStart)
        giveUpHandshake(Problem::UploadNotStarted);
}

void FirmwareUpdateFlow::uploadEnded(bool completed) {
    // The order matters: the port is free when finished is emitted, and the held events are
    // released after its receivers have run. The stage stays Uploading.
    finishing = false;
    letGoOfPort();
    Q_EMIT finished(completed);
    link.releaseHeldEvents();
}

PaneEntry &FirmwareUpdateFlow::paneEntry() {
    return entry ? *entry : ownEntry;
}

// From "7" "b" to the last line the port carries the update's bytes alone. Held already: true while the
// link still holds it. False when the port is not there or not idle.
bool FirmwareUpdateFlow::holdPort() {
    if (holdingPort)
        return link.holdsExclusiveUse();
    if (!link.beginExclusiveUse())
        return false;
    // Set before the signal, so that a receiver asking holdsPort() already sees the new state.
    holdingPort = true;
    Q_EMIT portHoldChanged(true);
    return true;
}

// The hold may have ended with the port already (the hub was unplugged); the flow's hold ends here.
void FirmwareUpdateFlow::letGoOfPort() {
    // The flag is cleared as it is tested, so a repeated call does nothing and each hold is
    // reported ended once.
    if (!std::exchange(holdingPort, false))
        return;
    link.endExclusiveUse();
    Q_EMIT portHoldChanged(false);
}

FirmwareUpdateFlow::Stage FirmwareUpdateFlow::abandon() {
    answerWait.stop();
    // A running upload is just stopped here: its finished signal leads to uploadEnded(), which
    // lets go of the port.
    if (isUploading()) {
        firmwareUpload->stop();
        return currentStage;
    }
    // Idle before letGoOfPort() emits, so that receivers of portHoldChanged(false) find the
    // exchange over.
    const Stage stage = std::exchange(currentStage, Stage::Idle);
    finishingQuiet.stop();
    letGoOfPort();
    return stage;
}
