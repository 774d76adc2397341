/*
 * Reads the round count from the command line; text that is no number parses as 0 and becomes 1.
 */
#include "RoundsOption.h"

#include <algorithm>

int roundsOption(const QStringList &arguments, int byDefault) {
    const qsizetype at = arguments.indexOf(QStringLiteral("--rounds"));
    if (at > 0 && at + 1 < arguments.size())
        return std::max(1, arguments.at(at + 1).toInt());
    return byDefault;
}
