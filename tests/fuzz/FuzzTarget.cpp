/*
 * Reports broken properties and cuts a fuzz input into pieces, each taken from where the last one
 * ended.
 */
#include "FuzzTarget.h"

#include <cstdio>
#include <cstdlib>

void Fuzz::fail(const char *property, const QByteArray &input) {
    std::fprintf(stderr, "Property broken: %s\nInput (%lld bytes): %s\n", property,
                 static_cast<long long>(input.size()), input.toHex(' ').constData());
    std::abort();
}

QByteArray Fuzz::Input::takeUntil(char separator) {
    const qsizetype end = bytes.indexOf(separator, position);
    if (end < 0)
        return rest();
    QByteArray piece = bytes.mid(position, end - position);
    // Steps over the separator: "ab,cd" gives "ab" and continues at "cd".
    position = end + 1;
    return piece;
}

QByteArray Fuzz::Input::takeSizedPiece() {
    // A length byte of 0 gives one byte and 255 gives 256; at the end the piece is empty.
    return takeBytes(1 + qsizetype(takeByte()));
}

QByteArray Fuzz::Input::takeBytes(qsizetype count) {
    QByteArray piece = bytes.mid(position, count);
    position += piece.size();
    return piece;
}

QString Fuzz::textFrom(const QByteArray &bytes, bool asUtf16) {
    if (!asUtf16)
        return QString::fromUtf8(bytes);
    QString text;
    // Low byte first, so 3D D8 becomes 0xD83D; an odd last byte is dropped.
    for (qsizetype index = 0; index + 1 < bytes.size(); index += 2)
        text.append(QChar(char16_t(std::uint8_t(bytes[index]) | (std::uint8_t(bytes[index + 1]) << 8))));
    return text;
}
