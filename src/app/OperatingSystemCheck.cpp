/*
 * Compares two version numbers: 10.8 gives true, 10.9 and 11.0 false.
 */
#include "OperatingSystemCheck.h"

bool needsOperatingSystemUpgrade(int majorVersion, int minorVersion, int /*patchVersion*/) {
    return majorVersion <= 10 && minorVersion <= 8;
}
