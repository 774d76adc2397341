#pragma once

#include <QSslCertificate>
#include <QSslKey>
#include <optional>

struct KeyAndCertificate {
    QSslKey privateKey;
    QSslCertificate certificate;
};

// A fresh EC P-256 key and a self-signed certificate for it, valid for 127.0.0.1 and localhost, made in
// memory; std::nullopt when the crypto library fails.
std::optional<KeyAndCertificate> makeSelfSignedCertificate();
