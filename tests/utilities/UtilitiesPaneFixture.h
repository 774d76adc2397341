#pragma once

#include "AppTestSupport.h"
#include "CapturedSystemLog.h"
#include "HubDevice.h"
#include "ScriptedDialogs.h"
#include "SimulatedHub.h"
#include "UtilitiesViewController.h"

#include <QByteArray>
#include <QString>
#include <memory>

class QProgressBar;
class QWidget;
class StandinAccountService;

// A utilities pane on screen, linked to a simulated hub on a pseudo-terminal that is the only serial
// device; alerts, questions and the file chooser scripted, the system log captured. Files it writes go in
// the device's folder.
class UtilitiesPaneFixture {
public:
    UtilitiesPaneFixture();

    // The hub was started and the pane holds its port, open.
    bool isReady() const;

    // The pane's control with that accessible name; null when there is none (or more than one).
    QWidget *control(const QString &accessibleName) const;
    // Clicks the button with that accessible name.
    void press(const QString &accessibleName);
    // Replaces the text of the field with that accessible name, as typed.
    void type(const QString &accessibleName, const QString &text);
    // Selects the item with that title in the temperature pop-up.
    void selectTemperatureUnit(const QString &title);

    bool isBusy() const;
    double opacity() const;
    QProgressBar *uploadProgress() const;

    // A file in the fixture's folder with exactly these bytes; its path.
    QString writeFile(const QString &name, const QByteArray &content);
    // Presses "Read temperature unit" and waits until the hub has received its "h": everything the
    // hub received before it was sent before the marker. False when the "h" did not arrive.
    bool sendMarkerAndWait();
    // What the hub received before the marker.
    QByteArray receivedBeforeMarker() const;

    // In this order, so that the pane goes first and the hub's device before the dialogs and the log.
    ScriptedDialogs dialogs;
    CapturedSystemLog log;
    HubDevice device;
    SimulatedHub &hub = device.hub;
    std::shared_ptr<UtilitiesViewController> pane;
};

using AppTestSupport::connectClientTo;
