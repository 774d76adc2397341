#pragma once

#include "AccountFields.h"

#include <QString>
#include <optional>

// The fifteen checks of a save, in their order: the message of the first that fails, or nothing when all
// pass. Empty means exactly the empty text; lengths are UTF-16 units; comparisons are exact. The name and
// the second address line are not checked.
std::optional<QString> firstFailedSaveCheck(const AccountFields &fields);

// The shortest password and guest password a save accepts, in UTF-16 units.
inline constexpr qsizetype shortestAccountPassword = 6;
