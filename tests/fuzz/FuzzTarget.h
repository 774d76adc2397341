#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

// What every fuzz target defines: one input, checked; a broken property aborts with a message. Built with
// clang's libFuzzer (scripts/fuzz.sh) or with the replay driver, which the test command runs over the
// committed corpus of each target.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

namespace Fuzz {
// Prints what broke and the input's bytes in hexadecimal, then aborts.
[[noreturn]] void fail(const char *property, const QByteArray &input);

inline void check(bool holds, const char *property, const QByteArray &input) {
    if (!holds)
        fail(property, input);
}

// The input read from the front: single bytes, then pieces cut at a separator; past the end, zeros.
class Input {
public:
    Input(const std::uint8_t *data, std::size_t size)
        : bytes(reinterpret_cast<const char *>(data), qsizetype(size)) {}

    const QByteArray &all() const { return bytes; }
    bool atEnd() const { return position >= bytes.size(); }
    std::uint8_t takeByte() { return atEnd() ? 0 : std::uint8_t(bytes.at(position++)); }
    // The bytes up to the next separator (dropped) or the end.
    QByteArray takeUntil(char separator);
    // The next 1 + (length byte) bytes, fewer at the end.
    QByteArray takeSizedPiece();
    QByteArray rest() { return takeBytes(bytes.size() - position); }
    QByteArray takeBytes(qsizetype count);

private:
    QByteArray bytes;
    qsizetype position = 0;
};

// Text from bytes in one of two ways, so that both every Unicode text and every UTF-16 sequence (lone
// surrogates included) are reached: UTF-8 (invalid sequences become U+FFFD), or raw UTF-16 code units.
QString textFrom(const QByteArray &bytes, bool asUtf16);
} // namespace Fuzz
