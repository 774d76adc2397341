#pragma once

#include <QObject>
#include <memory>

class HelpMenu;
class HubTrafficViewController;
class QMainWindow;

// What the setup window offers about the hub's connection besides its panes: the "Hub device" chooser
// at the start of the status bar, "View" → "Hub traffic", and "Help" → "About Grillora Setup" and
// "Copy diagnostics". Owned by the window.
class HubConnectionMenus : public QObject {
    Q_OBJECT

public:
    // Adds the chooser and the menus to the window's status bar and menu bar.
    static HubConnectionMenus *addTo(QMainWindow *window);

    // The traffic window, made on first use.
    HubTrafficViewController &trafficWindow();
    void showHubTraffic();
    void showAbout();
    void copyDiagnostics();
    HelpMenu &helpMenu() const { return *help; }

private:
    explicit HubConnectionMenus(QMainWindow *window);

    QMainWindow *window;
    HelpMenu *help = nullptr;
    std::unique_ptr<HubTrafficViewController> traffic;
};
