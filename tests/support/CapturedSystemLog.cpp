/*
 * Collects system log lines by installing a sink for the object's lifetime.
 */
#include "CapturedSystemLog.h"

#include "SystemLog.h"

CapturedSystemLog::CapturedSystemLog() {
    SystemLog::setSink([this](const QString &line) { lines.append(line); });
}

CapturedSystemLog::~CapturedSystemLog() {
    // The sink captures this object's address, so it must not outlive it.
    SystemLog::setSink({});
}
