#include "NativeLine.h"

#include <QDeadlineTimer>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>

namespace {
QString systemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

bool isMissingModemLines(int error) {
    return error == ENOTTY || error == EINVAL;
}
} // namespace

bool NativeLine::applyFixedControlSettings(int descriptor, QString *failure) {
    termios settings{};
    if (::tcgetattr(descriptor, &settings) == -1) {
        *failure = systemError();
        return false;
    }
    settings.c_cflag |= HUPCL | CLOCAL | CREAD;
    // Set as the hub's line settings say, but Qt Serial Port reads without blocking, so VTIME groups
    // nothing: a chunk is whatever one read returns as bytes arrive. Answers may come in any pieces, and
    // the chunk rules of the panes apply to the chunks as they come.
    settings.c_cc[VMIN] = 1;
    settings.c_cc[VTIME] = 2;
    if (::tcsetattr(descriptor, TCSANOW, &settings) == -1) {
        *failure = systemError();
        return false;
    }
    return true;
}

bool NativeLine::driveRtsAndDtrOff(int descriptor, QString *failure) {
    int lines = TIOCM_RTS | TIOCM_DTR;
    if (::ioctl(descriptor, TIOCMBIC, &lines) == -1 && !isMissingModemLines(errno)) {
        *failure = systemError();
        return false;
    }
    return true;
}

bool NativeLine::writeAll(int descriptor, const QByteArray &bytes, std::chrono::milliseconds patience) {
    const QDeadlineTimer deadline(patience);
    const char *next = bytes.constData();
    qsizetype remaining = bytes.size();
    while (remaining > 0) {
        const ssize_t written = ::write(descriptor, next, size_t(remaining));
        if (written > 0) {
            next += written;
            remaining -= written;
            continue;
        }
        if (written == -1 && errno == EINTR)
            continue;
        if (written == -1 && errno != EAGAIN)
            return false;
        // The output queue is full: wait for room, but never past the deadline.
        pollfd waitForRoom{descriptor, POLLOUT, 0};
        const qint64 left = deadline.remainingTime();
        if (left <= 0 || ::poll(&waitForRoom, 1, int(left)) <= 0 ||
            (waitForRoom.revents & (POLLERR | POLLHUP)))
            return false;
    }
    return true;
}

int NativeLine::outputQueueLength(int descriptor) {
    int queued = 0;
    return ::ioctl(descriptor, TIOCOUTQ, &queued) == 0 ? std::max(queued, 0) : 0;
}

// Unix 98 pseudo-terminals' far sides take the character device majors 136 to 143.
bool NativeLine::isPseudoTerminal(int descriptor) {
    constexpr unsigned firstMajor = 136;
    constexpr unsigned lastMajor = 143;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISCHR(status.st_mode))
        return false;
    const unsigned deviceMajor = major(status.st_rdev);
    return deviceMajor >= firstMajor && deviceMajor <= lastMajor;
}

void NativeLine::stopFlowControlAndDrain(int descriptor) {
    termios settings{};
    if (::tcgetattr(descriptor, &settings) == 0 && (settings.c_cflag & CRTSCTS)) {
        settings.c_cflag &= ~tcflag_t(CRTSCTS);
        ::tcsetattr(descriptor, TCSANOW, &settings);
    }
    ::tcdrain(descriptor);
}
