#include "FirmwareUpload.h"

#include "DeviceLink.h"
#include "FirmwareFile.h"
#include "SerialPort.h"

FirmwareUpload::FirmwareUpload(DeviceLink &link, QObject *parent)
    : QObject(parent)
    , link(link) {
    pause.setSingleShot(true);
    // A coarse timer may fire up to 5 % early; the bootloader needs the whole pause.
    pause.setTimerType(Qt::PreciseTimer);
    pause.setInterval(pauseAfterLine);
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

void FirmwareUpload::sendNextLine() {
    const std::shared_ptr<SerialPort> &port = link.serialPort();
    if (!port || !port->isOpen())
        return finish(false);
    const QList<QByteArray> writes = FirmwareFile::characterWrites(lines.at(linesSent));
    for (const QByteArray &character : writes) {
        if (!link.sendBytes(character))
            return finish(false);
    }
    ++linesSent;
    Q_EMIT progressed(linesSent, int(lines.size()));
    pause.start();
}

void FirmwareUpload::afterPause() {
    if (!running)
        return;
    if (linesSent == lines.size())
        return finish(true);
    sendNextLine();
}

void FirmwareUpload::finish(bool completed) {
    pause.stop();
    running = false;
    Q_EMIT finished(completed);
}
