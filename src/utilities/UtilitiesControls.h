#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <utility>

class QComboBox;
class QObject;
class QPushButton;
class QWidget;
class UtilitiesViewController;

namespace Ui {
class UtilitiesViewController;
}

// The Utilities pane's controls as its form holds them.
namespace UtilitiesControls {
using Action = void (UtilitiesViewController::*)(QObject *sender);

// Each button with the pane's operation it runs.
QList<std::pair<QPushButton *, Action>> buttonActions(const Ui::UtilitiesViewController *form);
// Every button, field and list of the pane: what a firmware update locks while it holds the port.
QList<QWidget *> lockedDuringUpdate(const Ui::UtilitiesViewController *form);
// The temperature unit list emptied and filled with the units' titles in the dictionary's key order
// (UtilitiesAnswers::temperatureDisplayDictionary), the second selected; the dictionary it shows.
QMap<QString, int> fillTemperatureUnits(QComboBox &list);
} // namespace UtilitiesControls
