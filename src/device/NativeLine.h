#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>

// Line control on an open terminal's native descriptor, for what Qt Serial Port does not set itself.
namespace NativeLine {
// HUPCL, CLOCAL and CREAD on, VMIN 1, VTIME 2 (0.2 s), the rest of the settings unchanged.
// False with a reason when the settings could not be read or applied.
bool applyFixedControlSettings(int descriptor, QString *failure);
// Drives RTS and DTR off. A device without modem lines (a pseudo-terminal) counts as done.
bool driveRtsAndDtrOff(int descriptor, QString *failure);
// Writes every byte, waiting for room in the output queue for at most `patience` in all.
bool writeAll(int descriptor, const QByteArray &bytes, std::chrono::milliseconds patience);
// The bytes written that the driver has not sent yet (TIOCOUTQ); 0 when it cannot tell. A pseudo-terminal
// hands bytes over at once and always reports 0.
int outputQueueLength(int descriptor);
// Whether the descriptor is a pseudo-terminal's far side (a simulated hub's line): no bus and no UART lie
// between a write and its reader.
bool isPseudoTerminal(int descriptor);
// Before closing: hardware flow control off at once, then wait until pending output has gone out.
void stopFlowControlAndDrain(int descriptor);
} // namespace NativeLine
