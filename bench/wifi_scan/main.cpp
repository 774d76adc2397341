// The Wifi Setup pane's network scan on the main thread's event loop: the real pane made as its tab
// makes it, shown offscreen, against the stand-in NetworkManager on a private bus (a process of its own)
// with 500 access points on two wireless devices, and against 5. Each round measures the worst lateness
// of a 10 ms timer from just before the pane is made until its list is filled and painted, the time
// the pane's making takes, and the time until the list is filled. Rounds alternate between the two.
//
//   bench_wifi_scan [--rounds N]   (default 15)

#include "BenchStatistics.h"
#include "MainThreadStallWatch.h"
#include "PrivateNetworkBus.h"
#include "RoundsOption.h"
#include "SerialPortManager.h"
#include "StandinNetworkManager.h"
#include "WifiScan.h"
#include "WifiSetupViewController.h"

#include <QApplication>
#include <QComboBox>
#include <QDBusConnection>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTextStream>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace {
constexpr int manyAccessPoints = 500;
constexpr int fewAccessPoints = 5;
constexpr double stallGoalMs = 20;
// After the list is filled, long enough for the pane to be laid out and painted with it.
constexpr int settleMs = 50;

// Half the names seen by both devices, strengths and security spread over the usual range.
QList<StandinAccessPoint> accessPoints(int count) {
    QList<StandinAccessPoint> points;
    for (int index = 0; index < count; ++index) {
        StandinAccessPoint point;
        point.ssid = "Network " + QByteArray::number(index % (count / 2 + 1));
        point.strength = quint8((index * 37) % 101);
        point.flags = index % 4 == 0 ? 0 : 1;
        point.wpaFlags = index % 4 == 1 ? 0x144 : 0;
        point.rsnFlags = index % 4 >= 2 ? 0x188 : 0;
        point.device = index % 2 + 1;
        points.append(point);
    }
    return points;
}

struct Round {
    bool completed = false;
    int listed = 0;
    double worstStallMs = 0;
    double makingMs = 0;
    double filledMs = 0;
};

Round scanOnce(const QString &connectionName) {
    WifiScan::useBusConnection(connectionName);
    Round round;
    MainThreadStallWatch watch;
    QEventLoop settled;
    watch.start();
    QElapsedTimer sinceStart;
    sinceStart.start();
    auto pane = WifiSetupViewController::create();
    round.makingMs = double(sinceStart.nsecsElapsed()) / 1e6;
    pane->view()->resize(800, 500);
    pane->view()->show();
    // A check on the loop every millisecond, which blocks nothing, for the end of the scan.
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (pane->isScanning())
            return;
        poll.stop();
        round.filledMs = double(sinceStart.nsecsElapsed()) / 1e6;
        QTimer::singleShot(settleMs, &settled, &QEventLoop::quit);
    });
    poll.start();
    QTimer::singleShot(10000, &settled, &QEventLoop::quit);
    settled.exec();
    round.worstStallMs = watch.stop();
    round.listed = pane->view()->findChild<QComboBox *>(QStringLiteral("wifiSSIDButton"))->count();
    round.completed = !pane->isScanning() && !pane->availableNetworks().isEmpty();
    return round;
}

struct Case {
    QString title;
    QString connectionName;
    int accessPointCount = 0;
    std::vector<double> stalls, making, filled;
    int listed = 0;
};
} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const int rounds = roundsOption(arguments, 15);
    SerialPortManager::shared().useGivenDevices({});

    QTextStream out(stdout);
    Case cases[] = {
        {QStringLiteral("5 access points"), QStringLiteral("bench-few"), fewAccessPoints, {}, {}, {}, 0},
        {QStringLiteral("500 access points"), QStringLiteral("bench-many"), manyAccessPoints, {}, {}, {}, 0}};
    PrivateNetworkBus buses[2];
    for (int index = 0; index < 2; ++index) {
        if (!buses[index].startBus() ||
            !buses[index].startNetworkManager(accessPoints(cases[index].accessPointCount), 2) ||
            !buses[index].connect(cases[index].connectionName).isConnected()) {
            out << "wifi scan: the stand-in NetworkManager did not start" << Qt::endl;
            return 1;
        }
    }
    // One round each first, not counted: the first pane of a process loads the form's styles and fonts.
    scanOnce(cases[0].connectionName);
    scanOnce(cases[1].connectionName);

    for (int index = 0; index < rounds; ++index) {
        for (Case &scanCase : cases) {
            const Round round = scanOnce(scanCase.connectionName);
            if (!round.completed) {
                out << "wifi scan: a round with " << scanCase.title << " did not finish" << Qt::endl;
                return 1;
            }
            scanCase.stalls.push_back(round.worstStallMs);
            scanCase.making.push_back(round.makingMs);
            scanCase.filled.push_back(round.filledMs);
            scanCase.listed = round.listed;
        }
    }
    WifiScan::useBusConnection(QString());

    using namespace BenchStatistics;
    out << "wifi scan: the Wifi Setup pane against the stand-in NetworkManager, " << rounds
        << " rounds each, alternating" << Qt::endl;
    for (const Case &scanCase : cases) {
        out << "  " << scanCase.title << " (" << scanCase.listed << " entries listed)" << Qt::endl
            << "    main loop worst stall       " << summary(scanCase.stalls, QStringLiteral("ms"), 1)
            << Qt::endl
            << "    making the pane             " << summary(scanCase.making, QStringLiteral("ms"), 1)
            << Qt::endl
            << "    until the list is filled    " << summary(scanCase.filled, QStringLiteral("ms"), 1)
            << Qt::endl;
    }
    const std::vector<double> &many = cases[1].stalls;
    const double worst = *std::max_element(many.begin(), many.end());
    out << "  worst stall with " << manyAccessPoints << " access points: " << QString::number(worst, 'f', 1)
        << " ms, against "
        << QString::number(*std::max_element(cases[0].stalls.begin(), cases[0].stalls.end()), 'f', 1)
        << " ms with " << fewAccessPoints << " (goal none over " << stallGoalMs
        << " ms: " << (worst <= stallGoalMs ? "met" : "missed") << ")" << Qt::endl;
    out << "  time until filled, " << manyAccessPoints << " against " << fewAccessPoints << ": ratio "
        << QString::number(median(cases[1].filled) / std::max(median(cases[0].filled), 1e-3), 'f', 2)
        << Qt::endl;
    return 0;
}
