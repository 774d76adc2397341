/*
 * Takes the hub's version answer through a chain of steps: a pause, the reading of the version,
 * the request for the latest release, a second pause and the comparison, told by compared(). Both
 * pauses share one timer and one stored step, so only one step can wait at a time. The link's
 * events are held during each pause and released by the step that follows it.
 */
#include "FirmwareVersionCheckFlow.h"

#include "DeviceLink.h"
#include "DeviceRequest.h"
#include "FirmwareVersionCheck.h"
#include "PaneEntry.h"
#include "WebServiceClient.h"

#include <chrono>
#include <optional>
#include <utility>

namespace {
// Before the check reads the hub's answer, and before it compares it with the latest release.
constexpr std::chrono::milliseconds pauseTime{500};
} // namespace

FirmwareVersionCheckFlow::FirmwareVersionCheckFlow(DeviceLink &link, PaneEntry &entry, QObject *parent)
    : QObject(parent)
    , link(link)
    , entry(entry) {
    pause.setSingleShot(true);
    pause.setTimerType(Qt::PreciseTimer);
    pause.setInterval(pauseTime);
    entry.on(&pause, &QTimer::timeout, this, [this] {
        // Taken out and cleared before it runs, so that a step may store the next one without
        // having it wiped afterwards.
        const std::function<void()> step = std::move(afterPause);
        afterPause = nullptr;
        this->entry.letGoWhenDone();
        step();
    });
    answerWait.setSingleShot(true);
    answerWait.setInterval(DeviceRequest::timeout);
    entry.on(&answerWait, &QTimer::timeout, this, [this] {
        awaitingHubVersion = false;
        Q_EMIT hubDidNotAnswer();
    });
}

// Passing false also ends an earlier wait, so hubDidNotAnswer cannot come from it later.
void FirmwareVersionCheckFlow::awaitHubVersion(bool awaits) {
    awaitingHubVersion = awaits;
    if (awaits)
        answerWait.start();
    else
        answerWait.stop();
}

void FirmwareVersionCheckFlow::start(const QString &hubAnswer) {
    answerWait.stop();
    link.holdEvents();
    pauseThen([this, hubAnswer] {
        const double version = FirmwareVersionCheck::hubVersion(hubAnswer);
        const long long major = FirmwareVersionCheck::majorVersion(version);
        awaitingHubVersion = false;
        // For the answer "10.5" this passes version 10.5 and major 10. The request is made before
        // the held events are released, so they find awaitingLatestFirmware already set.
        fetchLatestFirmware(version, major);
        link.releaseHeldEvents();
    });
}

void FirmwareVersionCheckFlow::fetchLatestFirmware(double version, long long major) {
    WebServiceClient &client = WebServiceClient::shared();
    const QString url = client.serviceURL(WebServiceClient::getLatestFirmwareEndpoint,
                                          {FirmwareVersionCheck::majorVersionSegment(major)});
    awaitingLatestFirmware = true;
    client.fetchText(
        url, entry.hold(), entry.answering([this, version, major](const std::optional<QString> &body) {
            awaitingLatestFirmware = false;
            // A body without a value becomes an empty slice, which later reads as version 0.
            const QString slice = FirmwareVersionCheck::latestVersionSlice(body.value_or(QString()), major);
            link.holdEvents();
            pauseThen([this, version, slice] {
                // What arrived during the pause comes first, before the update may take the hub into its
                // bootloader and judge every chunk as the bootloader's answer.
                link.releaseHeldEvents();
                latest = FirmwareVersionCheck::latestVersion(slice);
                // Equality, not order: a hub at 10.6 with 10.5 as the latest release gives false
                // too.
                Q_EMIT compared(FirmwareVersionCheck::isLatestVersion(version, *latest));
            });
        }));
}

// A call during a running pause replaces the waiting step and starts the 500 ms again.
void FirmwareVersionCheckFlow::pauseThen(std::function<void()> step) {
    afterPause = std::move(step);
    entry.keepAliveUntilDone();
    pause.start();
}
