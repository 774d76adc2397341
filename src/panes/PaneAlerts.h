#pragma once

#include <QString>

// The alerts that every screen shows the same way. The rule for their text: no text (null or empty), no
// alert.
namespace PaneAlerts {
// "ERROR", with the text as its message.
void showError(const QString &message);
// "Success", with the text as its message.
void showSuccess(const QString &message);
// Only when the network is not reachable (WebServiceClient::isNetworkConnectionNotReachable): the
// "Wi-Fi not connected" alert, and true.
bool showsNetworkNotReachable();
} // namespace PaneAlerts
