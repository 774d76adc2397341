#include "SerialPort.h"

#include "DeviceLinkListener.h"
#include "DeviceLog.h"
#include "NativeLine.h"
#include "OpenFailure.h"

#include <algorithm>
#include <cerrno>
#include <utility>

namespace {
// How long a write may wait for room in a full output queue before it counts as failed.
constexpr std::chrono::milliseconds writePatience{1000};
// The most of a pending request's reply kept: far beyond any answer of the hub. A line that sends without
// end keeps only its newest bytes, which is all the reply tests read beyond the count.
constexpr qsizetype receiveBufferLimit = 64 * 1024;
// A write to a quiet line starts on the wire this much later at most: a USB adapter's chip gets the
// bytes in the next frame of the bus, 1 ms apart. A pseudo-terminal hands them to its reader at once.
constexpr std::chrono::milliseconds busFrameTime{1};
} // namespace

SerialPort::SerialPort(const QString &path)
    : devicePath(path) {
    clock.start();
    timeoutTimer.setSingleShot(true);
    timeoutTimer.setTimerType(Qt::PreciseTimer);
    timeoutTimer.setInterval(DeviceRequest::timeout);
    connect(&timeoutTimer, &QTimer::timeout, this, &SerialPort::handleTimeout);

    // Qt Serial Port emits these from inside its own descriptor notifier; closing the port there would
    // delete that notifier under its caller, so chunks are handled from the event loop instead.
    connect(&line, &QSerialPort::readyRead, this, &SerialPort::readReceivedChunks, Qt::QueuedConnection);
    connect(&line, &QSerialPort::errorOccurred, this, &SerialPort::noticeLineError);
}

SerialPort::~SerialPort() {
    blockSignals(true);
    close();
}

bool SerialPort::open() {
    if (line.isOpen())
        return true;
    line.setPortName(devicePath);
    line.setBaudRate(lineSpeed);
    line.setDataBits(QSerialPort::Data8);
    line.setParity(QSerialPort::NoParity);
    line.setStopBits(QSerialPort::OneStop);
    line.setFlowControl(QSerialPort::NoFlowControl);
    if (!line.open(QIODevice::ReadWrite)) {
        lastOpenError = reasonForFailedOpen(devicePath, line.error(), errno);
        qCWarning(deviceLog).noquote() << "Could not open" << devicePath << "-" << line.errorString();
        Q_EMIT openStateChanged();
        return false;
    }
    ++openings;
    lastOpenError = 0;
    handOverTime = NativeLine::isPseudoTerminal(int(line.handle())) ? std::chrono::nanoseconds(0)
                                                                    : std::chrono::nanoseconds(busFrameTime);
    applyLineSettings();
    QString failure;
    if (!NativeLine::driveRtsAndDtrOff(int(line.handle()), &failure))
        qCWarning(deviceLog).noquote()
            << "Could not drive RTS and DTR off on" << devicePath << "-" << failure;
    Q_EMIT openStateChanged();
    return true;
}

void SerialPort::close() {
    if (!line.isOpen())
        return;
    closing = true;
    NativeLine::stopFlowControlAndDrain(int(line.handle()));
    line.close();
    closing = false;
    Q_EMIT openStateChanged();
}

void SerialPort::setSpeed(qint32 baudRate) {
    // A change of the line's settings while an update's bytes are on their way could garble them.
    if (exclusiveUser)
        return;
    if (line.isOpen() && !line.setBaudRate(baudRate)) {
        qCWarning(deviceLog).noquote()
            << "Could not set" << baudRate << "baud on" << devicePath << "-" << line.errorString();
        return;
    }
    lineSpeed = baudRate;
    if (line.isOpen())
        applyLineSettings();
}

// Qt Serial Port sets speed, character size, parity, stop bits, flow control and raw mode; the rest is
// set on the descriptor, at opening and again after each change of a setting through Qt.
void SerialPort::applyLineSettings() {
    QString failure;
    if (!NativeLine::applyFixedControlSettings(int(line.handle()), &failure))
        qCWarning(deviceLog).noquote()
            << "Could not apply the line settings on" << devicePath << "-" << failure;
}

void SerialPort::setListener(DeviceLinkListener *listener) {
    if (exclusiveUser)
        listenerAfterExclusiveUse = listener;
    else
        currentListener = listener;
}

void SerialPort::dropListener(DeviceLinkListener *listener) {
    if (!listener)
        return;
    if (currentListener == listener)
        currentListener = nullptr;
    if (listenerAfterExclusiveUse == listener)
        listenerAfterExclusiveUse = nullptr;
    endExclusiveUse(listener);
}

void SerialPort::queueRequest(DeviceRequest request) {
    // Behind nothing queued, it continues the command started last, which has failed.
    if (request.continuesCommand && waiting.empty() && startedCommandFailed)
        return;
    waiting.push_back(std::move(request));
    startQueuedRequests();
}

