#pragma once

#include "DeviceLink.h"
#include "DeviceLinkListener.h"
#include "NetworkList.h"
#include "PaneBusy.h"
#include "PaneForm.h"
#include "WifiScan.h"

#include <QObject>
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
// shared pointer. The pane starts one scan for networks while it is made and fills the list when the scan
// reports, from the event loop; the pane works meanwhile. Each exchange with the hub dims the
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

    // The access points of the scan made at load; empty until it reported, when it gave no result or
    // when it found nothing.
    const QList<AccessPoint> &availableNetworks() const { return scannedNetworks; }
    bool isScanning() const { return networkScan.isRunning(); }
    std::optional<int> selectedSecurityKey() const { return chosenSecurityKey; }
    QString queryNumber() const { return currentQuery; }
    QString receivedString() const { return lastReply; }
    bool isBusy() const { return busy.isBusy(); }
    double opacity() const { return busy.opacity(); }
    const DeviceLink &deviceLink() const { return link; }
    DeviceLink &deviceLink() { return link; }

private:
    void didReceiveReply(const QByteArray &reply) override;
    void requestDidTimeOut() override;
    void deviceWasRemoved() override;
    void fillNetworkList(const ScanResult &scan);
    // Selects the security type of that entry of the network list (the empty entry where its access
    // point does not tell), as if the user had chosen it.
    void preselectSecurityType(int networkIndex);
    // The first failed check's alert and false, or busy on and true.
    bool passesCheck(const QString &refusal, QObject *sender);

    PaneForm<Ui::WifiSetupViewController> ui;
    PaneBusy busy;
    DeviceLink link;
    QList<AccessPoint> scannedNetworks;
    QList<NetworkEntry> listedNetworks;
    std::optional<int> chosenSecurityKey;
    bool securityTypeChosenByUser = false;
    QString currentQuery;
    QString lastReply;
    WifiScan networkScan;
};
