#pragma once

#include "DevicePane.h"
#include "NetworkList.h"
#include "WifiScan.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

namespace Ui {
class WifiSetupViewController;
}

// The Wifi Setup pane of the setup window: the nearby networks, and the home network's name, security type
// and password or key handed to the hub and read back.
//
// A device pane (DevicePane), made afresh with create() every time its tab is selected. The pane starts one
// scan for networks while it is made and fills the list when the scan reports, from the event loop; the
// pane works meanwhile. Each exchange with the hub dims the pane until the hub's answer or the time-out
// has been shown; the buttons stay usable meanwhile, and a later exchange's queryNumber decides how an
// earlier one's answer is shown.
class WifiSetupViewController : public DevicePane<WifiSetupViewController, Ui::WifiSetupViewController> {
    Q_OBJECT

public:
    // Only loads the form; create() also sets up the link and starts the scan (awakeFromNib).
    WifiSetupViewController();
    ~WifiSetupViewController() override;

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

    // The access points of the scan made at load; empty until it reported, when it gave no result or
    // when it found nothing.
    const QList<AccessPoint> &availableNetworks() const { return scannedNetworks; }
    bool isScanning() const { return networkScan.isRunning(); }
    std::optional<int> selectedSecurityKey() const { return chosenSecurityKey; }
    QString receivedString() const { return lastReply; }
    bool isBusy() const { return busy.isBusy(); }
    double opacity() const { return busy.opacity(); }

private:
    void didReceiveReply(const QByteArray &reply) override;
    void requestDidTimeOut() override;
    void deviceWasRemoved() override;
    void fillNetworkList(const ScanResult &scan);
    // Selects the security type of that entry of the network list (the empty entry where its access
    // point does not tell), as if the user had chosen it.
    void preselectSecurityType(int networkIndex);

    QList<AccessPoint> scannedNetworks;
    QList<NetworkEntry> listedNetworks;
    std::optional<int> chosenSecurityKey;
    bool securityTypeChosenByUser = false;
    QString lastReply;
    WifiScan networkScan;
};
