#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

class HubDeviceChoice;
class MiddleElidedComboBox;
class QStatusBar;
class SerialPortManager;

// The status bar's drop-down of the serial devices present (accessible name "Hub device", reached with
// Alt+D from its label), kept current by the device list's notices. Each device shows as udev knows it
// (product and serial number, then the path), cut in the middle where the box is too narrow and whole in
// the open list and the tooltip. It shows the device chosen for the links, or that none is; a pick of
// the user's becomes the choice (HubDeviceChoice).
class HubDeviceChooser : public QObject {
    Q_OBJECT

public:
    // Puts the drop-down, with its label, at the status bar's start; the status bar owns them.
    explicit HubDeviceChooser(QStatusBar *statusBar);

private:
    void refresh();
    void userPicked(int index);

    SerialPortManager &manager;
    HubDeviceChoice &choice;
    QPointer<MiddleElidedComboBox> chooser;
    QStringList listedPaths;
};
