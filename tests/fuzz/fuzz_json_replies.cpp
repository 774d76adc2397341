// The decoders of the service's JSON replies over any body: a reply is null or an object or array that
// survives being written and read again, and none of its strings holds a lone surrogate; the login reply's
// account ID is present exactly when data[0].Id is a text, and is that text.
//
// Input: the body.

#include "FuzzTarget.h"
#include "LoginRules.h"
#include "ReplyDecoding.h"

#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>

namespace {
bool stringsAreText(const QJsonValue &value) {
    if (value.isString())
        return holdsOnlyScalarValues(value.toString());
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        return std::all_of(array.begin(), array.end(),
                           [](const QJsonValue &each) { return stringsAreText(each); });
    }
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        return std::all_of(object.begin(), object.end(),
                           [](const QJsonValue &each) { return stringsAreText(each); });
    }
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArray body(reinterpret_cast<const char *>(data), qsizetype(size));

    const QJsonDocument reply = decodedJSONReply(body);
    Fuzz::check(reply.isNull() || reply.isObject() || reply.isArray(),
                "a reply is null, an object or an array", body);
    Fuzz::check(decodedJSONReply(std::nullopt).isNull(), "no body is a null reply", body);
    if (!reply.isNull()) {
        const QJsonDocument again = QJsonDocument::fromJson(reply.toJson(QJsonDocument::Compact));
        Fuzz::check(again == reply, "a reply written and read again is the same", body);
        Fuzz::check(stringsAreText(reply.isObject() ? QJsonValue(reply.object()) : QJsonValue(reply.array())),
                    "no string of a reply holds a lone surrogate", body);
    }

    const std::optional<QString> accountID = loginReplyAccountID(reply);
    const QJsonValue id =
        reply.object().value(QStringLiteral("data")).toArray().first().toObject().value(QStringLiteral("Id"));
    const bool hasTextID = reply.isObject() && id.isString();
    Fuzz::check(accountID.has_value() == hasTextID, "an account ID exactly when data[0].Id is a text", body);
    if (accountID)
        Fuzz::check(*accountID == id.toString(), "the account ID is data[0].Id", body);
    return 0;
}
