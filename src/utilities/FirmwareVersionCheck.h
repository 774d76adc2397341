#pragma once

#include <QString>

// Comparing the hub's firmware with the latest release the account service names for its major version.
// The service's "GetLatestFirmware/" reply is read at a fixed place, not as JSON: the version's digits
// start at character 27.
namespace FirmwareVersionCheck {
// The hub's answer to "4" read as a decimal number (no number reads as 0).
double hubVersion(const QString &answer);
// The version rounded down to a whole number; beyond the range of the type it stays at the nearest end,
// and a version that is no number at all reads as 0.
long long majorVersion(double version);
// The one path segment of the request: the major version in decimal, with a minus sign when negative.
QString majorVersionSegment(long long major);

// The 4 characters of the reply from position 27, or 5 when the major version is 11 or more. A reply
// that stops short gives the characters that are there; a null reply (failed request) gives none.
QString latestVersionSlice(const QString &reply, long long major);
// The slice read as a decimal number; an empty slice or one without a number reads as 0.
double latestVersion(const QString &slice);
// Exact equality of the two numbers: "10.50" and "10.5" are the same version.
bool isLatestVersion(double hubVersion, double latestVersion);

inline const QString latestVersionTitle = QStringLiteral(QT_TRANSLATE_NOOP(
    "FirmwareVersionCheck", "Your Grillora is updated with the latest version. There is no need to update."));
inline const QString latestVersionMessage =
    QStringLiteral(QT_TRANSLATE_NOOP("FirmwareVersionCheck", "Latest Version Detected"));
} // namespace FirmwareVersionCheck
