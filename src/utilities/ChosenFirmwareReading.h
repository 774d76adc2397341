#pragma once

#include "FirmwareFile.h"

#include <QString>
#include <chrono>

// A chosen firmware file read and checked (IntelHexCheck) from the event loop, a slice a pass, so that the
// window keeps working however large the file is. Meanwhile a modal progress with "Cancel" is up: from the
// start for a file larger than shownAtOnceFrom (a real firmware's text is smaller), else once the reading
// has taken shownAfter. The program's end cancels it too.
namespace ChosenFirmwareReading {
constexpr qint64 shownAtOnceFrom = 1024 * 1024;
constexpr std::chrono::milliseconds shownAfter{300};

struct Outcome {
    bool cancelled = false;
    FirmwareFile::Reading file; // as FirmwareFile::read gives it
    QString hexProblem;         // IntelHexCheck::firstProblem of its lines; null when they pass
};

Outcome readAndCheck(const QString &path);
} // namespace ChosenFirmwareReading
