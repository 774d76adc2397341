#pragma once

#include <QMap>
#include <QString>

// How the utilities pane reads the hub's answers to its status queries. Lengths are UTF-16 code units of
// the decoded chunk; a chunk that was not UTF-8 text is null and shows nothing.
namespace UtilitiesAnswers {
// "4": a chunk of 6 or more characters holds the whole version; a shorter one is only part of it.
bool showsFirmwareVersion(const QString &chunk);
// "5": the same with 13 or more characters.
bool showsWifiFirmwareVersion(const QString &chunk);

// "h": "Fahrenheit" for exactly "0\n\r", "Celsius" for exactly "1\n\r", else no title (null).
QString temperatureUnitTitle(const QString &chunk);
// "g": the hub confirms with exactly "OK\n\r"; nothing else is shown.
bool confirmsTemperatureUnit(const QString &chunk);

// The temperature pop-up's map from unit name to the hub's code. The pop-up lists its keys in the map's
// own order and selects the second.
QMap<QString, int> temperatureDisplayDictionary();
// The code of a unit title; a title not in the map gives 0.
int temperatureUnitCode(const QMap<QString, int> &dictionary, const QString &title);
} // namespace UtilitiesAnswers
