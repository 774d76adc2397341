#pragma once

#include <QObject>
#include <memory>

class HelpMenu;
class HubTrafficViewController;
class QMainWindow;

// What the setup window offers about the hub's connection besides its panes: the status bar's line about
// the device (HubStatusDisplay) and, at its start, the "Hub device" chooser; "View" → "Hub traffic"; and
// "Help" → "About Grillora Setup" and "Copy diagnostics". Owned by the window.
class HubConnectionControls : public QObject {
    Q_OBJECT

public:
    // Adds the status line and the chooser to the window's status bar and the menus to its menu bar.
    static HubConnectionControls *addTo(QMainWindow *window);

    // The traffic window, made on first use.
    HubTrafficViewController &trafficWindow();
    void showHubTraffic();
    void showAbout();
    void copyDiagnostics();
    HelpMenu &helpMenu() const { return *help; }

private:
    explicit HubConnectionControls(QMainWindow *window);

    QMainWindow *window;
    HelpMenu *help = nullptr;
    std::unique_ptr<HubTrafficViewController> traffic;
};
