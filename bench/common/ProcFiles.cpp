/*
 * Reads a /proc file whole and picks single numbers out of its text.
 */
#include "ProcFiles.h"

#include <QFile>

QByteArray ProcFiles::read(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

qint64 ProcFiles::statusField(const QByteArray &status, const QByteArray &name) {
    for (const QByteArray &line : status.split('\n')) {
        // The colon stops a longer name from matching; "VmHWM:\t 1234 kB" gives 1234.
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}
