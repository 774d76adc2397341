#pragma once

#include <QSslCertificate>
#include <QString>
#include <QStringList>

// The names a server certificate is made out to, as the host-name check reads them.
struct CertificateNames {
    // The certificate has a subjectAltName extension, whatever entries it holds.
    bool hasAlternativeNames = false;
    QStringList dnsNames;    // its subjectAltName's DNS names
    QStringList ipAddresses; // its subjectAltName's IP addresses, as text
    QStringList commonNames; // its subject's common names
};

CertificateNames certificateNames(const QSslCertificate &certificate);

// Whether names are those of host (a URL's host: a DNS name, or an IPv4 or IPv6 address without brackets).
// Only the subjectAltName counts, unless the certificate has none at all: then the common names stand in
// for it. A host address matches an IP address that is the same address. A DNS host matches a DNS name
// equal to it ignoring ASCII case, or "*." and a name whose equal follows the host's first label; a "*"
// anywhere else matches nothing, and no DNS name matches an address.
bool namesMatchHost(const CertificateNames &names, const QString &host);

// namesMatchHost for the certificate's names.
bool certificateMatchesHost(const QSslCertificate &certificate, const QString &host);
