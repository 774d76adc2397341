#include "HubTrafficText.h"

#include "DeviceCommand.h"

#include <QTime>

namespace {
const QByteArray answerTerminator = QByteArrayLiteral("\n\n\r");
// The shortest password answer the panes accept ends a read-back, as their reply test does.
constexpr qsizetype shortestAnswer = 4;

bool isRequestFor(const QByteArray &chunk, HubTraffic::WriteKind kind, char command) {
    return kind == HubTraffic::WriteKind::Request && chunk == DeviceCommand::commandByte(command);
}
} // namespace

QString HubTraffic::bytesAsText(const QByteArray &bytes) {
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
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

QString HubTraffic::SecretMasking::sent(const QByteArray &chunk, WriteKind kind) {
    if (hidingPayload) {
        const qsizetype end = chunk.indexOf('\0');
        if (end < 0)
            return hiddenText(chunk.size());
        hidingPayload = false;
        const QString rest = bytesAsText(chunk.mid(end));
        return end == 0 ? rest : hiddenText(end) + rest;
    }
    if (isRequestFor(chunk, kind, DeviceCommand::setNetworkPassword) ||
        isRequestFor(chunk, kind, DeviceCommand::setWEPKey))
        hidingPayload = true;
    if (isRequestFor(chunk, kind, DeviceCommand::getNetworkPassword)) {
        hidingAnswer = true;
        answerLength = 0;
        answerEnd.clear();
    }
    return bytesAsText(chunk);
}

QString HubTraffic::SecretMasking::received(const QByteArray &chunk) {
    if (!hidingAnswer)
        return bytesAsText(chunk);
    answerLength += chunk.size();
    answerEnd = (answerEnd + chunk).right(answerTerminator.size());
    if (answerLength >= shortestAnswer && answerEnd == answerTerminator)
        hidingAnswer = false;
    return hiddenText(chunk.size());
}
