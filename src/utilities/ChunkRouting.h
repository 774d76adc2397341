#pragma once

#include <QString>

// Which display step of the utilities pane takes a chunk from the hub, by the pane's queryNumber: the
// command it sent last tells what the chunk answers.
namespace ChunkRouting {
enum class Display {
    Nothing,
    TemperatureUnit,         // "h"
    TemperatureUnitSetAlert, // "g"
    ADCNumber,               // reads as 1
    NetworkConnectivity,     // reads as 2
    FirmwareVersion,         // reads as 4
    WifiFirmwareVersion,     // reads as 5
};

// The whole number queryNumber reads as: its leading decimal digits; a letter, an empty or a null text
// reads as 0.
long long queryNumberValue(const QString &queryNumber);

// "h" and "g" by their letter, every other command by queryNumberValue: 1, 2, 4 and 5 have a display,
// everything else ("0", "3", "8", "9", "c", "d", "e", "f", null) none.
Display displayFor(const QString &queryNumber);
} // namespace ChunkRouting
