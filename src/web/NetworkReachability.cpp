/*
 * Tells whether requests can be expected to reach the internet, by asking Qt's glib backend and
 * accepting only the states Site and Online.
 */
#include "NetworkReachability.h"

bool isReachableForRequests(QNetworkInformation::Reachability reachability) {
    switch (reachability) {
    case QNetworkInformation::Reachability::Site:
    case QNetworkInformation::Reachability::Online:
        return true;
    case QNetworkInformation::Reachability::Unknown:
    case QNetworkInformation::Reachability::Disconnected:
    case QNetworkInformation::Reachability::Local:
        return false;
    }
    return false;
}

bool platformReportsInternetReachable() {
    // GLib's network monitor reads the routing table and sends nothing on the network.
    static const bool backendLoaded = QNetworkInformation::loadBackendByName(u"glib");
    // instance() stays null until a backend is loaded, so the load above comes first; being
    // static, it runs once.
    const QNetworkInformation *information = QNetworkInformation::instance();
    if (!backendLoaded || information == nullptr)
        return false;
    return isReachableForRequests(information->reachability());
}
