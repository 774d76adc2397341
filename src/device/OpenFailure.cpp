/*
 * Finds the cause of a failed opening by examining the device node again, and tells which group
 * owns that node. Both functions query the system at the time of the call, so a node that has
 * changed since the failure is judged as it is now.
 */
#include "OpenFailure.h"

#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

int reasonForFailedOpen(const QString &path, QSerialPort::SerialPortError error, int errnoAtFailure) {
    const QByteArray node = path.toLocal8Bit();
    struct stat status {};
    if (::stat(node.constData(), &status) != 0)
        return errno == ENOENT || errno == ENOTDIR ? ENOENT : errno;
    // A regular file, a FIFO, a socket: no serial line, whoever may open it.
    if (!S_ISCHR(status.st_mode))
        return ENOTTY;
    // The effective (file-system) identity: the one the opening ran with.
    if (::faccessat(AT_FDCWD, node.constData(), R_OK | W_OK, AT_EACCESS) != 0 &&
        (errno == EACCES || errno == EPERM))
        return errno;
    // The node exists and its permissions suffice by now, so a PermissionError is taken as a
    // device held elsewhere.
    switch (error) {
    case QSerialPort::PermissionError:
        return EBUSY;
    case QSerialPort::DeviceNotFoundError:
        return ENOENT;
    default:
        // EIO keeps the result from being 0, which hubStatusText reads as no failure.
        return errnoAtFailure != 0 ? errnoAtFailure : EIO;
    }
}

DeviceNodeGroup owningGroupOf(const QString &path) {
    struct stat status {};
    if (::stat(path.toLocal8Bit().constData(), &status) != 0)
        return {};
    long bufferSize = ::sysconf(_SC_GETGR_R_SIZE_MAX);
    std::vector<char> buffer(size_t(bufferSize > 0 ? bufferSize : 4096));
    struct group entry {};
    struct group *found = nullptr;
    // getgrgid_r returns its error instead of setting errno; ERANGE means the buffer is too small,
    // so 4096 bytes become 8192, and so on.
    while (::getgrgid_r(status.st_gid, &entry, buffer.data(), buffer.size(), &found) == ERANGE)
        buffer.resize(buffer.size() * 2);
    if (!found)
        return {};
    const bool groupMayReadAndWrite = (status.st_mode & (S_IRGRP | S_IWGRP)) == (S_IRGRP | S_IWGRP);
    return {QString::fromLocal8Bit(found->gr_name), groupMayReadAndWrite};
}
