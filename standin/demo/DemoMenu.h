#pragma once

#include <QObject>

class QAction;
class QMainWindow;
class SimulatedHub;

// The demo's own menu, "Demo", in the menu bar of every main window the demo shows (the login window and
// the setup window): it unplugs the simulated hub and plugs it in again, as a cable would, so that what the
// program does on a removal and a return can be tried by hand. Each action is enabled only where it applies.
class DemoMenu : public QObject {
    Q_OBJECT

public:
    static inline const QString title = QStringLiteral("Demo");
    static inline const QString unplugCaption = QStringLiteral("Unplug the hub");
    static inline const QString plugInCaption = QStringLiteral("Plug the hub in again");

    // Adds the menu to each main window as it is first shown, for as long as this object lives.
    explicit DemoMenu(SimulatedHub &hub, QObject *parent = nullptr);

    // Adds the menu to window now, once.
    void addTo(QMainWindow *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showHubState();

    SimulatedHub &hub;
    QAction *unplugAction;
    QAction *plugInAction;
};
