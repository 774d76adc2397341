// grillora-standin-networkmanager: serves the part of NetworkManager's D-Bus interface that a Wi-Fi scan
// reads, with the networks named on the command line, on the bus given (the session bus by default).
// Prints "ready" once it holds NetworkManager's name, and runs until interrupted.

#include "QuitOnSignal.h"
#include "StandinNetworkManager.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDBusConnection>
#include <cstdio>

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
    parser.addOptions({busOption, noWirelessOption});
    parser.addPositionalArgument(QStringLiteral("ssid"),
                                 QStringLiteral("A network's name, or hex:BYTES; in the order the scan is to "
                                                "list them."),
                                 QStringLiteral("[ssid...]"));
    parser.process(application);

    QList<QByteArray> ssids;
    for (const QString &argument : parser.positionalArguments())
        ssids.append(ssidOf(argument));

    QDBusConnection bus = parser.isSet(busOption)
                              ? QDBusConnection::connectToBus(parser.value(busOption), connectionName)
                              : QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "Could not connect to the bus.\n");
        return 1;
    }
    StandinNetworkManager networkManager(ssids, !parser.isSet(noWirelessOption));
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
