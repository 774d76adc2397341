#include "FirmwareUpdateFlow.h"

#include "DeviceCommandSenders.h"
#include "DeviceLink.h"
#include "FirmwareUpload.h"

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

FirmwareUpdateFlow::FirmwareUpdateFlow(DeviceLink &link, QObject *parent)
    : QObject(parent)
    , link(link)
    , firmwareUpload(std::make_unique<FirmwareUpload>(link)) {
    connect(firmwareUpload.get(), &FirmwareUpload::progressed, this, &FirmwareUpdateFlow::progressed);
    connect(firmwareUpload.get(), &FirmwareUpload::finished, this, &FirmwareUpdateFlow::finished);
}

FirmwareUpdateFlow::~FirmwareUpdateFlow() = default;

bool FirmwareUpdateFlow::isUploading() const {
    return firmwareUpload->isRunning();
}

void FirmwareUpdateFlow::begin(const QStringList &lines) {
    firmwareLines = lines;
    currentStage = Stage::AwaitingPrompt;
}

bool FirmwareUpdateFlow::enterBootloader() {
    if (!holdPort() || !DeviceCommand::enterBootloader(link)) {
        letGoOfPort();
        return false;
    }
    return true;
}

bool FirmwareUpdateFlow::requestUploadStart() {
    currentStage = Stage::AwaitingUploadStart;
    if (!holdPort() || !DeviceCommand::beginFirmwareUpload(link)) {
        letGoOfPort();
        return false;
    }
    return true;
}

bool FirmwareUpdateFlow::enterUploadStage() {
    currentStage = Stage::Uploading;
    return holdPort();
}

void FirmwareUpdateFlow::upload() {
    firmwareUpload->start(firmwareLines);
}

// From "7" "b" to the last line the port carries the update's bytes alone. Held already: true while the
// link still holds it. False when the port is not there or not idle.
bool FirmwareUpdateFlow::holdPort() {
    if (holdingPort)
        return link.holdsExclusiveUse();
    if (!link.beginExclusiveUse())
        return false;
    holdingPort = true;
    Q_EMIT portHoldChanged(true);
    return true;
}

// The hold may have ended with the port already (the hub was unplugged); the flow's hold ends here.
void FirmwareUpdateFlow::letGoOfPort() {
    if (!std::exchange(holdingPort, false))
        return;
    link.endExclusiveUse();
    Q_EMIT portHoldChanged(false);
}

FirmwareUpdateFlow::Stage FirmwareUpdateFlow::abandon() {
    if (isUploading()) {
        firmwareUpload->stop();
        return currentStage;
    }
    const Stage stage = std::exchange(currentStage, Stage::Idle);
    letGoOfPort();
    return stage;
}
