#pragma once

#include <QString>
#include <QStringList>

class DeviceLink;

// What the firmware update asks and checks before it touches the hub: the question that warns about the
// update file, the file's choice, its reading and its check (IntelHexCheck, sent anyway only when the
// user agrees), and that no answer of the hub is still to come. The texts are the Utilities pane's.
namespace FirmwareUpdatePreparation {
struct Outcome {
    enum class Kind {
        Declined, // a question answered "No", or no file chosen
        Problem,  // the file could not be used, or the hub still answers: the "ERROR" alert with problem
        Ready,    // lines are the update's
    } kind = Kind::Declined;
    QString problem;
    QStringList lines;
};

// Return alone never leads to the hub's reset: the questions that do default to "No".
Outcome prepare(const DeviceLink &link);
} // namespace FirmwareUpdatePreparation
