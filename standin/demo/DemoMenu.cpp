/*
 * Builds a menu whose two actions drive the simulated hub, and puts it into main windows as they
 * appear. An application-wide event filter catches the windows' show events, and the hub's own
 * signals bring the actions up to date. The same two actions sit in each window's menu, so one
 * state change shows everywhere.
 */
#include "DemoMenu.h"

#include "SimulatedHub.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {
const QString menuObjectName = QStringLiteral("demoMenu");
} // namespace

DemoMenu::DemoMenu(SimulatedHub &hub, QObject *parent)
    : QObject(parent)
    , hub(hub)
    , unplugAction(new QAction(unplugCaption, this))
    , plugInAction(new QAction(plugInCaption, this)) {
    // The demo's texts are its own, in English, as are the lines it prints.
    unplugAction->setObjectName(QStringLiteral("unplugHubAction"));
    plugInAction->setObjectName(QStringLiteral("plugInHubAction"));
    connect(unplugAction, &QAction::triggered, this, [this] {
        if (this->hub.isPluggedIn())
            this->hub.unplug();
    });
    connect(plugInAction, &QAction::triggered, this, [this] {
        if (!this->hub.isPluggedIn() && !this->hub.plugIn())
            qWarning("The simulated hub could not be plugged in again.");
        // The clicked action is set from the hub's real state, whether or not plugging in worked.
        showHubState();
    });
    connect(&hub, &SimulatedHub::pluggedIn, this, &DemoMenu::showHubState);
    connect(&hub, &SimulatedHub::unplugged, this, &DemoMenu::showHubState);
    showHubState();
    qApp->installEventFilter(this);
}

void DemoMenu::addTo(QMainWindow *window) {
    // A window gets a show event each time it is shown again; finding the menu by its object name
    // keeps a second one from being added.
    if (window->menuBar()->findChild<QMenu *>(menuObjectName, Qt::FindDirectChildrenOnly))
        return;
    QMenu *menu = window->menuBar()->addMenu(title);
    menu->setObjectName(menuObjectName);
    menu->setAccessibleName(title);
    menu->menuAction()->setObjectName(QStringLiteral("demoMenuAction"));
    menu->addAction(unplugAction);
    menu->addAction(plugInAction);
}

bool DemoMenu::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Show) {
        // The filter sees the events of the application's other objects too; a main window
        // embedded in another widget is left out.
        if (auto *window = qobject_cast<QMainWindow *>(watched); window && window->isWindow())
            addTo(window);
    }
    return QObject::eventFilter(watched, event);
}

void DemoMenu::showHubState() {
    unplugAction->setEnabled(hub.isPluggedIn());
    plugInAction->setEnabled(!hub.isPluggedIn());
}