bool SerialPort::sendBytes(const QByteArray &bytes, const DeviceLinkListener *sender) {
    return sendPieces({bytes}, sender);
}

bool SerialPort::sendPieces(const QList<QByteArray> &pieces, const DeviceLinkListener *sender) {
    if (!line.isOpen())
        return false;
    if (exclusiveUser && exclusiveUser != sender) {
        qCWarning(deviceLog).noquote()
            << "Held back a write to" << devicePath << "- a firmware update holds the port";
        return false;
    }
    QByteArray written;
    bool allWritten = true;
    for (const QByteArray &piece : pieces) {
        if (piece.isEmpty())
            continue;
        if (!write(piece)) {
            allWritten = false;
            break;
        }
        written += piece;
    }
    if (!written.isEmpty())
        Q_EMIT chunkWritten(written, ChunkSecrecy::Plain);
    return allWritten;
}

bool SerialPort::beginExclusiveUse(DeviceLinkListener *user) {
    if (!user || exclusiveUser || !line.isOpen() || pending || !waiting.empty())
        return false;
    listenerAfterExclusiveUse = currentListener == user ? nullptr : currentListener;
    currentListener = user;
    exclusiveUser = user;
    return true;
}

void SerialPort::endExclusiveUse(DeviceLinkListener *user) {
    if (!user || exclusiveUser != user)
        return;
    exclusiveUser = nullptr;
    if (listenerAfterExclusiveUse)
        currentListener = std::exchange(listenerAfterExclusiveUse, nullptr);
    startQueuedRequests();
}

std::chrono::nanoseconds SerialPort::characterTime() const {
    // Ten bits a character on an 8N1 line: start bit, eight data bits, stop bit.
    return std::chrono::nanoseconds(std::chrono::seconds(10)) / std::max(lineSpeed, 1);
}

std::chrono::nanoseconds SerialPort::timeUntilOutputHasLeftTheWire() const {
    const std::chrono::nanoseconds now(clock.nsecsElapsed());
    std::chrono::nanoseconds remaining = std::max(wireBusyUntil - now, std::chrono::nanoseconds(0));
    // The driver's count leaves out the character in the UART's shift register.
    if (line.isOpen()) {
        const int queued = NativeLine::outputQueueLength(int(line.handle()));
        if (queued > 0)
            remaining = std::max(remaining, (queued + 1) * characterTime());
    }
    return remaining;
}

// Written on the descriptor itself, not through QSerialPort::write: its buffer goes out only from the
// event loop, and waitForBytesWritten would deliver received chunks in the middle of starting a request.
bool SerialPort::write(const QByteArray &bytes) {
    if (!line.isOpen())
        return false;
    if (NativeLine::writeAll(int(line.handle()), bytes, writePatience)) {
        const std::chrono::nanoseconds now(clock.nsecsElapsed());
        wireBusyUntil = std::max(wireBusyUntil, now + handOverTime) + bytes.size() * characterTime();
        Q_EMIT wroteToLine(bytes.size());
        return true;
    }
    qCWarning(deviceLog).noquote() << "Could not write to" << devicePath;
    return false;
}

// Requests without a test, or whose test accepts the empty buffer, complete as soon as they are written
// (with no event), so a run of them goes out back to back until one has to wait.
void SerialPort::startQueuedRequests() {
    while (!pending && !exclusiveUser && !waiting.empty()) {
        DeviceRequest next = std::move(waiting.front());
        waiting.pop_front();
        startRequest(std::move(next));
    }
}

void SerialPort::startRequest(DeviceRequest request) {
    receiveBuffer.clear();
    pending = PendingRequest{std::move(request), ++startedRequests, false};
    timeoutTimer.start();
    if (!pending->request.continuesCommand)
        startedCommandFailed = false;
    if (!write(pending->request.payload)) {
        startedCommandFailed = true;
        dropRestOfCommand();
        return;
    }
    const bool secretPayload = pending->request.secret == DeviceRequest::Secret::Payload;
    if (!pending->request.payload.isEmpty())
        Q_EMIT chunkWritten(pending->request.payload,
                            secretPayload ? ChunkSecrecy::MayHoldSecret : ChunkSecrecy::Plain);
    secretAnswers.requestWritten(pending->request);
    if (pendingReplyTestPasses()) {
        timeoutTimer.stop();
        pending.reset();
    }
}

// The request that could not be written fails alone, with its time-out; the rest of its command, had it
// gone out, would have reached the hub as commands of their own. Pieces queued later are refused by
// queueRequest.
void SerialPort::dropRestOfCommand() {
    while (!waiting.empty() && waiting.front().continuesCommand)
        waiting.pop_front();
}

bool SerialPort::pendingReplyTestPasses() const {
    return !pending->request.replyTest || pending->request.replyTest(receiveBuffer);
}

