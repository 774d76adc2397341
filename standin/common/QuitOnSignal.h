#pragma once

#include <QObject>

class QSocketNotifier;

// Quits the application's event loop on SIGINT or SIGTERM, so that it can clean up (the hub's link and
// temporary folder, the service its certificate folder) instead of dying mid-way.
class QuitOnSignal : public QObject {
    Q_OBJECT

public:
    explicit QuitOnSignal(QObject *parent = nullptr);
    ~QuitOnSignal() override;

private:
    QSocketNotifier *notifier = nullptr;
};
