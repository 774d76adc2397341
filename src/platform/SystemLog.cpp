/*
 * Sends each line to the installed sink, or to syslog at notice level when the sink is empty.
 */
#include "SystemLog.h"

#include <syslog.h>

namespace {
SystemLog::Sink &installedSink() {
    static SystemLog::Sink sink;
    return sink;
}
} // namespace

void SystemLog::write(const QString &line) {
    if (installedSink()) {
        installedSink()(line);
        return;
    }
    // The fixed "%s" format keeps percent signs in the line from being read as conversions.
    syslog(LOG_NOTICE, "%s", line.toUtf8().constData());
}

void SystemLog::setSink(Sink sink) {
    installedSink() = std::move(sink);
}
