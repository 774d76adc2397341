#include "PaneAlerts.h"

#include "Dialogs.h"
#include "WebServiceClient.h"

void PaneAlerts::showError(const QString &message) {
    if (message.isEmpty())
        return;
    showAlert(QStringLiteral("ERROR"), message);
}

void PaneAlerts::showSuccess(const QString &message) {
    if (message.isEmpty())
        return;
    showAlert(QStringLiteral("Success"), message);
}

bool PaneAlerts::showsNetworkNotReachable() {
    if (!WebServiceClient::isNetworkConnectionNotReachable())
        return false;
    showAlert(QStringLiteral("Wi-Fi not connected"),
              QStringLiteral("Please check your connection and try again"));
    return true;
}
