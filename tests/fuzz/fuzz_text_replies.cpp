// Text decoding over any bytes, against a UTF-8 validator of its own (RFC 3629: no overlong forms, no
// surrogates, nothing above U+10FFFF): the service's text reply is present exactly when the body is
// non-empty valid UTF-8, and then encodes back to the body (a leading byte-order mark dropped); the hub's
// answer text is null exactly when the bytes are not valid UTF-8, and otherwise encodes back to them whole.
//
// Input: the bytes.

#include "AnswerDecoding.h"
#include "FuzzTarget.h"
#include "ReplyDecoding.h"

namespace {
bool isValidUtf8(const QByteArray &bytes) {
    qsizetype index = 0;
    while (index < bytes.size()) {
        const auto lead = std::uint8_t(bytes[index]);
        int length = 0;
        std::uint32_t code = 0;
        if (lead < 0x80) {
            ++index;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07;
        } else {
            return false;
        }
        if (index + length > bytes.size())
            return false;
        for (int continuation = 1; continuation < length; ++continuation) {
            const auto byte = std::uint8_t(bytes[index + continuation]);
            if ((byte & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (byte & 0x3F);
        }
        const std::uint32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        index += length;
    }
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const bool valid = isValidUtf8(bytes);

    const std::optional<QString> reply = decodedTextReply(bytes);
    Fuzz::check(reply.has_value() == (valid && !bytes.isEmpty()),
                "a text reply exactly when the body is non-empty valid UTF-8", bytes);
    if (reply) {
        const QByteArray body = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
        Fuzz::check(reply->toUtf8() == body, "a text reply encodes back to its body", bytes);
    }

    const QString answer = AnswerDecoding::decodeUtf8(bytes);
    Fuzz::check(answer.isNull() == !valid, "an answer is null exactly when it is not valid UTF-8", bytes);
    if (!answer.isNull())
        Fuzz::check(answer.toUtf8() == bytes, "an answer encodes back to its bytes whole", bytes);
    return 0;
}
