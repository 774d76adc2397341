/*
 * Gives common outcomes their alerts with fixed, translated titles, and asks the web client about
 * the network before warning of it.
 */
#include "PaneAlerts.h"

#include "Dialogs.h"
#include "WebServiceClient.h"

#include <QCoreApplication>

void PaneAlerts::showError(const QString &message) {
    if (message.isEmpty())
        return;
    // A free function has no tr of its own, so the translation context is named in the call.
    showAlert(QCoreApplication::translate("PaneAlerts", "ERROR"), message);
}

void PaneAlerts::showSuccess(const QString &message) {
    if (message.isEmpty())
        return;
    showAlert(QCoreApplication::translate("PaneAlerts", "Success"), message);
}

bool PaneAlerts::showsNetworkNotReachable() {
    if (!WebServiceClient::isNetworkConnectionNotReachable())
        return false;
    showAlert(QCoreApplication::translate("PaneAlerts", "Wi-Fi not connected"),
              QCoreApplication::translate("PaneAlerts", "Please check your connection and try again"));
    return true;
}
