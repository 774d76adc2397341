#pragma once

#include "DeviceLink.h"
#include "DeviceLinkListener.h"
#include "HubLineCheck.h"
#include "PaneAlerts.h"
#include "PaneBusy.h"
#include "PaneController.h"

#include <QString>

class QObject;
class QProgressBar;
class QPushButton;

// What the three device panes (Register Grillora, Wifi Setup, Utilities) share: a pane (PaneController.h)
// that talks to the hub through its own DeviceLink, as that link's listener, which hands it the hub's events
// through the pane's entry; its busy state while it waits for the hub (PaneBusy); and its buttons that need
// the hub.
//
// The link lives and dies with the pane. A pane whose form has no busy indicator passes none: its busy
// state then never shows.
template <typename Self, typename Form>
class DevicePane : public PaneController<Self, Form>, private DeviceLinkListener {
public:
    const DeviceLink &deviceLink() const { return link; }
    DeviceLink &deviceLink() { return link; }
    // The command the pane sent last, by which it tells the hub's answers apart; empty before the first.
    const QString &queryNumber() const { return currentQuery; }

protected:
    explicit DevicePane(QProgressBar *Form::*busyIndicator = nullptr)
        : busy(this->ui.view(), busyIndicator ? (*this->ui).*busyIndicator : nullptr)
        , link(*this) {}

    // The first step of the pane's awakeFromNib: the link hands the pane its events through the pane's
    // entry, and is set up (DeviceLink::initializeSerialPortForCommunication).
    void setUpLink() {
        link.enterPaneThrough([this](const std::function<void()> &code) { this->entry.run(code); });
        link.initializeSerialPortForCommunication();
    }

    // The button's press, entered; without an open port, or while the hub waits in its bootloader for an
    // unfinished update, it says why at once, before any check or question of the action's own.
    void onHubPress(QPushButton *button, void (Self::*action)(QObject *)) {
        this->entry.on(button, &QPushButton::clicked, this, [this, button, action] {
            if (HubLineCheck::showsNotOpen(link) || HubLineCheck::showsWaitingInBootloader())
                return;
            (static_cast<Self *>(this)->*action)(button);
        });
    }

    // The error alert and the progress display, as the device panes name them (PaneAlerts, PaneBusy).
    void displayAlertWithMessage(const QString &message) { PaneAlerts::showError(message); }
    void displayAndStartProgressIndicator(QObject * /*sender*/) { busy.start(); }
    void hideAndStopProgressIndicator(QObject * /*sender*/) { busy.stop(); }

    // An exchange that dims the pane until the hub answers: busy on, then the query sent, which becomes the
    // pane's last command.
    void askHub(QObject *sender, QString (*query)(DeviceLink &)) {
        displayAndStartProgressIndicator(sender);
        currentQuery = query(link);
    }

    // A setting's check before it is sent: with a refusal (not null) its "ERROR" alert and false, else
    // busy on and true.
    bool passesCheck(const QString &refusal, QObject *sender) {
        if (!refusal.isNull()) {
            displayAlertWithMessage(refusal);
            return false;
        }
        displayAndStartProgressIndicator(sender);
        return true;
    }

    PaneBusy busy;
    DeviceLink link;
    QString currentQuery;
};
