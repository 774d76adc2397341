#include "PrivateNetworkBus.h"

#include "StandinNetworkManager.h"

#include <QDBusConnection>
#include <QDir>
#include <csignal>
#include <sys/prctl.h>

namespace {
constexpr int startPatienceMs = 20000;

// A child left behind by a crashed test or demo would hold its bus for ever.
void endWithParent(QProcess &process) {
    // Runs in the child between fork and exec, and the setting survives the exec. Linux ties it to
    // the thread that forked, so start the processes from a thread that lives as long as they
    // should.
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

// Asks with SIGTERM and gives five seconds, then kills and waits again so that the ended process
// is collected.
void stop(QProcess &process) {
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

// A value in a D-Bus address: bytes other than these are written as %XX.
QString addressValue(const QString &path) {
    // A space becomes %20. The tilde is named because toPercentEncoding would otherwise leave it
    // plain.
    return QString::fromLatin1(path.toUtf8().toPercentEncoding("/*", "~", '%'));
}

// Waits for one line on the process's output.
QByteArray firstLine(QProcess &process) {
    // One read may bring only part of a line, hence the loop. The time limit applies to each wait,
    // not to the whole; a timeout or the process ending gives an empty result.
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(startPatienceMs))
            return {};
    }
    return process.readLine().trimmed();
}
} // namespace

PrivateNetworkBus::PrivateNetworkBus()
    : socketFolder(QDir::tempPath() + QStringLiteral("/grillora-bus-XXXXXX")) {
    endWithParent(busDaemon);
    endWithParent(networkManager);
    networkManager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

PrivateNetworkBus::~PrivateNetworkBus() {
    stop(networkManager);
    stop(busDaemon);
}

bool PrivateNetworkBus::startBus() {
    if (!socketFolder.isValid())
        return false;
    // --nofork keeps the daemon our direct child, so that stopping it reaches the right process.
    // With tmpdir the daemon picks the socket's name itself, which is why the address must be read
    // from its output.
    busDaemon.start(QStringLiteral("dbus-daemon"),
                    {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                     QStringLiteral("--print-address=1"),
                     QStringLiteral("--address=unix:tmpdir=") + addressValue(socketFolder.path())});
    if (!busDaemon.waitForStarted(startPatienceMs))
        return false;
    address = QString::fromLocal8Bit(firstLine(busDaemon));
    return !address.isEmpty();
}

// Only the SSID is filled in; the other fields keep their defaults, so each network is open, at 50
// % and on device 1.
bool PrivateNetworkBus::startNetworkManager(const QList<QByteArray> &ssids, bool withWirelessDevice) {
    QList<StandinAccessPoint> accessPoints;
    for (const QByteArray &ssid : ssids)
        accessPoints.append({ssid});
    return startNetworkManager(accessPoints, withWirelessDevice ? 1 : 0);
}

bool PrivateNetworkBus::startNetworkManager(const QList<StandinAccessPoint> &accessPoints,
                                            int wirelessDevices) {
    // Empty until startBus has succeeded.
    if (address.isEmpty())
        return false;
    QStringList arguments{QStringLiteral("--bus"), address, QStringLiteral("--wireless-devices"),
                          QString::number(wirelessDevices)};
    // Hexadecimal carries commas, empty names and bytes that are not UTF-8 through the command
    // line. An open network "Hi" with default fields becomes --access-point=50,0,0,0,1,hex:4869.
    for (const StandinAccessPoint &accessPoint : accessPoints)
        arguments.append(QStringLiteral("--access-point=%1,%2,%3,%4,%5,hex:%6")
                             .arg(int(accessPoint.strength))
                             .arg(accessPoint.flags)
                             .arg(accessPoint.wpaFlags)
                             .arg(accessPoint.rsnFlags)
                             .arg(accessPoint.device)
                             .arg(QString::fromLatin1(accessPoint.ssid.toHex())));
    networkManager.start(QStringLiteral(STANDIN_NETWORKMANAGER_EXECUTABLE), arguments);
    if (!networkManager.waitForStarted(startPatienceMs))
        return false;
    return firstLine(networkManager) == "ready";
}

void PrivateNetworkBus::stopNetworkManager() {
    stop(networkManager);
}

QDBusConnection PrivateNetworkBus::connect(const QString &connectionName) const {
    return QDBusConnection::connectToBus(address, connectionName);
}
