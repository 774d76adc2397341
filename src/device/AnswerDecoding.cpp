#include "AnswerDecoding.h"

#include "DeviceCommand.h"
#include "WhiteSpace.h"

#include <QStringDecoder>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {
bool isAsciiDigit(QChar character) {
    return character.unicode() >= u'0' && character.unicode() <= u'9';
}

qsizetype skipDigits(const QString &text, qsizetype position) {
    while (position < text.size() && isAsciiDigit(text.at(position)))
        ++position;
    return position;
}
} // namespace

QString AnswerDecoding::decodeUtf8(const QByteArray &bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return QString();
    return text.isNull() ? QString(QLatin1String("")) : text;
}

QString AnswerDecoding::replyText(const QString &queryNumber, const QByteArray &reply) {
    const QString text = decodeUtf8(reply);
    if (queryNumber != DeviceCommand::queryText(DeviceCommand::getSSID) || text.isNull())
        return text;
    return DeviceCommand::replaceDollarSignWithSpaces(text);
}

double AnswerDecoding::readNumber(const QString &text) {
    qsizetype position = 0;
    while (position < text.size() && isNumberWhiteSpace(text.at(position)))
        ++position;
    bool negative = false;
    if (position < text.size() && (text.at(position) == u'+' || text.at(position) == u'-')) {
        negative = text.at(position) == u'-';
        ++position;
    }
    const qsizetype wholeStart = position;
    const qsizetype wholeEnd = skipDigits(text, wholeStart);
    qsizetype fractionStart = wholeEnd;
    qsizetype fractionEnd = wholeEnd;
    if (wholeEnd < text.size() && text.at(wholeEnd) == u'.') {
        fractionStart = wholeEnd + 1;
        fractionEnd = skipDigits(text, fractionStart);
    }
    if (wholeEnd == wholeStart && fractionEnd == fractionStart)
        return 0;

    // Rebuilt as digits "." digits and read without the C library's locale-dependent decimal point.
    const QString whole = text.mid(wholeStart, wholeEnd - wholeStart);
    const QString fraction = text.mid(fractionStart, fractionEnd - fractionStart);
    const std::string number = (whole.isEmpty() ? QStringLiteral("0") : whole).toStdString() + '.' +
                               (fraction.isEmpty() ? QStringLiteral("0") : fraction).toStdString();
    double magnitude = 0;
    const auto [end, error] =
        std::from_chars(number.data(), number.data() + number.size(), magnitude, std::chars_format::fixed);
    Q_UNUSED(end)
    if (error == std::errc::result_out_of_range) {
        const bool tooLarge =
            std::any_of(whole.cbegin(), whole.cend(), [](QChar digit) { return digit != u'0'; });
        magnitude = tooLarge ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -magnitude : magnitude;
}

double AnswerDecoding::shownThrottleValue(double code) {
    // std::round rounds halves away from zero; adding 0.0 turns -0 into 0.
    return std::round(code * 1.5) + 0.0;
}

QString AnswerDecoding::throttleDisplayText(const QString &answer) {
    return QString::number(shownThrottleValue(readNumber(answer)), 'f', 0);
}
