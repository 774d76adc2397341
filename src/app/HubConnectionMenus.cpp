/*
 * Builds the setup window's device chooser and its View and Help menus in the constructor, then
 * answers the menu actions. The traffic window is made at the first request and kept for later
 * ones, while the About box and the diagnostics are left to the help menu object.
 */
#include "HubConnectionMenus.h"

#include "HelpMenu.h"
#include "HubDeviceChooser.h"
#include "HubTrafficViewController.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

namespace {
// The name "View" gives the object name "viewMenu". The accessible name is passed separately
// because the title carries the & of its keyboard mnemonic.
QMenu *addMenu(QMenuBar *menuBar, const QString &title, const QString &name) {
    QMenu *menu = menuBar->addMenu(title);
    menu->setObjectName(name.toLower() + QStringLiteral("Menu"));
    menu->setAccessibleName(name);
    return menu;
}
} // namespace

HubConnectionMenus *HubConnectionMenus::addTo(QMainWindow *window) {
    // The window is the QObject parent and deletes this object, so the caller must not.
    return new HubConnectionMenus(window);
}

HubConnectionMenus::HubConnectionMenus(QMainWindow *window)
    : QObject(window)
    , window(window) {
    new HubDeviceChooser(window->statusBar());

    QMenu *viewMenu = addMenu(window->menuBar(), QStringLiteral("&View"), QStringLiteral("View"));
    QAction *trafficAction = viewMenu->addAction(QStringLiteral("Hub &traffic"));
    trafficAction->setObjectName(QStringLiteral("hubTrafficAction"));
    connect(trafficAction, &QAction::triggered, this, &HubConnectionMenus::showHubTraffic);

    help = HelpMenu::addTo(window);
}

HubTrafficViewController &HubConnectionMenus::trafficWindow() {
    if (!traffic)
        traffic = std::make_unique<HubTrafficViewController>(window);
    return *traffic;
}

void HubConnectionMenus::showHubTraffic() {
    trafficWindow().showWindow();
}

void HubConnectionMenus::showAbout() {
    help->showAbout();
}

void HubConnectionMenus::copyDiagnostics() {
    help->copyDiagnostics();
}
