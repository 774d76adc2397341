#include "SerialPort.h"

#include "DeviceLinkListener.h"
#include "DeviceLog.h"
#include "NativeLine.h"
#include "OpenFailure.h"

#include <cerrno>

namespace {
// How long a write may wait for room in a full output queue before it counts as failed.
constexpr std::chrono::milliseconds writePatience{1000};
} // namespace

SerialPort::SerialPort(const QString &path)
    : devicePath(path) {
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

void SerialPort::queueRequest(DeviceRequest request) {
    waiting.push_back(std::move(request));
    startQueuedRequests();
}

bool SerialPort::sendBytes(const QByteArray &bytes) {
    if (!line.isOpen())
        return false;
    return bytes.isEmpty() || write(bytes);
}

// Written on the descriptor itself, not through QSerialPort::write: its buffer goes out only from the
// event loop, and waitForBytesWritten would deliver received chunks in the middle of starting a request.
bool SerialPort::write(const QByteArray &bytes) {
    if (!line.isOpen())
        return false;
    if (NativeLine::writeAll(int(line.handle()), bytes, writePatience))
        return true;
    qCWarning(deviceLog).noquote() << "Could not write to" << devicePath;
    return false;
}

// Requests without a test, or whose test accepts the empty buffer, complete as soon as they are written
// (with no event), so a run of them goes out back to back until one has to wait.
void SerialPort::startQueuedRequests() {
    while (!pending && !waiting.empty()) {
        DeviceRequest next = std::move(waiting.front());
        waiting.pop_front();
        startRequest(std::move(next));
    }
}

void SerialPort::startRequest(DeviceRequest request) {
    receiveBuffer.clear();
    pending = PendingRequest{std::move(request), ++startedRequests, false};
    timeoutTimer.start();
    if (!write(pending->request.payload))
        return;
    if (pendingReplyTestPasses()) {
        timeoutTimer.stop();
        pending.reset();
    }
}

bool SerialPort::pendingReplyTestPasses() const {
    return !pending->request.replyTest || pending->request.replyTest(receiveBuffer);
}

void SerialPort::readReceivedChunks() {
    // A handler may run a nested event loop; chunks that arrive meanwhile wait here, in order.
    if (readingChunks)
        return;
    const std::shared_ptr<SerialPort> keepAlive = weak_from_this().lock();
    readingChunks = true;
    while (line.isOpen() && line.bytesAvailable() > 0)
        handleChunk(line.read(maximumChunkSize));
    readingChunks = false;
}

void SerialPort::handleChunk(const QByteArray &chunk) {
    const quint64 requestBeforeHandler = startedRequests;
    if (currentListener)
        currentListener->didReceiveData(chunk);
    // A request started by the handler was written after this chunk arrived: the chunk is not its.
    if (startedRequests != requestBeforeHandler)
        return;
    receiveBuffer.append(chunk);
    if (!pending || pending->timedOut || !pendingReplyTestPasses())
        return;

    timeoutTimer.stop();
    const QByteArray reply = receiveBuffer;
    pending.reset();
    startQueuedRequests();
    if (currentListener && !reply.isEmpty())
        currentListener->didReceiveReply(reply);
}

void SerialPort::handleTimeout() {
    if (!pending || pending->timedOut)
        return;
    const std::shared_ptr<SerialPort> keepAlive = weak_from_this().lock();
    // Until the handler has returned (it may hold a modal alert) the request stays pending, so nothing
    // else is written and late chunks cannot complete it.
    pending->timedOut = true;
    const quint64 timedOutRequest = pending->number;
    if (currentListener)
        currentListener->requestDidTimeOut();
    if (pending && pending->number == timedOutRequest)
        pending.reset();
    startQueuedRequests();
}

void SerialPort::handleRemoval() {
    const std::shared_ptr<SerialPort> keepAlive = weak_from_this().lock();
    if (currentListener)
        currentListener->deviceWasRemoved();
    close();
    timeoutTimer.stop();
    pending.reset();
    waiting.clear();
    Q_EMIT removed();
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
