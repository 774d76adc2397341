#include "FirmwareUpload.h"

#include "DeviceLink.h"
#include "FirmwareFile.h"

#include <thread>
#include <utility>

namespace {
// A timer counts whole milliseconds: wait for the next one that is not too early.
std::chrono::milliseconds wholeMillisecondsAtLeast(std::chrono::nanoseconds time) {
    return std::chrono::ceil<std::chrono::milliseconds>(time);
}

// A precise timer may still come a millisecond late on a busy machine: the pause's timer ends this much
// before the pause, whose rest is slept out.
constexpr std::chrono::milliseconds sleptOut{2};

// The whole milliseconds before the time less sleptOut (none when it is that near).
std::chrono::milliseconds timerBefore(std::chrono::nanoseconds time) {
    return std::max(std::chrono::floor<std::chrono::milliseconds>(time) - sleptOut,
                    std::chrono::milliseconds(0));
}
} // namespace

FirmwareUpload::FirmwareUpload(DeviceLink &link, QObject *parent)
    : QObject(parent)
    , link(link) {
    // A coarse timer may fire up to 5 % early; the bootloader needs the whole pause.
    for (QTimer *timer : {&untilLineHasLeft, &pause}) {
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
    }
    connect(&untilLineHasLeft, &QTimer::timeout, this, &FirmwareUpload::lineHasLeft);
    connect(&pause, &QTimer::timeout, this, &FirmwareUpload::afterPause);
}

void FirmwareUpload::start(const QStringList &fileLines) {
    lines = fileLines;
    linesSent = 0;
    running = true;
    if (lines.isEmpty())
        return finish(true);
    sendNextLine();
}

void FirmwareUpload::stop() {
    if (running)
        finish(false);
}

bool FirmwareUpload::portIsOpen() const {
    return link.isOpen();
}

void FirmwareUpload::sendNextLine() {
    if (!portIsOpen())
        return finish(false);
    // One write per character; the traffic log shows the line as one.
    if (!link.sendPieces(FirmwareFile::characterWrites(lines.at(linesSent))))
        return finish(false);
    startPause();
}

// The pause is the bootloader's time to store the line, so it counts from the moment the line's last
// byte has left the wire: at 9600 baud a line of 44 characters takes 46 ms after the kernel has taken it.
// The line counts as sent at that moment.
//
// A timer rounded up to whole milliseconds, and late by its own dispatch, added about 1.8 ms to every
// line; so the pause's timer ends a little before the pause's end, and the rest (a few milliseconds) is
// slept out, never less than the whole pause.
void FirmwareUpload::startPause() {
    const std::chrono::nanoseconds untilQuiet = link.timeUntilOutputHasLeftTheWire();
    pauseEnd = std::chrono::steady_clock::now() + untilQuiet + pauseAfterLine;
    untilLineHasLeft.start(wholeMillisecondsAtLeast(untilQuiet));
    pause.start(timerBefore(untilQuiet + pauseAfterLine));
}

// True once the pause has passed whole; false when the timer was started again for what is left.
bool FirmwareUpload::pauseHasPassed() {
    const std::chrono::nanoseconds left = pauseEnd - std::chrono::steady_clock::now();
    if (left > sleptOut + std::chrono::milliseconds(1)) {
        pause.start(timerBefore(left));
        return false;
    }
    if (left > std::chrono::nanoseconds(0))
        std::this_thread::sleep_until(pauseEnd);
    return true;
}

void FirmwareUpload::lineHasLeft() {
    if (!running)
        return;
    if (!portIsOpen())
        return finish(false);
    const std::chrono::nanoseconds remaining = link.timeUntilOutputHasLeftTheWire();
    if (remaining > std::chrono::nanoseconds(0))
        return startPause();
    ++linesSent;
    // Told first, also when the program ends after this line: the line went.
    Q_EMIT progressed(linesSent, int(lines.size()));
    endsAfterThisLine();
}

void FirmwareUpload::afterPause() {
    if (!running)
        return;
    if (!portIsOpen())
        return finish(false);
    // The driver still held bytes when the pause was due: the quiet starts after them.
    if (untilLineHasLeft.isActive() || link.timeUntilOutputHasLeftTheWire() > std::chrono::nanoseconds(0))
        return startPause();
    if (!pauseHasPassed())
        return;
    if (linesSent == lines.size())
        return finish(true);
    sendNextLine();
}

void FirmwareUpload::endAfterLine(std::function<void()> ended) {
    endedAfterLine = std::move(ended);
    if (!running || !untilLineHasLeft.isActive())
        endsAfterThisLine();
}

bool FirmwareUpload::endsAfterThisLine() {
    if (!endedAfterLine)
        return false;
    untilLineHasLeft.stop();
    pause.stop();
    running = false;
    const std::function<void()> ended = std::exchange(endedAfterLine, nullptr);
    ended();
    return true;
}

void FirmwareUpload::finish(bool completed) {
    untilLineHasLeft.stop();
    pause.stop();
    running = false;
    Q_EMIT finished(completed);
}
