#pragma once

#include <QObject>
#include <QPointer>

class QMainWindow;

// Hears that launch is complete and then checks the operating system once. The check applies to macOS
// only: elsewhere there is no macOS version to read.
class GrilloraAppDelegate : public QObject {
    Q_OBJECT

public:
    explicit GrilloraAppDelegate(QMainWindow *window, QObject *parent = nullptr);

    // The main window (not owned).
    QPointer<QMainWindow> window;

    void applicationDidFinishLaunching();
    // "Operating System Upgrade Required"; returns when the user has dismissed it.
    void displayUpdateOSAlert();
};
