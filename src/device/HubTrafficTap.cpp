#include "HubTrafficTap.h"

#include "HubTrafficLog.h"

void HubTrafficTap::chunkWritten(const QString &devicePath, const QByteArray &chunk,
                                 HubTraffic::WriteKind kind) {
    if (!chunk.isEmpty())
        HubTrafficLog::shared().addSent(devicePath, chunk, kind);
}

void HubTrafficTap::chunkRead(const QString &devicePath, const QByteArray &chunk) {
    if (!chunk.isEmpty())
        HubTrafficLog::shared().addReceived(devicePath, chunk);
}
