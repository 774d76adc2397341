#pragma once

#include "HubTrafficText.h"

#include <QByteArray>
#include <QString>

// Where the serial ports report each chunk they have written or read, for the hub traffic log.
namespace HubTrafficTap {
void chunkWritten(const QString &devicePath, const QByteArray &chunk, HubTraffic::WriteKind kind);
void chunkRead(const QString &devicePath, const QByteArray &chunk);
} // namespace HubTrafficTap
