#pragma once

#include "HubStatusText.h"

#include <QLabel>
#include <QObject>
#include <QPointer>

class QStatusBar;
class SerialPortManager;

// The setup window's status bar line about the serial device the device panes use: the same device
// their links choose, whether its port is open, and why an opening failed. Kept current by the device
// list's own notices (arrival, removal, opening, closing, sleep and wake); it never opens a port itself.
class HubStatusDisplay : public QObject {
    Q_OBJECT

public:
    explicit HubStatusDisplay(QStatusBar *statusBar);

    QLabel *label() const { return statusLabel; }
    HubLineState state() const;

private:
    void scheduleRefresh();
    void refresh();

    SerialPortManager &manager;
    QPointer<QLabel> statusLabel;
    bool refreshScheduled = false;
};
