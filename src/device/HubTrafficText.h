#pragma once

#include "ChunkSecrecy.h"
#include "DeviceRequest.h"

#include <QByteArray>
#include <QString>

class QTime;

// How the hub traffic log writes a chunk: its bytes as text, with the secrets the user typed or read back
// hidden. Which chunks those are follows the requests written (DeviceRequest::secret), never the bytes.
namespace HubTraffic {
enum class Direction { Sent, Received };

// Printable ASCII (0x20 to 0x7E) as it is, every other byte as \xNN with two upper-case hex digits.
QString bytesAsText(const QByteArray &bytes);
// "(hidden, N bytes)", "(hidden, 1 byte)".
QString hiddenText(qsizetype byteCount);
// "HH:mm:ss.zzz sent TEXT" or "HH:mm:ss.zzz received TEXT".
QString trafficLine(const QTime &time, Direction direction, const QString &text);

// The text of a chunk in the log: "(hidden, N bytes)" when it may hold a secret, else bytesAsText.
QString chunkText(const QByteArray &chunk, ChunkSecrecy secrecy);

// Which chunks one device sends may hold a secret answer: everything received after a request whose
// answer is a secret (the stored network password read back) was written, until that answer's end, LF LF
// CR once 4 bytes or more have come (as the panes' reply test takes it), whatever was sent meanwhile.
// An answer that never ends keeps everything after it hidden.
class SecretAnswerWatch {
public:
    void requestWritten(const DeviceRequest &request);
    ChunkSecrecy received(const QByteArray &chunk);

private:
    bool watching = false;
    qsizetype answerLength = 0;
    QByteArray answerEnd;
};
} // namespace HubTraffic
