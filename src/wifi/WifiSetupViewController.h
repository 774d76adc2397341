#pragma once

#include "BusyDisplay.h"
#include "DeviceLink.h"
#include "DeviceLinkListener.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QWidget;

namespace Ui {
class WifiSetupViewController;
}

// The Wifi Setup pane of the setup window: the nearby networks, and the home network's name, security type
// and password or key handed to the hub and read back.
//
// The setup window makes a new pane with create() every time its tab is selected and holds it through a
// shared pointer. The pane scans for networks once, while it is made. Each exchange with the hub dims the
// pane until the hub's answer or the time-out has been shown; the buttons stay usable meanwhile, and a
// later exchange's queryNumber decides how an earlier one's answer is shown.
class WifiSetupViewController : public QObject,
                                public std::enable_shared_from_this<WifiSetupViewController>,
                                private DeviceLinkListener {
    Q_OBJECT

public:
    // A new pane with its view loaded from its form, its link set up and the scan made.
    static std::shared_ptr<WifiSetupViewController> create();

    WifiSetupViewController();
    ~WifiSetupViewController() override;

    // The pane's view, which the setup window puts into its tab. The pane owns it and deletes it with
    // itself; it is null only if something else deleted it first.
    QWidget *view() const;

    void awakeFromNib();
    void loadSecurityTypeOptionsButton();
    void securityTypeButton();
    void updateUIForSecurityKey(std::optional<int> securityKey);
    void buttonScanSSID(QObject *sender);

    void saveSSIDButton(QObject *sender);
    void savePasswordButton(QObject *sender);
    void saveSecurityTypeButton(QObject *sender);
    void buttonSaveKey(QObject *sender);
    void buttonCheckSSID(QObject *sender);
    void buttonCheckPassword(QObject *sender);
    void buttonCheckNetworkConnection(QObject *sender);
    void buttonResetDevice(QObject *sender);

    void displayAlertWithMessage(const QString &message);
    void displayAndStartProgressIndicator(QObject *sender);
    void hideAndStopProgressIndicator(QObject *sender);

    // The names of the scan made at load; empty when the scan gave no result or found nothing.
    const QStringList &availableNetworks() const { return scannedNetworks; }
    std::optional<int> selectedSecurityKey() const { return chosenSecurityKey; }
    QString queryNumber() const { return currentQuery; }
    QString receivedString() const { return lastReply; }
    bool isBusy() const { return busyDisplay.isBusy(); }
    double opacity() const { return busyDisplay.opacity(); }
    const DeviceLink &deviceLink() const { return link; }

private:
    void didReceiveReply(const QByteArray &reply) override;
    void requestDidTimeOut() override;
    void deviceWasRemoved() override;
    void fillNetworkList();
    // The first failed check's alert and false, or busy on and true.
    bool passesCheck(const QString &refusal, QObject *sender);

    std::unique_ptr<Ui::WifiSetupViewController> ui;
    QPointer<QWidget> paneView;
    BusyDisplay busyDisplay;
    DeviceLink link;
    QStringList scannedNetworks;
    std::optional<int> chosenSecurityKey;
    QString currentQuery;
    QString lastReply;
};
