#pragma once

#include <QByteArray>
#include <QString>

class QTime;

// How the hub traffic log writes a chunk: its bytes as text, with the secrets the user typed or read back
// hidden.
namespace HubTraffic {
enum class Direction { Sent, Received };
// A chunk goes out as a request's payload (the panes' commands) or as a plain send (the queries that
// answer in chunks, the bootloader exchange and the firmware lines).
enum class WriteKind { Request, PlainSend };

// Printable ASCII (0x20 to 0x7E) as it is, every other byte as \xNN with two upper-case hex digits.
QString bytesAsText(const QByteArray &bytes);
// "(hidden, N bytes)", "(hidden, 1 byte)".
QString hiddenText(qsizetype byteCount);
// "HH:mm:ss.zzz sent TEXT" or "HH:mm:ss.zzz received TEXT".
QString trafficLine(const QTime &time, Direction direction, const QString &text);

// The secrets of one device's traffic, chunk by chunk in the order they went: the payload after a "9"
// request (network password) or a "b" request (WEP key) up to its 0x00, and everything received after a
// "d" request (reading the network password back) until the answer's LF LF CR. The bootloader's "b" is a
// plain send and hides nothing. Every other byte is shown as sent.
class SecretMasking {
public:
    QString sent(const QByteArray &chunk, WriteKind kind);
    QString received(const QByteArray &chunk);

private:
    bool hidingPayload = false;
    bool hidingAnswer = false;
    qsizetype answerLength = 0;
    QByteArray answerEnd;
};
} // namespace HubTraffic
