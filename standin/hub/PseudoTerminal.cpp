/*
 * Makes a pseudo-terminal and moves bytes through its controller end with non-blocking calls
 * driven by two socket notifiers. Incoming bytes are drained and passed on through received;
 * outgoing ones wait in unwritten until the terminal takes them. The held device descriptor serves
 * the queries and changes of line settings. A descriptor of -1 means closed, and the public
 * methods check for it, so they may be called in either state.
 */
#include "PseudoTerminal.h"

#include <QSocketNotifier>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

PseudoTerminal::PseudoTerminal(QObject *parent)
    : QObject(parent) {}

PseudoTerminal::~PseudoTerminal() {
    close();
}

bool PseudoTerminal::open() {
    // Reopening drops the former terminal and resets both descriptors to -1, which the failure
    // check below relies on.
    close();
    controller = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (controller < 0)
        return false;
    const char *name =
        (::grantpt(controller) == 0 && ::unlockpt(controller) == 0) ? ::ptsname(controller) : nullptr;
    // Without a name heldDevice stays -1, so the next test covers a failed grant, unlock, name
    // lookup or open alike.
    if (name)
        heldDevice = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (heldDevice < 0) {
        ::close(controller);
        controller = -1;
        return false;
    }
    // ptsname returns a pointer to static storage that a later call may overwrite, so the name is
    // copied.
    deviceNode = QString::fromLocal8Bit(name);
    ::fcntl(controller, F_SETFD, FD_CLOEXEC);
    ::fcntl(heldDevice, F_SETFD, FD_CLOEXEC);

    // Raw from the start, so that nothing the hub answers is echoed back to it before the
    // application (or a plain terminal program) has set the line up.
    termios settings{};
    ::tcgetattr(heldDevice, &settings);
    ::cfmakeraw(&settings);
    // CLOCAL ignores the modem control lines, which a pseudo-terminal lacks, and CREAD enables
    // receiving.
    settings.c_cflag |= CLOCAL | CREAD;
    ::cfsetspeed(&settings, B9600);
    ::tcsetattr(heldDevice, TCSANOW, &settings);

    readNotifier = new QSocketNotifier(controller, QSocketNotifier::Read, this);
    connect(readNotifier, &QSocketNotifier::activated, this, &PseudoTerminal::readAvailable);
    writeNotifier = new QSocketNotifier(controller, QSocketNotifier::Write, this);
    // A terminal with room is always ready for writing, so this notifier would fire without end if
    // it were on while nothing is queued.
    writeNotifier->setEnabled(false);
    connect(writeNotifier, &QSocketNotifier::activated, this, &PseudoTerminal::writePending);
    return true;
}

void PseudoTerminal::close() {
    // The notifiers may be the ones whose signal is being handled: let them go from the event loop.
    for (QSocketNotifier *notifier : {readNotifier, writeNotifier}) {
        if (notifier) {
            // Disabled before the descriptors are closed, so that no notifier watches a number the
            // system may give to another file.
            notifier->setEnabled(false);
            notifier->deleteLater();
        }
    }
    readNotifier = nullptr;
    writeNotifier = nullptr;
    // Bytes not yet written are dropped; a terminal opened later does not get them.
    unwritten.clear();
    if (heldDevice >= 0)
        ::close(heldDevice);
    heldDevice = -1;
    if (controller >= 0)
        ::close(controller);
    controller = -1;
    deviceNode.clear();
}

bool PseudoTerminal::readLineSettings(struct termios *settings) const {
    return heldDevice >= 0 && ::tcgetattr(heldDevice, settings) == 0;
}

bool PseudoTerminal::writeLineSettings(const struct termios &settings) {
    return heldDevice >= 0 && ::tcsetattr(heldDevice, TCSANOW, &settings) == 0;
}

bool PseudoTerminal::isHeldExclusively() const {
    int exclusive = 0;
    return heldDevice >= 0 && ::ioctl(heldDevice, TIOCGEXCL, &exclusive) == 0 && exclusive != 0;
}

bool PseudoTerminal::isControllingTerminal() const {
    pid_t session = 0;
    return heldDevice >= 0 && ::ioctl(heldDevice, TIOCGSID, &session) == 0;
}

int PseudoTerminal::bytesWaiting() const {
    int count = 0;
    return controller >= 0 && ::ioctl(controller, FIONREAD, &count) == 0 ? count : 0;
}

void PseudoTerminal::write(const QByteArray &bytes) {
    if (controller < 0 || bytes.isEmpty())
        return;
    // New bytes join the queue even when the terminal has room, which keeps them behind earlier
    // ones.
    unwritten.append(bytes);
    writePending();
}

void PseudoTerminal::writePending() {
    while (!unwritten.isEmpty()) {
        const ssize_t written = ::write(controller, unwritten.constData(), size_t(unwritten.size()));
        if (written > 0) {
            // A write may take only part: of 100 bytes queued with 60 accepted, 40 stay for the
            // next round.
            unwritten.remove(0, written);
            continue;
        }
        if (written < 0 && errno == EINTR)
            continue;
        break;
    }
    // Listens for room only while bytes are left over, for instance when the application reads
    // slowly and the terminal's buffer is full.
    if (writeNotifier)
        writeNotifier->setEnabled(!unwritten.isEmpty());
}

void PseudoTerminal::readAvailable() {
    char buffer[4096];
    // Reads until the terminal is empty, so a burst larger than the buffer is passed on as several
    // signals, in order.
    for (;;) {
        const ssize_t count = ::read(controller, buffer, sizeof buffer);
        if (count > 0) {
            Q_EMIT received(QByteArray(buffer, count));
            if (controller < 0) // closed by a receiver
                return;
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        // Everything has been read for now; the notifier stays on for the next bytes.
        if (count < 0 && errno == EAGAIN)
            return;
        // End of stream or an error: nothing more will come; stop listening rather than spin.
        if (readNotifier)
            readNotifier->setEnabled(false);
        return;
    }
}
