/*
 * Keeps a bounded list of serial chunks that HubTraffic::chunkText has already turned into text,
 * so the bytes of a hidden chunk never enter the log. Sent and received chunks both go through
 * add, which stamps, appends, trims and then signals. Entries become full lines only when line or
 * lastLines asks for them.
 */
#include "HubTrafficLog.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTime>
#include <algorithm>

HubTrafficLog &HubTrafficLog::shared() {
    // The application object owns the log and deletes it; the QPointer then reads null, so no
    // dangling pointer is returned.
    static QPointer<HubTrafficLog> instance;
    if (!instance) {
        Q_ASSERT(QCoreApplication::instance());
        instance = new HubTrafficLog(QCoreApplication::instance());
    }
    return *instance;
}

HubTrafficLog::HubTrafficLog(QObject *parent)
    : QObject(parent) {}

void HubTrafficLog::addSent(const QByteArray &chunk, ChunkSecrecy secrecy) {
    add(HubTraffic::Direction::Sent, HubTraffic::chunkText(chunk, secrecy));
}

void HubTrafficLog::addReceived(const QByteArray &chunk, ChunkSecrecy secrecy) {
    add(HubTraffic::Direction::Received, HubTraffic::chunkText(chunk, secrecy));
}

// The time is kept as a number and written out only when a line is read: the link's dispatch stays fast.
void HubTrafficLog::add(HubTraffic::Direction direction, QString text) {
    entries.push_back({QTime::currentTime().msecsSinceStartOfDay(), direction, std::move(text)});
    if (qsizetype(entries.size()) > lineLimit)
        entries.pop_front();
    Q_EMIT lineAdded();
}

QString HubTrafficLog::line(qsizetype index) const {
    // An index out of range throws std::out_of_range; a negative one converts to a huge unsigned
    // value and throws too.
    const Entry &entry = entries.at(std::size_t(index));
    return HubTraffic::trafficLine(QTime::fromMSecsSinceStartOfDay(entry.msecsSinceMidnight), entry.direction,
                                   entry.text);
}

QStringList HubTrafficLog::lastLines(qsizetype count) const {
    QStringList lines;
    // With 5 lines, a count of 3 starts at index 2, and a count of 10 is clamped to start at 0.
    for (qsizetype index = std::max<qsizetype>(0, lineCount() - count); index < lineCount(); ++index)
        lines.append(line(index));
    return lines;
}

void HubTrafficLog::clear() {
    entries.clear();
    Q_EMIT cleared();
}
