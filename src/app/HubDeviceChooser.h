#pragma once

#include <QComboBox>
#include <QObject>
#include <QPointer>
#include <QStringList>

class HubDeviceChoice;
class QStatusBar;
class SerialPortManager;

// The status bar's drop-down of the serial devices present (accessible name "Hub device"), kept
// current by the device list's notices. It shows the device chosen for the links, or that none is; a
// pick of the user's becomes the choice (HubDeviceChoice), which the device panes take at their next
// set-up.
class HubDeviceChooser : public QObject {
    Q_OBJECT

public:
    // Puts the drop-down, with its label, at the status bar's start; the status bar owns them.
    explicit HubDeviceChooser(QStatusBar *statusBar);

    QComboBox *comboBox() const { return chooser; }

private:
    void refresh();
    void userPicked(int index);

    SerialPortManager &manager;
    HubDeviceChoice &choice;
    QPointer<QComboBox> chooser;
    QStringList listedPaths;
};
