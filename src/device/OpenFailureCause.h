#pragma once

#include "OpenFailureFacts.h"

#include <QString>
#include <optional>

// Why the chosen serial device cannot be opened, or why there is none, as the facts tell it, each cause
// with its fix.
enum class OpenFailureCause {
    AdapterTakenByBrltty,
    NotInDeviceGroup,
    GroupCountsFromNextLogin,
    NoRightToDevice,
    HeldByNamedProgram,
    ProbedByModemManager,
    HeldByAnotherProgram,
    DeviceGone,
    NotASerialDevice,
    SystemError,
};

// The first cause, in the table's order, that the facts show; none when no opening failed and nothing
// explains why no device is there.
std::optional<OpenFailureCause> openFailureCause(const OpenFailureFacts &facts);

// The cause and its fix in one sentence, for the device at path.
QString openFailureText(OpenFailureCause cause, const QString &path, const OpenFailureFacts &facts);
