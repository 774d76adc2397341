#pragma once

#include <QString>
#include <functional>

// Lines the application writes to the system log (syslog on Linux). Tests replace the sink to read them.
namespace SystemLog {
using Sink = std::function<void(const QString &line)>;

void write(const QString &line);
// Replaces where lines go; an empty sink restores syslog.
void setSink(Sink sink);
} // namespace SystemLog
