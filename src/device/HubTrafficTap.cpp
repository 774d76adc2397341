/*
 * Passes non-empty chunks on to the shared traffic log; an empty one adds no line and does not
 * create the log.
 */
#include "HubTrafficTap.h"

#include "HubTrafficLog.h"

void HubTrafficTap::chunkWritten(const QByteArray &chunk, ChunkSecrecy secrecy) {
    if (!chunk.isEmpty())
        HubTrafficLog::shared().addSent(chunk, secrecy);
}

void HubTrafficTap::chunkRead(const QByteArray &chunk, ChunkSecrecy secrecy) {
    if (!chunk.isEmpty())
        HubTrafficLog::shared().addReceived(chunk, secrecy);
}
