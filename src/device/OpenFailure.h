#pragma once

#include <QSerialPort>
#include <QString>

// Why opening a serial device failed, as an errno value: EACCES when the user has no right to read and
// write the device node, EBUSY when another program holds the device (its lock file or its exclusive
// use), ENOENT when there is no device node, ENOTTY when the node is no terminal (a regular file, a FIFO,
// or a character device such as /dev/null, which the line settings refuse), else the system's own
// answer (errnoAtFailure, or EIO).
// The device node is asked again, since Qt Serial Port reports both a refused node and a held lock as
// PermissionError and leaves errno to whatever its clean-up did last.
int reasonForFailedOpen(const QString &path, QSerialPort::SerialPortError error, int errnoAtFailure);

// The group that owns a device node (following links), and whether that group may read and write it:
// only then does joining the group give the right to open it. An empty name when it cannot be told.
struct DeviceNodeGroup {
    QString name;
    bool mayReadAndWrite = false;
};
DeviceNodeGroup owningGroupOf(const QString &path);
