/*
 * Builds the setup window's hub extras in the constructor and afterwards only forwards: the about
 * and diagnostics calls go to the help menu, the traffic calls to a window that is made when first
 * asked for.
 */
#include "HubConnectionControls.h"

#include "HelpMenu.h"
#include "HubDeviceChooser.h"
#include "HubStatusDisplay.h"
#include "HubTrafficViewController.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

namespace {
// The title carries the mnemonic's ampersand, so the accessible name is passed separately: "&View"
// on screen, "View" for a screen reader.
QMenu *addMenu(QMenuBar *menuBar, const QString &title, const QString &name, const QString &objectName) {
    QMenu *menu = menuBar->addMenu(title);
    menu->setObjectName(objectName);
    menu->setAccessibleName(name);
    return menu;
}
} // namespace

HubConnectionControls *HubConnectionControls::addTo(QMainWindow *window) {
    return new HubConnectionControls(window);
}

HubConnectionControls::HubConnectionControls(QMainWindow *window)
    : QObject(window)
    , window(window) {
    new HubStatusDisplay(window->statusBar());
    // The chooser inserts itself at index 0, so it stands before the status line although it is
    // made after it.
    new HubDeviceChooser(window->statusBar());

    QMenu *viewMenu = addMenu(window->menuBar(), tr("&View"), tr("View"), QStringLiteral("viewMenu"));
    QAction *trafficAction = viewMenu->addAction(tr("Hub &traffic"));
    trafficAction->setObjectName(QStringLiteral("hubTrafficAction"));
    connect(trafficAction, &QAction::triggered, this, &HubConnectionControls::showHubTraffic);

    help = HelpMenu::addTo(window);
}

HubTrafficViewController &HubConnectionControls::trafficWindow() {
    // Making the window late loses no lines still in the shared log, as its constructor fills the
    // view from there.
    if (!traffic)
        traffic = std::make_unique<HubTrafficViewController>(window);
    return *traffic;
}

void HubConnectionControls::showHubTraffic() {
    trafficWindow().showWindow();
}

void HubConnectionControls::showAbout() {
    help->showAbout();
}

void HubConnectionControls::copyDiagnostics() {
    help->copyDiagnostics();
}
