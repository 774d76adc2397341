// The utilities pane's reading of the hub's chunks, for any command last sent and any bytes in any
// chunking: each chunk decoded as the link decodes it goes to the display its command names; the answers
// to "1" and "2" are gathered until a chunk without the hub's line end brings the alert with exactly the
// text of the chunks since the last alert; the other answers are read by their exact texts and lengths.
//
// Input: the command (up to a NUL), then chunks, each a length byte and up to 1 + that many bytes.

#include "AnswerAccumulation.h"
#include "AnswerDecoding.h"
#include "ChunkRouting.h"
#include "FuzzTarget.h"
#include "UtilitiesAnswers.h"

namespace {
using ChunkRouting::Display;

// The leading decimal digits, as long as they fit; -1 when they do not.
long long leadingDigits(const QString &text) {
    long long value = 0;
    for (const QChar character : text) {
        if (character < QLatin1Char('0') || character > QLatin1Char('9'))
            break;
        if (value > (std::numeric_limits<long long>::max() - 9) / 10)
            return -1;
        value = value * 10 + (character.unicode() - '0');
    }
    return value;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    Fuzz::Input input(data, size);
    const QByteArray commandBytes = input.takeUntil('\0');
    const QString queryNumber = AnswerDecoding::decodeUtf8(commandBytes);

    const long long value = ChunkRouting::queryNumberValue(queryNumber);
    const long long expected = leadingDigits(queryNumber);
    if (expected >= 0)
        Fuzz::check(value == expected, "a command reads as its leading decimal digits", input.all());
    const Display display = ChunkRouting::displayFor(queryNumber);
    const Display byNumber = value == 1   ? Display::ADCNumber
                             : value == 2 ? Display::NetworkConnectivity
                             : value == 4 ? Display::FirmwareVersion
                             : value == 5 ? Display::WifiFirmwareVersion
                                          : Display::Nothing;
    const Display expectedDisplay = queryNumber == QStringLiteral("h")   ? Display::TemperatureUnit
                                    : queryNumber == QStringLiteral("g") ? Display::TemperatureUnitSetAlert
                                                                         : byNumber;
    Fuzz::check(display == expectedDisplay, "a command goes to the display its letter or number names",
                input.all());

    AnswerAccumulation::Accumulator accumulator;
    QString gathered;
    bool gathering = false;
    while (!input.atEnd()) {
        const QString chunk = AnswerDecoding::decodeUtf8(input.takeSizedPiece());
        Fuzz::check(UtilitiesAnswers::showsFirmwareVersion(chunk) == (!chunk.isNull() && chunk.size() >= 6),
                    "a firmware version shows from 6 characters", input.all());
        Fuzz::check(UtilitiesAnswers::showsWifiFirmwareVersion(chunk) ==
                        (!chunk.isNull() && chunk.size() >= 13),
                    "a Wi-Fi firmware version shows from 13 characters", input.all());
        const QString title = UtilitiesAnswers::temperatureUnitTitle(chunk);
        Fuzz::check(title == (chunk == QStringLiteral("0\n\r")   ? QStringLiteral("Fahrenheit")
                              : chunk == QStringLiteral("1\n\r") ? QStringLiteral("Celsius")
                                                                 : QString()),
                    "a temperature unit only for its two exact answers", input.all());
        Fuzz::check(UtilitiesAnswers::confirmsTemperatureUnit(chunk) == (chunk == QStringLiteral("OK\n\r")),
                    "a confirmation only for its exact answer", input.all());

        const AnswerAccumulation::Step step = AnswerAccumulation::accumulate(accumulator, chunk);
        if (!gathering) {
            if (!chunk.isNull()) {
                gathering = true;
                gathered = chunk;
            }
            Fuzz::check(!step.showsAlert && step.text == gathered && step.takesChunk,
                        "the first chunk is only logged", input.all());
            continue;
        }
        gathered += chunk;
        Fuzz::check(step.text == gathered, "a step holds every chunk since the last alert", input.all());
        Fuzz::check(step.showsAlert == !chunk.contains(AnswerAccumulation::logOnlyMark),
                    "the alert comes with the first chunk without the hub's line end", input.all());
        if (step.showsAlert) {
            gathering = false;
            gathered.clear();
        }
        Fuzz::check(accumulator.text.has_value() == gathering, "the accumulator is emptied by its alert",
                    input.all());
    }
    return 0;
}
