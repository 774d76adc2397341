#pragma once

#include "SerialDeviceIdentity.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

class SerialPortManager;

// The index of the device the links use in a device list: the device the user chose while it is listed,
// else the first path containing hubAdapterPathPattern, else -1 (no device: hub commands never go
// unasked to a device that may not be the hub).
int indexOfChosenDevice(const QStringList &devicePaths, const QString &userChoice);

// The one process-wide choice of the hub's device, which every link asks at its set-up and the status
// bar shows. The user's choice holds while its device is listed; when the device leaves the list the
// choice is forgotten and the rule applies again. Made on first use; needs the application object.
//
// The user's pick is remembered between runs by the device's stable identity (settingsKey in the
// settings of settingsOrganization/settingsApplication, nothing else stored there): whenever that device
// is listed and the user has not picked another, it is the choice.
class HubDeviceChoice : public QObject {
    Q_OBJECT

public:
    static HubDeviceChoice &shared();

    static inline const QString settingsOrganization = QStringLiteral("grillora");
    static inline const QString settingsApplication = QStringLiteral("grillora-setup");
    static inline const QString settingsKey = QStringLiteral("hubDevice/identity");

    // The path the links use now; empty when no device is chosen.
    QString chosenPath() const;
    // The device the user picked; empty when the rule chooses.
    QString userChoice() const { return userChosenPath; }

    // The user picks a listed device, which is remembered; an empty or unlisted path gives the choice back
    // to the rule and forgets the remembered one.
    void choose(const QString &path);

    // What udev tells of a listed device (asked once per path while it is listed).
    SerialDeviceFacts factsOf(const QString &path);

Q_SIGNALS:
    // The chosen path or the user's choice changed (a pick, a device that came or went).
    void choiceChanged();
    // The user picked another device (after choiceChanged).
    void picked();

private:
    HubDeviceChoice(SerialPortManager &manager, QObject *parent);
    void noticeDevicesChanged();
    void adoptRememberedDevice(const QStringList &paths);

    SerialPortManager &manager;
    QString userChosenPath;
    QString lastChosenPath;
    QString rememberedIdentity;
    QHash<QString, SerialDeviceFacts> factsByPath;
};