void SerialPort::readReceivedChunks() {
    const std::shared_ptr<SerialPort> keepAlive = weak_from_this().lock();
    while (line.isOpen() && line.bytesAvailable() > 0)
        handleChunk(line.read(maximumChunkSize));
    deliverEvents();
}

void SerialPort::handleChunk(const QByteArray &chunk) {
    const ChunkSecrecy secrecy = secretAnswers.received(chunk);
    if (!chunk.isEmpty())
        Q_EMIT chunkRead(chunk, secrecy);
    undelivered.push_back({ListenerEvent::Kind::Data, chunk, 0, secrecy});
    // Bytes with no request waiting for them belong to no reply: the next request starts afresh.
    if (!pending || pending->timedOut)
        return;
    receiveBuffer.append(chunk);
    if (receiveBuffer.size() > receiveBufferLimit)
        receiveBuffer.remove(0, receiveBuffer.size() - receiveBufferLimit);
    if (!pendingReplyTestPasses())
        return;

    timeoutTimer.stop();
    const QByteArray reply = receiveBuffer;
    pending.reset();
    if (!reply.isEmpty())
        undelivered.push_back({ListenerEvent::Kind::Reply, reply});
    startQueuedRequests();
}

void SerialPort::handleTimeout() {
    if (!pending || pending->timedOut)
        return;
    // Until the listener has handled the time-out (it may hold a modal alert) the request stays pending,
    // so nothing else is written and late chunks cannot complete it.
    pending->timedOut = true;
    undelivered.push_back({ListenerEvent::Kind::TimeOut, {}, pending->number});
    deliverEvents();
}

// One event at a time: a handler that runs a nested event loop finishes before the next event is
// delivered, whatever happened on the line meanwhile.
void SerialPort::deliverEvents() {
    if (delivering)
        return;
    const std::shared_ptr<SerialPort> keepAlive = weak_from_this().lock();
    delivering = true;
    while (!undelivered.empty()) {
        const ListenerEvent event = std::move(undelivered.front());
        undelivered.pop_front();
        deliver(event);
    }
    delivering = false;
}

QList<QPair<QByteArray, ChunkSecrecy>> SerialPort::takeUndeliveredChunks(const DeviceLinkListener *listener) {
    QList<QPair<QByteArray, ChunkSecrecy>> chunks;
    if (!listener || listener != currentListener)
        return chunks;
    while (!undelivered.empty() && undelivered.front().kind == ListenerEvent::Kind::Data) {
        chunks.append({undelivered.front().bytes, undelivered.front().secrecy});
        undelivered.pop_front();
    }
    return chunks;
}

void SerialPort::deliver(const ListenerEvent &event) {
    switch (event.kind) {
    case ListenerEvent::Kind::Data:
        if (currentListener)
            currentListener->didReceiveData(event.bytes, event.secrecy);
        return;
    case ListenerEvent::Kind::Reply:
        if (currentListener)
            currentListener->didReceiveReply(event.bytes);
        return;
    case ListenerEvent::Kind::TimeOut:
        if (currentListener)
            currentListener->requestDidTimeOut();
        if (pending && pending->number == event.number)
            pending.reset();
        startQueuedRequests();
        return;
    case ListenerEvent::Kind::Removal:
        // Opened again since: the device came back under the same path, and its port works.
        if (currentListener && openings == event.number)
            currentListener->deviceWasRemoved();
        return;
    }
}

void SerialPort::handleRemoval() {
    const std::shared_ptr<SerialPort> keepAlive = weak_from_this().lock();
    close();
    timeoutTimer.stop();
    pending.reset();
    waiting.clear();
    undelivered.erase(
        std::remove_if(undelivered.begin(), undelivered.end(),
                       [](const ListenerEvent &event) { return event.kind == ListenerEvent::Kind::TimeOut; }),
        undelivered.end());
    undelivered.push_back({ListenerEvent::Kind::Removal, {}, openings});
    Q_EMIT removed();
    deliverEvents();
}

// A pseudo-terminal whose other side has closed reads as end of stream, which Qt Serial Port reports
// as a ReadError carrying a stale error text, again at every notification; a USB adapter pulled out
// reads EIO (ResourceError). Either way the device is gone. The removal is handled once per opening,
// from the event loop.
void SerialPort::noticeLineError(QSerialPort::SerialPortError error) {
    if (error != QSerialPort::ReadError && error != QSerialPort::ResourceError)
        return;
    if (closing || !line.isOpen() || hangUpNoticedForOpening == openings)
        return;
    hangUpNoticedForOpening = openings;
    const quint64 opening = openings;
    QMetaObject::invokeMethod(
        this,
        [this, opening] {
            if (line.isOpen() && openings == opening)
                handleRemoval();
        },
        Qt::QueuedConnection);
}
