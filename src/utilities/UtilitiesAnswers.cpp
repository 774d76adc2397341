/*
 * Judges each chunk by itself, by its length or by an exact match, and keeps no state between
 * chunks.
 */
#include "UtilitiesAnswers.h"

#include "DeviceCommand.h"

#include <QCoreApplication>

namespace {
constexpr qsizetype firmwareVersionLength = 6;
constexpr qsizetype wifiFirmwareVersionLength = 13;
} // namespace

// A null chunk has size 0 and so fails here.
bool UtilitiesAnswers::showsFirmwareVersion(const QString &chunk) {
    return chunk.size() >= firmwareVersionLength;
}

bool UtilitiesAnswers::showsWifiFirmwareVersion(const QString &chunk) {
    return chunk.size() >= wifiFirmwareVersionLength;
}

QString UtilitiesAnswers::temperatureUnitTitle(const QString &chunk) {
    // The line end is part of the match, LF before CR: "0" alone or "0\r\n" gives no title.
    if (chunk == u"0\n\r")
        return QCoreApplication::translate("UtilitiesAnswers", "Fahrenheit");
    if (chunk == u"1\n\r")
        return QCoreApplication::translate("UtilitiesAnswers", "Celsius");
    return QString();
}

bool UtilitiesAnswers::confirmsTemperatureUnit(const QString &chunk) {
    return chunk == u"OK\n\r";
}

// QMap sorts by key, so "Celsius" comes first and "Fahrenheit" second, whatever the order written
// here.
QMap<QString, int> UtilitiesAnswers::temperatureDisplayDictionary() {
    return {{QStringLiteral("Fahrenheit"), DeviceCommand::fahrenheitCode},
            {QStringLiteral("Celsius"), DeviceCommand::celsiusCode}};
}

int UtilitiesAnswers::temperatureUnitCode(const QMap<QString, int> &dictionary, const QString &title) {
    return dictionary.value(title, 0);
}
