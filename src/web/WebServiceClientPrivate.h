#pragma once

#include "WebServiceClient.h"

#include <QList>
#include <QNetworkAccessManager>
#include <QSslCertificate>
#include <QString>
#include <chrono>
#include <optional>

struct WebServiceClient::Private {
    QNetworkAccessManager manager;
    QString baseURL;
    QList<QSslCertificate> trustedCertificates;
    // The system's CA store plus trustedCertificates, gathered at the first request after a change. Left
    // empty without extra certificates, so that the TLS backend keeps loading the system's store itself.
    std::optional<QList<QSslCertificate>> certificateAuthorities;
    std::chrono::milliseconds requestTimeout{std::chrono::seconds(60)};
};
