/*
 * Turns chunks into log text and decides which received chunks must be hidden. The watch is
 * switched on by a written request whose answer is secret and off by the end of that answer;
 * chunkText then acts on the resulting secrecy without looking at the bytes.
 */
#include "HubTrafficText.h"

#include <QTime>

namespace {
const QByteArray answerTerminator = QByteArrayLiteral("\n\n\r");
// The shortest password answer the panes accept ends a read-back, as their reply test does.
constexpr qsizetype shortestAnswer = 4;
} // namespace

QString HubTraffic::bytesAsText(const QByteArray &bytes) {
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        // Where char is signed, a byte such as 0xFF would otherwise become -1 and not give two hex
        // digits.
        const auto value = static_cast<unsigned char>(byte);
        if (value >= 0x20 && value <= 0x7E)
            text.append(QLatin1Char(byte));
        else
            text.append(QStringLiteral("\\x") +
                        QString::number(value, 16).rightJustified(2, QLatin1Char('0')).toUpper());
    }
    return text;
}

QString HubTraffic::hiddenText(qsizetype byteCount) {
    if (byteCount == 1)
        return QStringLiteral("(hidden, 1 byte)");
    return QStringLiteral("(hidden, %1 bytes)").arg(byteCount);
}

QString HubTraffic::trafficLine(const QTime &time, Direction direction, const QString &text) {
    return time.toString(QStringLiteral("HH:mm:ss.zzz")) +
           (direction == Direction::Sent ? QStringLiteral(" sent ") : QStringLiteral(" received ")) + text;
}

QString HubTraffic::chunkText(const QByteArray &chunk, ChunkSecrecy secrecy) {
    return secrecy == ChunkSecrecy::MayHoldSecret ? hiddenText(chunk.size()) : bytesAsText(chunk);
}

void HubTraffic::SecretAnswerWatch::requestWritten(const DeviceRequest &request) {
    if (request.secret != DeviceRequest::Secret::Answer)
        return;
    // A further secret request restarts the count, while other requests leave a running watch as
    // it is.
    watching = true;
    answerLength = 0;
    answerEnd.clear();
}

ChunkSecrecy HubTraffic::SecretAnswerWatch::received(const QByteArray &chunk) {
    if (!watching)
        return ChunkSecrecy::Plain;
    answerLength += chunk.size();
    // Keeping the last three bytes finds a terminator split over chunks: "ab\n" and then "\n\r"
    // leaves "\n\n\r" with a length of 5.
    answerEnd = (answerEnd + chunk).right(answerTerminator.size());
    if (answerLength >= shortestAnswer && answerEnd == answerTerminator)
        watching = false;
    // The chunk that completes the answer is still hidden; only the next one is plain.
    return ChunkSecrecy::MayHoldSecret;
}
