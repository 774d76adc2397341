/*
 * Finds the display step an answer belongs to: the two letter commands are compared first, and
 * whatever remains is read as a number and looked up.
 */
#include "ChunkRouting.h"

#include <limits>

long long ChunkRouting::queryNumberValue(const QString &queryNumber) {
    constexpr long long largest = std::numeric_limits<long long>::max();
    long long value = 0;
    for (const QChar character : queryNumber) {
        // Signs and spaces are not skipped: "-1" and " 1" stop at their first character and read
        // as 0, while "4x" reads as 4.
        if (character < u'0' || character > u'9')
            break;
        const int digit = character.unicode() - u'0';
        // A number too large for the type stays at the largest value: it names no display either way.
        value = value > (largest - digit) / 10 ? largest : value * 10 + digit;
    }
    return value;
}

ChunkRouting::Display ChunkRouting::displayFor(const QString &queryNumber) {
    if (queryNumber == u"h")
        return Display::TemperatureUnit;
    if (queryNumber == u"g")
        return Display::TemperatureUnitSetAlert;
    switch (queryNumberValue(queryNumber)) {
    case 1:
        return Display::ADCNumber;
    case 2:
        return Display::NetworkConnectivity;
    case 4:
        return Display::FirmwareVersion;
    case 5:
        return Display::WifiFirmwareVersion;
    default:
        return Display::Nothing;
    }
}
