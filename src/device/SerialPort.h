#pragma once

#include "DeviceRequest.h"
#include "HubTrafficText.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QSerialPort>
#include <QString>
#include <QTimer>
#include <chrono>
#include <deque>
#include <memory>
#include <optional>

class DeviceLinkListener;

// The port object of one serial device path, shared by the device list and every link that uses it
// (SerialPortManager::portForPath gives back the same object while anything holds it). Only the device
// library reaches it: panes go through their DeviceLink.
//
// Traffic: every chunk written and read is emitted (chunkWritten, chunkRead) with whether it may hold a
// secret, which the port knows from the requests it wrote; whoever makes the port connects them to the
// traffic log (SerialPortManager does).
//
// Line settings: 8N1, no flow control, raw, CLOCAL, CREAD and HUPCL on, VMIN 1, VTIME 0.2 s, RTS and DTR
// off after opening; the device's previous settings are restored on close. Opening is exclusive and
// never makes the device the process's controlling terminal.
//
// Requests go out one at a time, first in first out. Everything runs on the main thread's event loop:
// a request's bytes are written before queueRequest returns, and the listener's handlers may queue
// requests or run nested event loops (modal alerts) inside any event.
//
// While a handler runs a nested event loop the port goes on reading, applying the pending request's
// reply test, stopping its timer and starting the next request; only the events wait, in the order they
// happened, until the handler has returned. So no handler is entered twice, no event overtakes another,
// and a reply that arrives while an alert is up is neither lost nor reported as a time-out.
//
// Exclusive use (a firmware update): while one listener holds the port, only its own plain sends reach
// the line. Requests queued meanwhile wait, unstarted and without a time-out, until it lets go; plain
// sends of others fail; a listener set meanwhile takes over only then; the speed stays as it is.
class SerialPort : public QObject, public std::enable_shared_from_this<SerialPort> {
    Q_OBJECT

public:
    static constexpr qint32 defaultSpeed = 19200;
    static constexpr qint64 maximumChunkSize = 1024;

    // A closed port with the default settings. Ports are shared: make them with std::make_shared.
    explicit SerialPort(const QString &path);
    ~SerialPort() override;

    QString path() const { return devicePath; }

    // Opening an open port and closing a closed one do nothing. False when the device could not be
    // opened (missing, held by another program, not a terminal); the port then stays closed.
    bool open();
    void close();
    bool isOpen() const { return line.isOpen(); }
    // Why the last opening failed, as an errno value (see reasonForFailedOpen); 0 when it succeeded or
    // none was tried.
    int openError() const { return lastOpenError; }

    // Takes effect on the line at once when open, and at every later opening.
    qint32 speed() const { return lineSpeed; }
    void setSpeed(qint32 baudRate);

    // One listener, not owned; setting one replaces the previous (during exclusive use: once it ends).
    DeviceLinkListener *listener() const { return currentListener; }
    void setListener(DeviceLinkListener *listener);
    // The listener is going away: it is no listener now, nor the one to take over after exclusive use.
    void dropListener(DeviceLinkListener *listener);

    // Starts the request at once when none is pending, else queues it. A write that fails (port closed,
    // write error) leaves the request pending until its time-out, and the requests that continue its
    // command (DeviceRequest::continuesCommand), queued already or later, are dropped unwritten.
    void queueRequest(DeviceRequest request);
    // Writes now, outside the request queue. False when the port is not open, is held exclusively by
    // another than `sender`, or the write fails; an empty payload writes nothing and succeeds.
    bool sendBytes(const QByteArray &bytes, const DeviceLinkListener *sender = nullptr);
    // Writes each piece now as a write of its own, as sendBytes does, stopping at the first that fails;
    // the traffic log takes what was written as one line (a firmware line sent character by character).
    bool sendPieces(const QList<QByteArray> &pieces, const DeviceLinkListener *sender = nullptr);

    bool hasPendingRequest() const { return pending.has_value(); }
    qsizetype queuedRequestCount() const { return qsizetype(waiting.size()); }

    // Events read or due that wait for the listener while its handler of an earlier one runs.
    qsizetype undeliveredEventCount() const { return qsizetype(undelivered.size()); }
    // For the listener, within its handler: the chunks that wait first in line, up to the first event of
    // another kind, taken out of the line in order, with whether each may hold a secret.
    QList<QPair<QByteArray, ChunkSecrecy>> takeUndeliveredChunks(const DeviceLinkListener *listener);

