/*
 * Writes chunks into one pseudo-terminal and turns what the port reports into a list of strings. A
 * caller takes a port from openPort(), gives it a listener, calls interpose(), and then feed() for
 * each chunk. feed() runs the event loop until didReceiveData() has counted the chunk's bytes, so
 * it succeeds only while the feeder is the port's listener. Each event is noted before it is
 * passed on.
 */
#include "DeviceChunkFeeder.h"

#include "HubTrafficLog.h"
#include "PseudoTerminal.h"
#include "SerialPort.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <cstdlib>

namespace {
constexpr int deliveryPatienceMs = 10000;

QString event(const char *kind, const QByteArray &bytes) {
    // The bytes 01 41 of kind "data" become "data:0141".
    return QString::fromLatin1(kind) + QLatin1Char(':') + QString::fromLatin1(bytes.toHex());
}
} // namespace

DeviceChunkFeeder &DeviceChunkFeeder::shared() {
    // QCoreApplication keeps a reference to argc and uses argv for as long as it lives, so these
    // are static.
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
    static auto *feeder = new DeviceChunkFeeder;
    return *feeder;
}

DeviceChunkFeeder::DeviceChunkFeeder()
    : terminal(new PseudoTerminal) {
    if (!terminal->open())
        std::abort();
}

std::shared_ptr<SerialPort> DeviceChunkFeeder::openPort() {
    auto port = std::make_shared<SerialPort>(terminal->devicePath());
    // The chunks reach the traffic log as the application's ports' do, hidden secrets and all.
    QObject::connect(port.get(), &SerialPort::chunkWritten, &HubTrafficLog::shared(),
                     &HubTrafficLog::addSent);
    QObject::connect(port.get(), &SerialPort::chunkRead, &HubTrafficLog::shared(),
                     &HubTrafficLog::addReceived);
    if (!port->open())
        std::abort();
    port->setSpeed(9600);
    return port;
}

void DeviceChunkFeeder::interpose(SerialPort &port) {
    // Call this once per port and after its listener is set; on a second call `inner` would be the
    // feeder itself.
    inner = port.listener();
    port.setListener(this);
}

bool DeviceChunkFeeder::feed(const QByteArray &chunk) {
    // The count runs on over all chunks: with 100 bytes delivered, a chunk of 5 gives the target
    // 105.
    const qint64 target = bytesDelivered + chunk.size();
    terminal->write(chunk);
    const QDeadlineTimer deadline(deliveryPatienceMs);
    while (bytesDelivered < target && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // Equality also turns down surplus bytes, not just missing ones.
    return bytesDelivered == target;
}

void DeviceChunkFeeder::didReceiveReply(const QByteArray &reply) {
    seen.append(event("reply", reply));
    if (inner)
        inner->didReceiveReply(reply);
}

void DeviceChunkFeeder::requestDidTimeOut() {
    seen.append(QStringLiteral("timeout"));
    if (inner)
        inner->requestDidTimeOut();
}

void DeviceChunkFeeder::didReceiveData(const QByteArray &chunk, ChunkSecrecy secrecy) {
    bytesDelivered += chunk.size();
    seen.append(event("data", chunk));
    if (inner)
        inner->didReceiveData(chunk, secrecy);
}

void DeviceChunkFeeder::deviceWasRemoved() {
    seen.append(QStringLiteral("removed"));
    if (inner)
        inner->deviceWasRemoved();
}
