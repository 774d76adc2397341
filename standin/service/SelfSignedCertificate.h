#pragma once

#include <QByteArray>
#include <QSslCertificate>
#include <QSslKey>
#include <optional>

struct KeyAndCertificate {
    QSslKey privateKey;
    QSslCertificate certificate;
};

// The names a certificate is made out to: its subjectAltName in OpenSSL's notation, or none when empty,
// and its subject's common name, or a name of its own for every certificate when empty. A certificate with
// a common name given also has a name of its own, as its organisation.
struct CertificateIdentity {
    QByteArray alternativeNames = "IP:127.0.0.1,DNS:localhost";
    QByteArray commonName;
};

// A fresh EC P-256 key and a self-signed certificate for it, made out to identity, made in memory;
// std::nullopt when the crypto library fails or the names are not in OpenSSL's notation.
std::optional<KeyAndCertificate> makeSelfSignedCertificate(const CertificateIdentity &identity = {});
