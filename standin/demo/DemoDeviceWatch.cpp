#include "DemoDeviceWatch.h"

#include "SerialPortManager.h"

#include <QFileInfo>

namespace {
// A link counts while it points at a node, so a link left dangling is a removed device.
bool nodeIsThere(const QString &path) {
    return QFileInfo::exists(path);
}
} // namespace

DemoDeviceWatch::DemoDeviceWatch(const QStringList &devicePaths, QObject *parent)
    : QObject(parent)
    , paths(devicePaths) {
    QStringList folders;
    for (const QString &path : std::as_const(paths)) {
        if (nodeIsThere(path))
            present.insert(path);
        // The link's folder, and the folder of the node it points at, whichever of them changes.
        const QFileInfo info(path);
        for (const QString &folder :
             {info.absolutePath(),
              info.isSymLink() ? QFileInfo(info.symLinkTarget()).absolutePath() : QString()}) {
            if (!folder.isEmpty() && !folders.contains(folder))
                folders.append(folder);
        }
    }
    watcher.addPaths(folders);
    connect(&watcher, &QFileSystemWatcher::directoryChanged, this, &DemoDeviceWatch::lookAgain);
}

void DemoDeviceWatch::lookAgain() {
    SerialPortManager &devices = SerialPortManager::shared();
    for (const QString &path : std::as_const(paths)) {
        const bool there = nodeIsThere(path);
        if (there == present.contains(path))
            continue;
        if (there) {
            present.insert(path);
            devices.announceArrival(path);
        } else {
            present.remove(path);
            devices.announceRemoval(path);
        }
    }
}
