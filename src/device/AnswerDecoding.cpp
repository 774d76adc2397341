/*
 * Turns the hub's reply bytes into text and numbers for the panes. Decoding keeps a null string
 * for invalid bytes, and number reading does not depend on the user's locale; the throttle display
 * chains readNumber() and shownThrottleValue().
 */
#include "AnswerDecoding.h"

#include "DeviceCommand.h"
#include "HubNumberGrammar.h"

#include <QStringDecoder>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

QString AnswerDecoding::decodeUtf8(const QByteArray &bytes) {
    // Stateless makes a character cut off at the end an error instead of holding it back for a
    // next call.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return QString();
    // Valid but empty input must not come back null, since null means invalid UTF-8.
    return text.isNull() ? QString(QLatin1String("")) : text;
}

QString AnswerDecoding::replyText(const QString &queryNumber, const QByteArray &reply) {
    const QString text = decodeUtf8(reply);
    // In other replies, such as the stored password, a "$" is left as it is.
    if (queryNumber != DeviceCommand::queryText(DeviceCommand::getSSID) || text.isNull())
        return text;
    return DeviceCommand::replaceDollarSignWithSpaces(text);
}

double AnswerDecoding::readNumber(const QString &text) {
    const HubNumberGrammar::LeadingNumber number = HubNumberGrammar::leadingNumber(text);
    if (!number.hasDigits())
        return 0;

    // Rebuilt as digits "." digits and read without the C library's locale-dependent decimal point.
    const QString whole = number.wholeDigits.isEmpty() ? QStringLiteral("0") : number.wholeDigits;
    const QString fraction = number.fractionDigits.isEmpty() ? QStringLiteral("0") : number.fractionDigits;
    // " -12.5" becomes "12.5" here; the sign is put back at the end.
    const std::string digits = whole.toStdString() + '.' + fraction.toStdString();
    double magnitude = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, std::chars_format::fixed);
    Q_UNUSED(end)
    if (error == std::errc::result_out_of_range) {
        // from_chars gives the same error for too large and too small and leaves magnitude
        // unchanged. A whole part with a nonzero digit is at least 1, so it can only be too large.
        const bool tooLarge =
            std::any_of(whole.cbegin(), whole.cend(), [](QChar digit) { return digit != u'0'; });
        magnitude = tooLarge ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return number.negative ? -magnitude : magnitude;
}

double AnswerDecoding::shownThrottleValue(double code) {
    // std::round rounds halves away from zero; adding 0.0 turns -0 into 0.
    return std::round(code * 1.5) + 0.0;
}

QString AnswerDecoding::throttleDisplayText(const QString &answer) {
    // "14" gives 21; "15" gives 22.5, shown as "23".
    return QString::number(shownThrottleValue(readNumber(answer)), 'f', 0);
}
