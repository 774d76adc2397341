#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// What the benchmarks read of a process from /proc.
namespace ProcFiles {
// The whole file; empty when it cannot be read.
QByteArray read(const QString &path);
// The number of a "Name:\tvalue [unit]" line of a status file ("VmHWM", "Threads",
// "voluntary_ctxt_switches"); -1 when there is none.
qint64 statusField(const QByteArray &status, const QByteArray &name);
} // namespace ProcFiles
