// The firmware version check over any answer and reply: the hub's version and its major version never
// leave the range of their types, the request's segment is the major version in decimal, and the slice
// is the reply's characters from position 27, four or (from major version 11) five, fewer at its end.
//
// Input: the hub's answer (up to a NUL), a byte choosing UTF-8 or UTF-16 for the reply, then the reply.

#include "FirmwareVersionCheck.h"
#include "FuzzTarget.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    using namespace FirmwareVersionCheck;
    Fuzz::Input input(data, size);
    const QString answer = Fuzz::textFrom(input.takeUntil('\0'), false);
    const bool asUtf16 = input.takeByte() & 1;
    const QString reply = Fuzz::textFrom(input.rest(), asUtf16);

    const double version = hubVersion(answer);
    const long long major = majorVersion(version);
    if (std::isfinite(version) && std::abs(version) < 1e15)
        Fuzz::check(double(major) == std::floor(version), "the major version is the version rounded down",
                    input.all());
    if (std::isnan(version))
        Fuzz::check(major == 0, "a version that is no number has major version 0", input.all());
    Fuzz::check(majorVersionSegment(major) == QString::number(major), "the segment is the major version",
                input.all());

    for (const long long each : {major, 10LL, 11LL}) {
        const QString slice = latestVersionSlice(reply, each);
        const qsizetype length = each >= 11 ? 5 : 4;
        Fuzz::check(slice == reply.mid(27, length), "the slice is the reply's characters from 27",
                    input.all());
        const double latest = latestVersion(slice);
        (void)isLatestVersion(version, latest);
    }
    return 0;
}
