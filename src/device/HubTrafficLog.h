#pragma once

#include "HubTrafficText.h"

#include <QObject>
#include <QStringList>
#include <deque>

// The process-wide log of every chunk written to and read from the serial devices, newest last, with
// the chunks that may hold a secret hidden (HubTraffic::chunkText). It keeps the newest lineLimit lines
// and lives in memory only. Made on first use; needs the application object.
class HubTrafficLog : public QObject {
    Q_OBJECT

public:
    static constexpr qsizetype lineLimit = 10000;

    static HubTrafficLog &shared();

    void addSent(const QByteArray &chunk, ChunkSecrecy secrecy);
    void addReceived(const QByteArray &chunk, ChunkSecrecy secrecy);

    qsizetype lineCount() const { return qsizetype(entries.size()); }
    // The line at index (0 the oldest kept).
    QString line(qsizetype index) const;
    // The newest count lines (all when there are fewer), oldest first.
    QStringList lastLines(qsizetype count) const;
    void clear();

Q_SIGNALS:
    // One line was added at the end (and, past the limit, the oldest dropped).
    void lineAdded();
    void cleared();

private:
    explicit HubTrafficLog(QObject *parent);

    struct Entry {
        int msecsSinceMidnight;
        HubTraffic::Direction direction;
        QString text;
    };
    void add(HubTraffic::Direction direction, QString text);

    std::deque<Entry> entries;
};
