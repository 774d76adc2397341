#pragma once

#include <QStringList>

// Collects the lines written to the system log while it exists.
class CapturedSystemLog {
public:
    CapturedSystemLog();
    ~CapturedSystemLog();

    QStringList lines;
};
