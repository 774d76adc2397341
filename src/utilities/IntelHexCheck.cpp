/*
 * Checks lines one after another while keeping a small state: the line number, the line of the
 * last good record, whether the end record has come, and the first problem's text. Each line loses
 * its CR, is parsed into a Record, and either stores a described problem or moves the state on.
 * The list version feeds the same LineByLine object and stops early, so both ways give the same
 * result. Lines must be taken in file order, and the closing question asked after the last one,
 * because a missing end record shows only then.
 */
#include "IntelHexCheck.h"

#include <QCoreApplication>
#include <QStringView>
#include <algorithm>
#include <optional>

namespace {
// Byte count, two address bytes, type and checksum.
constexpr qsizetype bytesAroundData = 5;
constexpr int dataRecord = 0x00;
constexpr int endOfFileRecord = 0x01;
constexpr int lastKnownRecordType = 0x05; // start linear address

enum class Problem {
    NoColon,
    NotHexadecimal,
    TooShort,
    LengthDoesNotMatch,
    ChecksumDoesNotMatch,
    UnknownType,
    EndRecordHoldsData,
    TextAfterEnd,
    NoEndRecord,
};

// The text must not be null for a real problem, since hasFoundProblem reads a null string as no
// problem found. A new enumerator therefore needs its own case here, or its problem would pass as
// none.
QString describe(Problem problem, int line) {
    switch (problem) {
    case Problem::NoColon:
        return QCoreApplication::translate(
                   "IntelHexCheck",
                   "Line %1: the line does not start with \":\". This file is not a complete firmware file.")
            .arg(line);
    case Problem::NotHexadecimal:
        return QCoreApplication::translate("IntelHexCheck", "Line %1: the record holds a character that is "
                                                            "not a hexadecimal digit. This file is not a "
                                                            "complete firmware file.")
            .arg(line);
    case Problem::TooShort:
        return QCoreApplication::translate(
                   "IntelHexCheck",
                   "Line %1: the record is too short. This file is not a complete firmware file.")
            .arg(line);
    case Problem::LengthDoesNotMatch:
        return QCoreApplication::translate(
                   "IntelHexCheck",
                   "Line %1: the record's length does not match its byte count. This file is not a complete "
                   "firmware file.")
            .arg(line);
    case Problem::ChecksumDoesNotMatch:
        return QCoreApplication::translate(
                   "IntelHexCheck",
                   "Line %1: the checksum does not match. This file is not a complete firmware file.")
            .arg(line);
    case Problem::UnknownType:
        return QCoreApplication::translate(
                   "IntelHexCheck",
                   "Line %1: the record's type is unknown. This file is not a complete firmware file.")
            .arg(line);
    case Problem::EndRecordHoldsData:
        return QCoreApplication::translate(
                   "IntelHexCheck",
                   "Line %1: the end-of-file record holds data. This file is not a complete firmware file.")
            .arg(line);
    case Problem::TextAfterEnd:
        return QCoreApplication::translate(
                   "IntelHexCheck",
                   "Line %1: the file goes on after its end-of-file record. This file is not a complete "
                   "firmware file.")
            .arg(line);
    case Problem::NoEndRecord:
        return QCoreApplication::translate("IntelHexCheck", "Line %1: the file ends without the end-of-file "
                                                            "record \":00000001FF\". This file is not a "
                                                            "complete firmware file.")
            .arg(line);
    }
    return QString();
}

int hexDigitValue(QChar digit) {
    const char16_t code = digit.unicode();
    if (code >= u'0' && code <= u'9')
        return code - u'0';
    if (code >= u'A' && code <= u'F')
        return code - u'A' + 10;
    if (code >= u'a' && code <= u'f')
        return code - u'a' + 10;
    return -1;
}

// A record's bytes from the digits after its ":"; nullopt when a character is no hexadecimal digit.
std::optional<QByteArray> recordBytes(QStringView digits) {
    QByteArray bytes;
    bytes.reserve(digits.size() / 2);
    // Two digits make one byte, so "FF" gives 15 * 16 + 15 = 255. An odd last digit is left out
    // here; the length comparison in readRecord refuses such a record.
    for (qsizetype position = 0; position + 1 < digits.size(); position += 2) {
        const int high = hexDigitValue(digits.at(position));
        const int low = hexDigitValue(digits.at(position + 1));
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes.append(char(high * 16 + low));
    }
    return bytes;
}

// When problem is set, type keeps its default and says nothing about the line.
struct Record {
    std::optional<Problem> problem;
    int type = dataRecord;
};

// The order of the checks matters: once all characters are known to be digits, recordBytes cannot
// return nullopt, and once there are at least ten of them, bytes 0 and 3 exist.
Record readRecord(QStringView line) {
    if (!line.startsWith(QLatin1Char(':')))
        return {Problem::NoColon};
    const QStringView digits = line.mid(1);
    for (const QChar character : digits) {
        if (hexDigitValue(character) < 0)
            return {Problem::NotHexadecimal};
    }
    if (digits.size() < 2 * bytesAroundData)
        return {Problem::TooShort};
    const std::optional<QByteArray> bytes = recordBytes(digits);
    // Through unsigned char, because a plain char may be signed and would turn a count of FF into
    // -1.
    const auto byteCount = qsizetype(static_cast<unsigned char>(bytes->at(0)));
    // A count of 16 needs 2 * (16 + 5) = 42 digits. The product is even, so an odd number of
    // digits never matches.
    if (digits.size() != 2 * (byteCount + bytesAroundData))
        return {Problem::LengthDoesNotMatch};
    unsigned sum = 0;
    for (const char byte : *bytes)
        sum += static_cast<unsigned char>(byte);
    // For ":00000001FF" the sum is 1 + 255 = 256, which leaves 0.
    if (sum % 256 != 0)
        return {Problem::ChecksumDoesNotMatch};
    const int type = static_cast<unsigned char>(bytes->at(3));
    if (type > lastKnownRecordType)
        return {Problem::UnknownType};
    if (type == endOfFileRecord && byteCount != 0)
        return {Problem::EndRecordHoldsData};
    return {std::nullopt, type};
}

// The result is a view into the given string, which must outlive it. Just one CR is cut.
QStringView withoutLineEnd(const QString &line) {
    QStringView text(line);
    return text.endsWith(QLatin1Char('\r')) ? text.chopped(1) : text;
}
} // namespace

QString IntelHexCheck::firstProblem(const QStringList &lines) {
    LineByLine check;
    for (const QString &line : lines) {
        check.take(line);
        if (check.hasFoundProblem())
            break;
    }
    return check.firstProblem();
}

void IntelHexCheck::LineByLine::take(const QString &text) {
    if (hasFoundProblem())
        return;
    // Empty lines count too, so the reported number matches the line's place in the file.
    ++lineNumber;
    const QStringView line = withoutLineEnd(text);
    if (line.isEmpty())
        return;
    if (endRecordSeen) {
        problem = describe(Problem::TextAfterEnd, lineNumber);
        return;
    }
    const Record record = readRecord(line);
    if (record.problem) {
        problem = describe(*record.problem, lineNumber);
        return;
    }
    lastRecordLine = lineNumber;
    endRecordSeen = record.type == endOfFileRecord;
}

QString IntelHexCheck::LineByLine::firstProblem() const {
    // With the end record seen and nothing wrong, problem is still null, which means the file
    // passes.
    if (hasFoundProblem() || endRecordSeen)
        return problem;
    return describe(Problem::NoEndRecord, std::max(lastRecordLine, 1));
}
