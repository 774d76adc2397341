#pragma once

#include "ServiceConnections.h"
#include "SystemCertificateAuthorities.h"
#include "WebServiceClient.h"

#include <QList>
#include <QSslCertificate>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

struct WebServiceClient::Private {
    ServiceConnections connections;
    QString baseURL;
    QList<QSslCertificate> trustedCertificates;
    // Read ahead (readTrustAhead) or at the first request, once a certificate is added. Without added
    // certificates the CA list is left unset, so that the TLS backend keeps looking the system's
    // certificates up itself.
    SystemCertificateAuthorities systemAuthorities;
    // The system's CA certificates plus trustedCertificates, gathered at the first request after a change.
    std::optional<QList<QSslCertificate>> certificateAuthorities;
    // Requests made while the system's CA certificates are still being read; sent once they are.
    std::vector<std::function<void()>> waitingForAuthorities;
    std::chrono::milliseconds requestTimeout{std::chrono::seconds(60)};
};
