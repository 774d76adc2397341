/*
 * Runs the hub's creation and deletion through onHubThread, which blocks; the hub is deleted
 * before quit, because that call needs the thread's event loop running.
 */
#include "HubOnItsThread.h"

#include "SimulatedHub.h"

HubOnItsThread::HubOnItsThread(const QString &linkPath, int lineRate) {
    thread.start();
    context.moveToThread(&thread);
    onHubThread([&] {
        simulated = new SimulatedHub;
        simulated->setLineRate(lineRate);
        ready = simulated->start() && simulated->placeLinkAt(linkPath);
        path = simulated->devicePath();
    });
}

HubOnItsThread::~HubOnItsThread() {
    onHubThread([&] { delete simulated; });
    thread.quit();
    thread.wait();
}
