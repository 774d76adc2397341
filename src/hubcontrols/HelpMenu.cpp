/*
 * Builds the Help menu and carries out its two actions. The About action shows an alert; the
 * diagnostics action collects the current state from the program's shared objects into a Facts,
 * has DiagnosticsReport format it and puts the result on the clipboard. Both take the service's
 * address from serviceInUse(), so they name the same one.
 */
#include "HelpMenu.h"

#include "DiagnosticsReport.h"
#include "Dialogs.h"
#include "HubDeviceChoice.h"
#include "HubStatusText.h"
#include "HubTrafficLog.h"
#include "ProgramInfo.h"
#include "SerialPortManager.h"
#include "WebServiceClient.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QSysInfo>
#include <QUrl>

namespace {
QString operatingSystem() {
    return QStringLiteral("%1, kernel %2 %3 (%4)")
        .arg(QSysInfo::prettyProductName(), QSysInfo::kernelType(), QSysInfo::kernelVersion(),
             QSysInfo::currentCpuArchitecture());
}

// The service the client talks to now (the demo's stand-in, where it is used): host, and port if any.
QString serviceInUse() {
    // The authority leaves out the scheme and the path of the base URL.
    return QUrl(WebServiceClient::shared().serviceBaseURL()).authority();
}
} // namespace

// The window is the new object's QObject parent and deletes it, so callers must not.
HelpMenu *HelpMenu::addTo(QMainWindow *window) {
    return new HelpMenu(window);
}

HelpMenu::HelpMenu(QMainWindow *window)
    : QObject(window)
    , window(window) {
    QMenu *helpMenu = window->menuBar()->addMenu(tr("&Help"));
    helpMenu->setObjectName(QStringLiteral("helpMenu"));
    helpMenu->setAccessibleName(tr("Help"));
    QAction *aboutAction = helpMenu->addAction(tr("&About Grillora Setup"));
    aboutAction->setObjectName(QStringLiteral("aboutAction"));
    // On macOS this role lets Qt move the action into the application menu; elsewhere it stays
    // here.
    aboutAction->setMenuRole(QAction::AboutRole);
    connect(aboutAction, &QAction::triggered, this, &HelpMenu::showAbout);
    QAction *diagnosticsAction = helpMenu->addAction(tr("Copy &diagnostics"));
    diagnosticsAction->setObjectName(QStringLiteral("copyDiagnosticsAction"));
    connect(diagnosticsAction, &QAction::triggered, this, &HelpMenu::copyDiagnostics);
}

void HelpMenu::showAbout() {
    // qVersion() gives the Qt version running now, which can differ from the one the program was
    // built with.
    showAlert(ProgramInfo::aboutTitle(),
              ProgramInfo::aboutMessage(QString::fromLatin1(qVersion()), serviceInUse()));
}

void HelpMenu::copyDiagnostics() {
    SerialPortManager &manager = SerialPortManager::shared();
    const HubDeviceChoice &choice = HubDeviceChoice::shared();
    DiagnosticsReport::Facts facts;
    facts.qtVersion = QString::fromLatin1(qVersion());
    facts.operatingSystem = operatingSystem();
    facts.accountService = serviceInUse();
    facts.networkReachable = !WebServiceClient::isNetworkConnectionNotReachable();
    // Without a failure the time and cause stay empty, and the empty cause is what makes the
    // report say "none".
    if (const std::optional<RequestFailure> failure = WebServiceClient::shared().lastFailure()) {
        facts.lastFailureTime = failure->at.toString(Qt::ISODate);
        facts.lastFailureCause = failure->englishDescription();
        facts.serviceNameNotFound = failure->cause == RequestFailure::Cause::NameNotFound;
    }
    facts.hubDevice = choice.chosenPath();
    facts.hubStatusText = hubStatusText(currentHubLineState(manager, choice));
    // The same constant sets the number in the report's heading, so the two agree.
    facts.trafficLines = HubTrafficLog::shared().lastLines(DiagnosticsReport::trafficLines);
    QGuiApplication::clipboard()->setText(DiagnosticsReport::text(facts));
    window->statusBar()->showMessage(tr("Diagnostics copied to the clipboard"), confirmationMs);
}
