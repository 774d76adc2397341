#pragma once

#include "DeviceLink.h"
#include "DeviceLinkListener.h"
#include "PaneForm.h"

#include <QJsonDocument>
#include <QObject>
#include <QString>
#include <memory>

class QWidget;

namespace Ui {
class RegisterGrilloraViewController;
}

// The Register Grillora pane of the setup window: reads the hub's MAC address over its cable and registers
// the hub to the account under a name.
//
// The setup window makes a new pane with create() every time its tab is selected and holds it through a
// shared pointer; a request the pane has out keeps it alive after its tab has moved on. The pane asks for
// the MAC address once, when it is made, and only of a device whose path marks the hub's adapter.
class RegisterGrilloraViewController : public QObject,
                                       public std::enable_shared_from_this<RegisterGrilloraViewController>,
                                       private DeviceLinkListener {
    Q_OBJECT

public:
    static inline const QString macAddressErrorLogLine =
        QStringLiteral("There was an error retrieving Mac Address of the Device");

    // A new pane with its view loaded from its form, its link set up and the MAC address asked for.
    static std::shared_ptr<RegisterGrilloraViewController> create();

    RegisterGrilloraViewController();
    ~RegisterGrilloraViewController() override;

    // The pane's view, which the setup window puts into its tab. The pane owns it and deletes it with
    // itself; it is null only if something else deleted it first.
    QWidget *view() const;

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
    QString queryNumber() const { return currentQuery; }
    const DeviceLink &deviceLink() const { return link; }
    DeviceLink &deviceLink() { return link; }

private:
    void didReceiveReply(const QByteArray &reply) override;
    void requestDidTimeOut() override;

    PaneForm<Ui::RegisterGrilloraViewController> ui;
    DeviceLink link;
    QString macAddress;
    QString currentQuery;
};
