#include "SimulatedHub.h"

#include "PseudoTerminal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

SimulatedHub::SimulatedHub(QObject *parent)
    : QObject(parent)
    , terminal(new PseudoTerminal(this)) {
    clock.start();
    pieceTimer.setSingleShot(true);
    pieceTimer.setTimerType(Qt::PreciseTimer);
    connect(&pieceTimer, &QTimer::timeout, this, &SimulatedHub::sendNextPiece);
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
    linkPath = QFileInfo(path).absoluteFilePath();
    if (!QDir().mkpath(QFileInfo(linkPath).absolutePath()))
        return false;
    return !terminal->isOpen() || pointLinkAtTerminal();
}

QString SimulatedHub::devicePath() const {
    return linkPath.isEmpty() ? terminal->devicePath() : linkPath;
}

bool SimulatedHub::pointLinkAtTerminal() {
    QFile::remove(linkPath);
    return QFile::link(terminal->devicePath(), linkPath);
}

void SimulatedHub::unplug() {
    if (!terminal->isOpen())
        return;
    pieceTimer.stop();
    outgoing.clear();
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

void SimulatedHub::receive(const QByteArray &bytes) {
    receivedBytes.append(bytes);
    Q_EMIT bytesReceived(bytes);
    const auto now = std::chrono::milliseconds(clock.elapsed());
    for (const QByteArray &answer : interpreter.receive(bytes, now))
        outgoing.append(shapeAnswer(answer, answerFaults));
    if (!pieceTimer.isActive())
        sendNextPiece();
}

// Pieces go out in order; each waits its own time after the one before.
void SimulatedHub::sendNextPiece() {
    while (!outgoing.isEmpty()) {
        AnswerPiece &next = outgoing.head();
        if (next.waitBefore.count() > 0) {
            pieceTimer.start(next.waitBefore);
            next.waitBefore = std::chrono::milliseconds{0};
            return;
        }
        const QByteArray bytes = outgoing.dequeue().bytes;
        terminal->write(bytes);
        Q_EMIT answerPieceSent(bytes);
    }
}
