#include "HubConnectionMenus.h"

#include "Dialogs.h"
#include "HubDeviceChoice.h"
#include "HubDeviceChooser.h"
#include "HubStatusDisplay.h"
#include "HubStatusText.h"
#include "HubTrafficLog.h"
#include "HubTrafficViewController.h"
#include "ProgramInfo.h"
#include "SerialPortManager.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QSysInfo>

namespace {
QMenu *addMenu(QMenuBar *menuBar, const QString &title, const QString &name, const QString &objectName) {
    QMenu *menu = menuBar->addMenu(title);
    menu->setObjectName(objectName);
    menu->setAccessibleName(name);
    return menu;
}

QString operatingSystem() {
    return QStringLiteral("%1, kernel %2 %3 (%4)")
        .arg(QSysInfo::prettyProductName(), QSysInfo::kernelType(), QSysInfo::kernelVersion(),
             QSysInfo::currentCpuArchitecture());
}
} // namespace

HubConnectionMenus *HubConnectionMenus::addTo(QMainWindow *window) {
    return new HubConnectionMenus(window);
}

HubConnectionMenus::HubConnectionMenus(QMainWindow *window)
    : QObject(window)
    , window(window) {
    new HubDeviceChooser(window->statusBar());

    QMenu *viewMenu = addMenu(window->menuBar(), tr("&View"), tr("View"), QStringLiteral("viewMenu"));
    QAction *trafficAction = viewMenu->addAction(tr("Hub &traffic"));
    trafficAction->setObjectName(QStringLiteral("hubTrafficAction"));
    connect(trafficAction, &QAction::triggered, this, &HubConnectionMenus::showHubTraffic);

    QMenu *helpMenu = addMenu(window->menuBar(), tr("&Help"), tr("Help"), QStringLiteral("helpMenu"));
    QAction *aboutAction = helpMenu->addAction(tr("&About Grillora Setup"));
    aboutAction->setObjectName(QStringLiteral("aboutAction"));
    aboutAction->setMenuRole(QAction::AboutRole);
    connect(aboutAction, &QAction::triggered, this, &HubConnectionMenus::showAbout);
    QAction *diagnosticsAction = helpMenu->addAction(tr("Copy &diagnostics"));
    diagnosticsAction->setObjectName(QStringLiteral("copyDiagnosticsAction"));
    connect(diagnosticsAction, &QAction::triggered, this, &HubConnectionMenus::copyDiagnostics);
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
    showAlert(ProgramInfo::aboutTitle(), ProgramInfo::aboutMessage(QString::fromLatin1(qVersion())));
}

void HubConnectionMenus::copyDiagnostics() {
    SerialPortManager &manager = SerialPortManager::shared();
    const HubDeviceChoice &choice = HubDeviceChoice::shared();
    ProgramInfo::DiagnosticsFacts facts;
    facts.qtVersion = QString::fromLatin1(qVersion());
    facts.operatingSystem = operatingSystem();
    facts.hubDevice = choice.chosenPath();
    facts.hubStatusText = hubStatusText(currentHubLineState(manager, choice));
    facts.trafficLines = HubTrafficLog::shared().lastLines(ProgramInfo::diagnosticsTrafficLines);
    QGuiApplication::clipboard()->setText(ProgramInfo::diagnosticsText(facts));
}
