// The account pane's reading of the service's replies over any body: a getAccounts/ reply fills all
// thirteen fields in their order or none, each with data[0]'s text under its key or nothing; every field
// is filled exactly when all eleven keys hold text; a save reply has data[0].Id exactly when it is a text,
// and otherwise names a fault.
//
// Input: the body.

#include "AccountReplies.h"
#include "FuzzTarget.h"

#include <QJsonArray>
#include <QJsonObject>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArray body(reinterpret_cast<const char *>(data), qsizetype(size));
    const QJsonDocument reply = QJsonDocument::fromJson(body);
    const QJsonValue first = reply.object().value(QStringLiteral("data")).toArray().first();
    const bool hasRecord = reply.isObject() && first.isObject();
    const QJsonObject record = first.toObject();

    const QList<LoadedField> loaded = loadedAccountFields(reply);
    Fuzz::check(loaded.size() == (hasRecord ? 13 : 0), "thirteen fields exactly when there is a first record",
                body);
    const QStringList keys = {
        QStringLiteral("AccountLogin"), QStringLiteral("Password"), QStringLiteral("Password"),
        QStringLiteral("Email"),        QStringLiteral("Name"),     QStringLiteral("Address1"),
        QStringLiteral("Address2"),     QStringLiteral("City"),     QStringLiteral("State"),
        QStringLiteral("Country"),      QStringLiteral("ZipCode"),  QStringLiteral("GuestPassword"),
        QStringLiteral("GuestPassword")};
    bool everyKeyHoldsText = hasRecord;
    for (qsizetype index = 0; index < loaded.size(); ++index) {
        const QJsonValue value = record.value(keys.at(index));
        Fuzz::check(loaded.at(index).value.has_value() == value.isString(),
                    "a field has a value exactly when its key holds text", body);
        if (loaded.at(index).value)
            Fuzz::check(*loaded.at(index).value == value.toString(), "a field's value is its key's text",
                        body);
        everyKeyHoldsText = everyKeyHoldsText && value.isString();
    }
    Fuzz::check(fillsEveryField(loaded) == everyKeyHoldsText,
                "every field filled exactly when every key holds text", body);

    const SaveReply save = readSaveReply(reply);
    const QJsonValue id = record.value(QStringLiteral("Id"));
    Fuzz::check(save.id.has_value() == (hasRecord && id.isString()),
                "a save's Id exactly when data[0].Id is a text", body);
    if (save.id)
        Fuzz::check(*save.id == id.toString() && save.fault.isNull(),
                    "a save's Id is data[0].Id, with no fault", body);
    else
        Fuzz::check(!save.fault.isEmpty(), "a save reply without an Id names its fault", body);
    return 0;
}
