// grillora-standin-networkmanager: serves the part of NetworkManager's D-Bus interface that a Wi-Fi scan
// reads, with the networks named on the command line, on the bus given (the session bus by default).
// Prints "ready" once it holds NetworkManager's name, and runs until interrupted.
//
// A network named plainly is an open one at 50 % on the first wireless device; --access-point gives
// every field: STRENGTH,FLAGS,WPAFLAGS,RSNFLAGS,DEVICE,SSID (the flags as numbers, 0x... for
// hexadecimal; the SSID last, so it may hold commas). Plain names are listed first, then the
// --access-point ones, each in the order given.

#include "QuitOnSignal.h"
#include "StandinNetworkManager.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDBusConnection>
#include <cstdio>
#include <optional>

namespace {
const QString connectionName = QStringLiteral("standin-networkmanager");
const QString hexPrefix = QStringLiteral("hex:");

// A network's SSID bytes: the argument's UTF-8 bytes, or after "hex:" the bytes written in hexadecimal
// ("hex:" alone is a network without a name).
QByteArray ssidOf(const QString &argument) {
    if (argument.startsWith(hexPrefix))
        return QByteArray::fromHex(argument.mid(hexPrefix.size()).toLatin1());
    return argument.toUtf8();
}

// STRENGTH,FLAGS,WPAFLAGS,RSNFLAGS,DEVICE,SSID; none when a number does not read.
std::optional<StandinAccessPoint> accessPointOf(const QString &argument) {
    const QStringList fields = argument.split(QLatin1Char(','));
    if (fields.size() < 6)
        return std::nullopt;
    bool ok[5] = {};
    StandinAccessPoint accessPoint;
    const uint strength = fields.at(0).toUInt(&ok[0]);
    accessPoint.flags = fields.at(1).toUInt(&ok[1], 0);
    accessPoint.wpaFlags = fields.at(2).toUInt(&ok[2], 0);
    accessPoint.rsnFlags = fields.at(3).toUInt(&ok[3], 0);
    accessPoint.device = fields.at(4).toInt(&ok[4]);
    if (!(ok[0] && ok[1] && ok[2] && ok[3] && ok[4]) || strength > 100 || accessPoint.device < 1)
        return std::nullopt;
    accessPoint.strength = quint8(strength);
    accessPoint.ssid = ssidOf(fields.mid(5).join(QLatin1Char(',')));
    return accessPoint;
}
} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("grillora-standin-networkmanager"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A stand-in NetworkManager that lists Wi-Fi networks."));
    parser.addHelpOption();
    const QCommandLineOption busOption(QStringLiteral("bus"),
                                       QStringLiteral("The address of the bus to serve on (default: the "
                                                      "session bus)."),
                                       QStringLiteral("address"));
    const QCommandLineOption noWirelessOption(QStringLiteral("no-wireless"),
                                              QStringLiteral("List only a wired device."));
    const QCommandLineOption devicesOption(QStringLiteral("wireless-devices"),
                                           QStringLiteral("How many wireless devices to list (default 1)."),
                                           QStringLiteral("count"), QStringLiteral("1"));
    const QCommandLineOption accessPointOption(
        QStringLiteral("access-point"),
        QStringLiteral("An access point: STRENGTH,FLAGS,WPAFLAGS,RSNFLAGS,DEVICE,SSID (SSID as a name or "
                       "hex:BYTES)."),
        QStringLiteral("fields"));
    parser.addOptions({busOption, noWirelessOption, devicesOption, accessPointOption});
    parser.addPositionalArgument(QStringLiteral("ssid"),
                                 QStringLiteral("A network's name, or hex:BYTES; in the order the scan is to "
                                                "list them."),
                                 QStringLiteral("[ssid...]"));
    parser.process(application);

    QList<StandinAccessPoint> accessPoints;
    for (const QString &argument : parser.positionalArguments())
        accessPoints.append({ssidOf(argument)});
    for (const QString &argument : parser.values(accessPointOption)) {
        const std::optional<StandinAccessPoint> accessPoint = accessPointOf(argument);
        if (!accessPoint) {
            std::fprintf(stderr, "Not an access point: %s\n", qPrintable(argument));
            return 1;
        }
        accessPoints.append(*accessPoint);
    }
    bool devicesRead = false;
    const int wirelessDevices =
        parser.isSet(noWirelessOption) ? 0 : parser.value(devicesOption).toInt(&devicesRead);
    if (!parser.isSet(noWirelessOption) && (!devicesRead || wirelessDevices < 0)) {
        std::fprintf(stderr, "Not a number of devices: %s\n", qPrintable(parser.value(devicesOption)));
        return 1;
    }

    QDBusConnection bus = parser.isSet(busOption)
                              ? QDBusConnection::connectToBus(parser.value(busOption), connectionName)
                              : QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "Could not connect to the bus.\n");
        return 1;
    }
    StandinNetworkManager networkManager(accessPoints, wirelessDevices);
    if (!bus.registerVirtualObject(StandinNetworkManager::rootPath, &networkManager,
                                   QDBusConnection::SubPath) ||
        !bus.registerService(StandinNetworkManager::serviceName)) {
        std::fprintf(stderr, "Could not serve NetworkManager's name on the bus.\n");
        return 1;
    }
    QuitOnSignal quitOnSignal;
    std::printf("ready\n");
    std::fflush(stdout);
    return QCoreApplication::exec();
}
