#pragma once

#include "ChunkSecrecy.h"

#include <QByteArray>

// Where the serial ports report each chunk they have written or read, for the hub traffic log, with
// whether it may hold a secret (which the port knows from the requests it wrote).
namespace HubTrafficTap {
void chunkWritten(const QByteArray &chunk, ChunkSecrecy secrecy);
void chunkRead(const QByteArray &chunk, ChunkSecrecy secrecy);
} // namespace HubTrafficTap
