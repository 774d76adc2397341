#pragma once

#include <QNetworkInformation>

// Whether a reachability that the platform reports lets a request reach the internet.
bool isReachableForRequests(QNetworkInformation::Reachability reachability);

// What the platform's probe says now; false when no probe can be loaded.
bool platformReportsInternetReachable();