    // Makes `user` the listener and the only sender until endExclusiveUse. False, and nothing changes,
    // when the port is not open, a request is pending or queued, or it is held already.
    bool beginExclusiveUse(DeviceLinkListener *user);
    // Ends the hold of `user` (nothing when it holds none): the listener set meanwhile takes over and the
    // queued requests start.
    void endExclusiveUse(DeviceLinkListener *user);
    bool isHeldExclusively() const { return exclusiveUser != nullptr; }
    bool isHeldExclusivelyBy(const DeviceLinkListener *user) const { return user && exclusiveUser == user; }

    // How long until every byte written so far has left the wire: the later of the time the bytes take
    // at the line's speed (ten bits a character) from their write, and the time for what the driver
    // still holds. Zero once the line is quiet.
    std::chrono::nanoseconds timeUntilOutputHasLeftTheWire() const;

    // The device has gone away: the port is closed, its pending and queued requests are dropped (no
    // time-out of theirs reaches anyone, not even one already waiting for the listener) and removed() is
    // emitted, all at once. The listener is told after the events that came before, unless the port has
    // been opened again by then (the device came back under the same path).
    void handleRemoval();

Q_SIGNALS:
    void removed();
    // The port was opened or closed, or an opening failed.
    void openStateChanged();
    // A write reached the driver, as it happened: how many bytes it held. Each of a firmware line's
    // characters is a write of its own, though the traffic log takes the line as one.
    void wroteToLine(qsizetype bytes);
    // What went out, as the traffic log shows it: a request's payload, a plain send, or a run of pieces
    // sent as one; never empty. Emitted once the bytes are written, before anything that follows.
    void chunkWritten(const QByteArray &chunk, ChunkSecrecy secrecy);
    // A chunk as it was read from the line, before any reply or event made of it; never empty.
    void chunkRead(const QByteArray &chunk, ChunkSecrecy secrecy);

private:
    struct PendingRequest {
        DeviceRequest request;
        quint64 number = 0;
        bool timedOut = false;
    };

    // An event on its way to the listener. A time-out carries its request's number, a removal the
    // opening it ended, a chunk whether it may hold a secret.
    struct ListenerEvent {
        enum class Kind { Data, Reply, TimeOut, Removal };
        Kind kind;
        QByteArray bytes;
        quint64 number = 0;
        ChunkSecrecy secrecy = ChunkSecrecy::Plain;
    };

    void applyLineSettings();
    std::chrono::nanoseconds characterTime() const;
    void startQueuedRequests();
    void startRequest(DeviceRequest request);
    void dropRestOfCommand();
    bool pendingReplyTestPasses() const;
    bool write(const QByteArray &bytes);
    void readReceivedChunks();
    void handleChunk(const QByteArray &chunk);
    void handleTimeout();
    void deliverEvents();
    void deliver(const ListenerEvent &event);
    void noticeLineError(QSerialPort::SerialPortError error);

    QString devicePath;
    QSerialPort line;
    qint32 lineSpeed = defaultSpeed;
    DeviceLinkListener *currentListener = nullptr;
    DeviceLinkListener *exclusiveUser = nullptr;
    DeviceLinkListener *listenerAfterExclusiveUse = nullptr;
    QElapsedTimer clock;
    // On `clock`: when the last byte written so far leaves the wire at the line's speed.
    std::chrono::nanoseconds wireBusyUntil{0};
    // How much later than its write a write to a quiet line starts on the wire, at most.
    std::chrono::nanoseconds handOverTime{0};

    QByteArray receiveBuffer;
    std::optional<PendingRequest> pending;
    std::deque<DeviceRequest> waiting;
    quint64 startedRequests = 0;
    QTimer timeoutTimer;
    HubTraffic::SecretAnswerWatch secretAnswers;
    // A piece of the command started last could not be written: the rest of it is not sent.
    bool startedCommandFailed = false;

    std::deque<ListenerEvent> undelivered;
    bool delivering = false;
    bool closing = false;
    quint64 openings = 0;
    quint64 hangUpNoticedForOpening = 0;
    int lastOpenError = 0;
};
