#pragma once

#include "DevicePane.h"

#include <QJsonDocument>
#include <QObject>
#include <QString>

namespace Ui {
class RegisterGrilloraViewController;
}

// The Register Grillora pane of the setup window: reads the hub's MAC address over its cable and registers
// the hub to the account under a name.
//
// A device pane (DevicePane), made afresh with create() every time its tab is selected; a request the
// pane has out keeps it alive after its tab has moved on. The pane asks for the MAC address once, when it
// is made (awakeFromNib), and only of a device whose path marks the hub's adapter.
class RegisterGrilloraViewController
    : public DevicePane<RegisterGrilloraViewController, Ui::RegisterGrilloraViewController> {
    Q_OBJECT

public:
    static inline const QString macAddressErrorLogLine =
        QStringLiteral("There was an error retrieving Mac Address of the Device");

    // Only loads the form; create() also sets up the link and asks for the MAC address (awakeFromNib).
    RegisterGrilloraViewController();
    ~RegisterGrilloraViewController() override;

    void awakeFromNib();
    void queryForMacAddress();
    void saveButton(QObject *sender);
    void registerGrillora();
    void updateUIWithDictionary(const QJsonDocument &reply);
    void displaySuccessAlertWithString(const QString &text);
    void displayErrorAlertWithString(const QString &text);
    static bool isNetworkConnectionNotReachable();

    // The hub's answer to "3" as text; null until one has arrived, and null when it was not UTF-8.
    QString macAddressString() const { return macAddress; }

private:
    void didReceiveReply(const QByteArray &reply) override;
    void requestDidTimeOut() override;

    QString macAddress;
};
