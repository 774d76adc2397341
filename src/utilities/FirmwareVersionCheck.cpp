/*
 * Turns the hub's answer and the service's reply into two numbers and compares them. The hub's
 * number is rounded down to a major version, which names the request and also sets how much is cut
 * from the reply. Both texts go through the same number reader, so equal decimals compare equal.
 */
#include "FirmwareVersionCheck.h"

#include "AnswerDecoding.h"

#include <cmath>
#include <limits>

namespace {
constexpr qsizetype sliceStart = 27;
constexpr qsizetype shortSliceLength = 4;
constexpr qsizetype longSliceLength = 5;
constexpr long long firstMajorWithLongSlice = 11;
} // namespace

double FirmwareVersionCheck::hubVersion(const QString &answer) {
    return AnswerDecoding::readNumber(answer);
}

long long FirmwareVersionCheck::majorVersion(double version) {
    // NaN fails both range comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(version))
        return 0;
    const double whole = std::floor(version);
    // 2^63 is exactly representable; every double below it converts without overflow.
    constexpr double beyondLargest = 9223372036854775808.0;
    if (whole >= beyondLargest)
        return std::numeric_limits<long long>::max();
    // -2^63 itself fits the type, so the lower bound is strict where the upper one is not.
    if (whole < -beyondLargest)
        return std::numeric_limits<long long>::min();
    return static_cast<long long>(whole);
}

QString FirmwareVersionCheck::majorVersionSegment(long long major) {
    return QString::number(major);
}

QString FirmwareVersionCheck::latestVersionSlice(const QString &reply, long long major) {
    if (reply.size() <= sliceStart)
        return QStringLiteral("");
    // Major 10 takes characters 27 to 30, enough for "10.5"; major 11 takes 27 to 31, enough for
    // "11.25".
    return reply.mid(sliceStart, major >= firstMajorWithLongSlice ? longSliceLength : shortSliceLength);
}

double FirmwareVersionCheck::latestVersion(const QString &slice) {
    return AnswerDecoding::readNumber(slice);
}

bool FirmwareVersionCheck::isLatestVersion(double hubVersion, double latestVersion) {
    return hubVersion == latestVersion;
}
