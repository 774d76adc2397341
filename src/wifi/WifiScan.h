#pragma once

#include "NetworkList.h"

#include <QDBusConnection>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariantList>
#include <chrono>
#include <deque>
#include <functional>

class QDBusMessage;
class QDBusObjectPath;

// The nearby Wi-Fi networks, as NetworkManager sees them over D-Bus: the access points of every wireless
// device it lists, with their names, signal strengths and security flags. The reading is a series of
// pending calls on the event loop, a few at a time, so the window goes on running meanwhile; one
// deadline holds for the whole reading. finished() comes once for each start(), from the event loop and
// never from within start(); a scan destroyed before that reports nothing.
class WifiScan : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds timeout{2000};

    explicit WifiScan(QObject *parent = nullptr);

    // Reads the networks on the pane's bus: the system bus, unless another connection was chosen. A
    // reading still under way is dropped without a report.
    void start(std::chrono::milliseconds deadline = timeout);
    void startOn(const QDBusConnection &bus, std::chrono::milliseconds deadline = timeout);
    bool isRunning() const { return running; }

    // The name of a connection made with QDBusConnection::connectToBus to scan on instead (the demo's and
    // the tests' private bus); an empty name goes back to the system bus.
    static void useBusConnection(const QString &connectionName);

Q_SIGNALS:
    // Found, with the access points in NetworkManager's order (device by device; nameless ones and names
    // that are not UTF-8 left out), possibly none; NotRunning when the bus is not connected or
    // NetworkManager is not on it; NoWirelessDevice; Failed when a call for the lists failed or the
    // deadline passed first.
    void finished(const ScanResult &result);

private:
    using ReplyHandler = std::function<void(const QDBusMessage &reply)>;
    struct Call {
        QString service;
        QString path;
        QString interface;
        QString method;
        QVariantList arguments;
        ReplyHandler handler;
    };

    void call(Call next);
    void sendQueued();
    void answered(quint64 reading, const QDBusMessage &reply, const ReplyHandler &handler);
    // Runs next once every call made so far has been answered (at once when none is outstanding).
    void whenAllAnswered(std::function<void()> next);
    void runWhenIdle();

    void readDevices();
    void readDeviceTypes(const QList<QDBusObjectPath> &devices);
    void readAccessPointLists(const QList<QString> &wirelessDevices);
    void readAccessPoints(const QList<QString> &accessPointPaths);
    // Ends the reading under way without a report.
    void abandon();
    void finish(ScanOutcome outcome, QList<AccessPoint> accessPoints = {});

    QDBusConnection bus;
    QTimer deadlineTimer;
    QObject *callContext = nullptr;
    quint64 currentReading = 0;
    bool running = false;
    std::deque<Call> queued;
    int inFlight = 0;
    std::function<void()> afterAnswers;
};

Q_DECLARE_METATYPE(ScanResult)
