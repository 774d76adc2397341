#include "HubLineCheck.h"

#include "DeviceLink.h"
#include "Dialogs.h"
#include "HubDeviceChoice.h"
#include "HubStatusText.h"
#include "SerialPortManager.h"
#include "UnfinishedUpdateRecord.h"

#include <QCoreApplication>

QString HubLineCheck::reasonNotOpen(const DeviceLink &link) {
    if (link.isOpen())
        return QString();
    const HubLineState state = currentHubLineState(SerialPortManager::shared(), HubDeviceChoice::shared());
    // The chosen device is open for another link, not for this one (a set-up still to come).
    if (state.open)
        return hubStatusText(HubLineState{state.path, true, false, {}});
    return hubStatusText(state);
}

bool HubLineCheck::showsNotOpen(const DeviceLink &link) {
    const QString reason = reasonNotOpen(link);
    if (reason.isNull())
        return false;
    showAlert(QCoreApplication::translate("HubLineCheck", notReachableTitle), reason);
    return true;
}

void HubLineCheck::showNotReachable(const DeviceLink &link) {
    // The program quits and lets go of every device: no alert over the closing windows.
    if (SerialPortManager::shared().programIsEnding())
        return;
    const QString reason = reasonNotOpen(link);
    showAlert(QCoreApplication::translate("HubLineCheck", notReachableTitle),
              reason.isNull()
                  ? hubStatusText(currentHubLineState(SerialPortManager::shared(), HubDeviceChoice::shared()))
                  : reason);
}

bool HubLineCheck::showsWaitingInBootloader() {
    if (!UnfinishedUpdateRecord::forChosenDevice())
        return false;
    showAlert(QCoreApplication::translate("HubLineCheck", inBootloaderTitle),
              QCoreApplication::translate("HubLineCheck", inBootloaderReason));
    return true;
}
