/*
 * Keeps the pane's tables of widgets in one place: which button calls which handler, and which
 * widgets an update locks. It also fills the temperature list from the map in UtilitiesAnswers.
 * The functions hold no state and return fresh lists built from the form they are given.
 */
#include "UtilitiesControls.h"

#include "UtilitiesAnswers.h"
#include "UtilitiesViewController.h"
#include "ui_UtilitiesViewController.h"

#include <QComboBox>

// The actions are pointers to member functions, so the caller supplies the controller to call them
// on. The form's widgets must exist already, since their pointers are copied here.
QList<std::pair<QPushButton *, UtilitiesControls::Action>>
UtilitiesControls::buttonActions(const Ui::UtilitiesViewController *form) {
    return {
        {form->buttonPowerStatus, &UtilitiesViewController::buttonPowerStatus},
        {form->buttonADC, &UtilitiesViewController::buttonADC},
        {form->buttonNetworkConnectivityStatus, &UtilitiesViewController::buttonNetworkConnectivityStatus},
        {form->buttonMacAddress, &UtilitiesViewController::buttonMacAddress},
        {form->buttonFirmwareVersion, &UtilitiesViewController::buttonFirmwareVersion},
        {form->wifiFirmwareQuery, &UtilitiesViewController::wifiFirmwareQuery},
        {form->buttonGetSSID, &UtilitiesViewController::buttonGetSSID},
        {form->buttonGetNetworkPassword, &UtilitiesViewController::buttonGetNetworkPassword},
        {form->buttonGetThrottle, &UtilitiesViewController::buttonGetThrottle},
        {form->buttonGetTemperatureUnit, &UtilitiesViewController::buttonGetTemperatureUnit},
        {form->buttonSetSSID, &UtilitiesViewController::buttonSetSSID},
        {form->buttonSetPassword, &UtilitiesViewController::buttonSetPassword},
        {form->buttonSetThrottle, &UtilitiesViewController::buttonSetThrottle},
        {form->buttonSetTemperatureUnit, &UtilitiesViewController::buttonSetTemperatureUnit},
        {form->resetDevice, &UtilitiesViewController::resetDevice},
        {form->resetModem, &UtilitiesViewController::resetModem},
        {form->buttonUpdateFirmware, &UtilitiesViewController::buttonUpdateFirmware},
    };
}

// Holds every button of buttonActions, the update button included, and also the three input fields
// and the temperature list. A new button that must not act during an update has to be added here
// as well as there.
QList<QWidget *> UtilitiesControls::lockedDuringUpdate(const Ui::UtilitiesViewController *form) {
    return {
        form->buttonPowerStatus,
        form->buttonADC,
        form->buttonNetworkConnectivityStatus,
        form->buttonMacAddress,
        form->buttonFirmwareVersion,
        form->wifiFirmwareQuery,
        form->buttonGetSSID,
        form->buttonGetNetworkPassword,
        form->buttonGetThrottle,
        form->buttonGetTemperatureUnit,
        form->setSSID,
        form->buttonSetSSID,
        form->setPassword,
        form->buttonSetPassword,
        form->setThrottleTextField,
        form->buttonSetThrottle,
        form->temperatureDisplayUnitButton,
        form->buttonSetTemperatureUnit,
        form->resetDevice,
        form->resetModem,
        form->buttonUpdateFirmware,
    };
}

QMap<QString, int> UtilitiesControls::fillTemperatureUnits(QComboBox &list) {
    // Emptied first, so filling the list again does not double its entries.
    list.clear();
    const QMap<QString, int> dictionary = UtilitiesAnswers::temperatureDisplayDictionary();
    const QStringList titles = dictionary.keys();
    list.addItems(titles);
    // Qt selects the first item when an empty list is filled, so the choice is made afterwards.
    // The keys come sorted, which makes titles.at(1) "Fahrenheit"; the map must hold at least two
    // units.
    list.setCurrentIndex(list.findText(titles.at(1)));
    // The caller gets the same map the list was filled from, so a selected title can be looked up
    // with temperatureUnitCode.
    return dictionary;
}
