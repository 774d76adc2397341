#pragma once

#include "FirmwareFile.h"

#include <QString>

class DeviceLink;

// What the firmware update asks and checks before it touches the hub: the question that warns about the
// update file, the file's choice, its reading and its check (ChosenFirmwareReading, under a progress that
// can be cancelled; a file that fails IntelHexCheck is sent anyway only when the user agrees), and that no
// answer of the hub is still to come. The texts are the Utilities pane's.
namespace FirmwareUpdatePreparation {
struct Outcome {
    enum class Kind {
        Declined, // a question answered "No", no file chosen, or its reading cancelled
        Problem,  // the file could not be used, or the hub still answers: the "ERROR" alert with problem
        Ready,    // lines are the update's
    } kind = Kind::Declined;
    QString problem;
    FirmwareFile::Reading file; // the update's lines and the file they came from, when Ready
};

// Return alone never leads to the hub's reset: the questions that do default to "No".
Outcome prepare(const DeviceLink &link);
// What prepare does after its question: the file chosen in that folder, read and checked, and the hub
// idle.
Outcome chooseAndCheck(const DeviceLink &link, const QString &folder);
// A file already known (an unfinished update's) read and checked as a chosen one is.
Outcome check(const DeviceLink &link, const QString &path);
// The file read is still the file at its path, byte for byte: checked just before the hub is reset.
bool isUnchanged(const FirmwareFile::Reading &file);
// The alert when it is not.
QString changedProblem();
} // namespace FirmwareUpdatePreparation
