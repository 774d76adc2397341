/*
 * Carries bytes between a pseudo-terminal and the command interpreter, with the pace of a serial
 * line on the way in and shaped, possibly delayed pieces on the way out. Incoming bytes go from
 * receive to take, either directly or through onTheLine when a line rate is set; the interpreter's
 * answers then wait in outgoing until sendNextPiece writes them. Two single-shot timers drive the
 * two queues, and unplug empties both. The interpreter outlives the terminal, so its settings and
 * bootloader state carry over to the next plugIn.
 */
#include "SimulatedHub.h"

#include "PseudoTerminal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

SimulatedHub::SimulatedHub(QObject *parent)
    : QObject(parent)
    , terminal(new PseudoTerminal(this)) {
    clock.start();
    pieceTimer.setSingleShot(true);
    pieceTimer.setTimerType(Qt::PreciseTimer);
    connect(&pieceTimer, &QTimer::timeout, this, &SimulatedHub::sendNextPiece);
    lineTimer.setSingleShot(true);
    lineTimer.setTimerType(Qt::PreciseTimer);
    connect(&lineTimer, &QTimer::timeout, this, &SimulatedHub::takeBytesDue);
    connect(terminal, &PseudoTerminal::received, this, &SimulatedHub::receive);
}

SimulatedHub::~SimulatedHub() {
    if (!linkPath.isEmpty())
        QFile::remove(linkPath);
}

bool SimulatedHub::start() {
    return plugIn();
}

QString SimulatedHub::terminalPath() const {
    return terminal->devicePath();
}

bool SimulatedHub::placeLinkAt(const QString &path) {
    if (!linkPath.isEmpty())
        QFile::remove(linkPath);
    // Made absolute so that a later change of working directory cannot make the removal or renewal
    // of the link miss it.
    linkPath = QFileInfo(path).absoluteFilePath();
    if (!QDir().mkpath(QFileInfo(linkPath).absolutePath()))
        return false;
    // While unplugged the path is only remembered, and plugIn makes the link.
    return !terminal->isOpen() || pointLinkAtTerminal();
}

QString SimulatedHub::devicePath() const {
    return linkPath.isEmpty() ? terminal->devicePath() : linkPath;
}

bool SimulatedHub::pointLinkAtTerminal() {
    // QFile::link does not replace an existing file, so the old link has to go first.
    QFile::remove(linkPath);
    return QFile::link(terminal->devicePath(), linkPath);
}

void SimulatedHub::unplug() {
    if (!terminal->isOpen())
        return;
    pieceTimer.stop();
    outgoing.clear();
    lineTimer.stop();
    onTheLine.clear();
    terminal->close();
    if (!linkPath.isEmpty())
        QFile::remove(linkPath);
    Q_EMIT unplugged();
}

bool SimulatedHub::plugIn() {
    if (terminal->isOpen())
        return true;
    if (!terminal->open())
        return false;
    if (!linkPath.isEmpty() && !pointLinkAtTerminal())
        return false;
    Q_EMIT pluggedIn();
    if (!keepsPower) {
        const QByteArray prompt = interpreter.powerReturned();
        if (!prompt.isEmpty())
            sendUnprompted(prompt);
    }
    return true;
}

bool SimulatedHub::isPluggedIn() const {
    return terminal->isOpen();
}

void SimulatedHub::sendUnprompted(const QByteArray &bytes) {
    terminal->write(bytes);
}

bool SimulatedHub::readLineSettings(struct termios *settings) const {
    return terminal->readLineSettings(settings);
}

bool SimulatedHub::writeLineSettings(const struct termios &settings) {
    return terminal->writeLineSettings(settings);
}

bool SimulatedHub::isHeldExclusively() const {
    return terminal->isHeldExclusively();
}

bool SimulatedHub::isControllingTerminal() const {
    return terminal->isControllingTerminal();
}

void SimulatedHub::setLineRate(int rate) {
    bytesPerSecond = std::max(rate, 0);
    // Zero is tested first because it would be a division by zero; 960 bytes a second gives 1041
    // microseconds, the fraction dropped.
    interpreter.setCharacterTime(bytesPerSecond > 0 ? std::chrono::microseconds(1000000 / bytesPerSecond)
                                                    : std::chrono::microseconds(0));
}

std::chrono::microseconds SimulatedHub::elapsed() const {
    return std::chrono::microseconds(clock.nsecsElapsed() / 1000);
}

void SimulatedHub::receive(const QByteArray &bytes) {
    if (bytesPerSecond <= 0)
        return take(bytes, elapsed());
    // Each byte starts on the wire when it was written or when the one before has gone through.
    const std::chrono::microseconds characterTime(1000000 / bytesPerSecond);
    for (const char byte : bytes) {
        // Three bytes arriving together at time 0 on an idle line at 960 a second are due at 1041,
        // 2082 and 3123 microseconds.
        lineFreeAt = std::max(lineFreeAt, elapsed()) + characterTime;
        onTheLine.enqueue({byte, lineFreeAt});
    }
    // A running timer is already set for the head of the queue, and the new bytes are due after
    // it.
    if (!lineTimer.isActive())
        takeBytesDue();
}

// Every byte whose time has come, one at a time with its own time, so that the pauses the bootloader
// sees are the line's, whenever this timer happens to run.
void SimulatedHub::takeBytesDue() {
    const std::chrono::microseconds now = elapsed();
    while (!onTheLine.isEmpty() && onTheLine.head().dueAt <= now) {
        const ByteOnTheLine next = onTheLine.dequeue();
        take(QByteArray(1, next.byte), next.dueAt);
        // A listener to take's signals may have unplugged the hub.
        if (!terminal->isOpen())
            return;
    }
    // Rounded up, since the timer counts whole milliseconds and rounding down would wake it before
    // the byte is due: 1041 microseconds becomes 2 ms.
    if (!onTheLine.isEmpty())
        lineTimer.start(std::chrono::ceil<std::chrono::milliseconds>(onTheLine.head().dueAt - now));
}

void SimulatedHub::take(const QByteArray &bytes, std::chrono::microseconds now) {
    receivedBytes.append(bytes);
    Q_EMIT bytesReceived(bytes);
    for (const QByteArray &answer : interpreter.receive(bytes, now))
        outgoing.append(shapeAnswer(answer, answerFaults));
    // A running timer means an earlier piece is still waiting, so the new ones stay behind it.
    if (!pieceTimer.isActive())
        sendNextPiece();
}

// Pieces go out in order; each waits its own time after the one before.
void SimulatedHub::sendNextPiece() {
    while (!outgoing.isEmpty()) {
        AnswerPiece &next = outgoing.head();
        if (next.waitBefore.count() > 0) {
            pieceTimer.start(next.waitBefore);
            // Cleared so that the timer's next call sends this piece instead of waiting again.
            next.waitBefore = std::chrono::milliseconds{0};
            return;
        }
        // Taken off the queue before the signal, whose listener may call unplug and clear the
        // queue.
        const QByteArray bytes = outgoing.dequeue().bytes;
        terminal->write(bytes);
        Q_EMIT answerPieceSent(bytes);
    }
}
