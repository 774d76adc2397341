#pragma once

#include "HubStatusText.h"

#include <QLabel>
#include <QObject>
#include <QPointer>

class HubDeviceChoice;
class QStatusBar;
class SerialPortManager;

// The setup window's status bar line about the serial device the device panes use: the device chosen
// for their links (HubDeviceChoice), whether its port is open, and why an opening failed. Kept current by the
// device list's own notices (arrival, removal, opening, closing, sleep and wake); it never opens a port
// itself.
class HubStatusDisplay : public QObject {
    Q_OBJECT

public:
    // Adds the line (a label named hubStatusLabel) to the status bar, which owns both.
    explicit HubStatusDisplay(QStatusBar *statusBar);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void scheduleRefresh();
    void refresh();
    void fitHeightToText();

    SerialPortManager &manager;
    HubDeviceChoice &choice;
    QPointer<QLabel> statusLabel;
    bool refreshScheduled = false;
    // The tallest the line has been at this width: it keeps that height while the width stays, so the
    // bar does not jump between tabs whose lines differ in length.
    int heightKept = 0;
    int widthOfHeightKept = -1;
};
