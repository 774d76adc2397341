#pragma once

#include <QHash>
#include <QString>
#include <functional>

// What udev tells of a serial device, as its user knows it. Every part is empty where udev has no record
// (a pseudo-terminal, a device without a USB side).
struct SerialDeviceFacts {
    // The USB product name the device reports ("FT232R USB UART").
    QString product;
    QString serialNumber;
    // Its name under /dev/serial/by-id/, which stays the same whatever ttyUSB number it gets.
    QString byIdPath;
};

namespace SerialDeviceIdentity {
// The facts in a device's udev properties: ID_MODEL_ENC decoded (else ID_MODEL, "_" read as a space),
// ID_SERIAL_SHORT, and the DEVLINKS entry under /dev/serial/by-id/.
SerialDeviceFacts factsFromUdevProperties(const QHash<QString, QString> &properties);
// udev's facts of the device behind a node (links followed); none when udev has no record of it.
SerialDeviceFacts udevFactsOf(const QString &path);

// The device as the chooser shows it: the product and serial number, then the path; the path alone when
// udev says nothing.
QString label(const SerialDeviceFacts &facts, const QString &path);
// What identifies the device across plug-ins and restarts: "serial:" and its serial number, else its
// /dev/serial/by-id/ name, else its path.
QString stableIdentity(const SerialDeviceFacts &facts, const QString &path);

// Where the facts come from: udevFactsOf unless a test gave another source; an empty function restores it.
using FactsSource = std::function<SerialDeviceFacts(const QString &path)>;
void setFactsSource(FactsSource source);
SerialDeviceFacts factsOf(const QString &path);
} // namespace SerialDeviceIdentity
