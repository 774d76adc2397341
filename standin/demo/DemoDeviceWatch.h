#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QSet>
#include <QStringList>

// For devices named on the demo's command line, which the device list takes as given: watches the folder
// of each path and tells the device list when a path's node is removed (its removal handling) and when it
// is made again (an arrival), as udev does for a real cable. Works for a real /dev node and for a link to a
// pseudo-terminal alike; a path whose folder itself goes away is no longer watched.
class DemoDeviceWatch : public QObject {
    Q_OBJECT

public:
    explicit DemoDeviceWatch(const QStringList &paths, QObject *parent = nullptr);

private:
    void lookAgain();

    QFileSystemWatcher watcher;
    QStringList paths;
    QSet<QString> present;
};
