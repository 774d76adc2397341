#pragma once

#include <QObject>
#include <QString>
#include <QThread>

class SimulatedHub;

// A simulated hub made, used and destroyed on a thread of its own, so that it reads the pseudo-terminal
// the moment the application writes, whatever the application's event loop is doing: the times it sees
// are the line's, not the loop's. Its signals arrive queued; onHubThread runs code there and waits.
class HubOnItsThread {
public:
    // A hub taking bytes at lineRate a second (0: at once), plugged in, its device linked at linkPath.
    HubOnItsThread(const QString &linkPath, int lineRate);
    ~HubOnItsThread();

    bool isReady() const { return ready; }
    QString devicePath() const { return path; }
    // For connections only; anything else goes through onHubThread.
    SimulatedHub *hub() const { return simulated; }

    template <typename Action> void onHubThread(Action action) {
        QMetaObject::invokeMethod(&context, action, Qt::BlockingQueuedConnection);
    }

private:
    QThread thread;
    QObject context;
    SimulatedHub *simulated = nullptr;
    bool ready = false;
    QString path;
};
