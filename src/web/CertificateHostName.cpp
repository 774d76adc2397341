/*
 * Decides whether a server certificate was made out to a given host. certificateMatchesHost turns
 * away a null certificate, certificateNames copies the names out of the others, and namesMatchHost
 * compares them with the host. That last step works on the plain struct alone, so it needs no
 * certificate. The host's own form picks the comparison: an address is held against addresses, and
 * anything else against DNS names in ASCII form.
 */
#include "CertificateHostName.h"

#include <QHostAddress>
#include <QSslCertificateExtension>
#include <QUrl>
#include <algorithm>

namespace {
const QString subjectAltNameOID = QStringLiteral("2.5.29.17");

bool isAscii(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar character) { return character.unicode() < 0x80; });
}

// Both ASCII, so that no case folding beyond ASCII's can make two names equal.
bool equalIgnoringCase(QStringView name, QStringView host) {
    // The Kelvin sign (U+212A), for one, folds to "k" in Qt's comparison, so a name holding it
    // must be turned away first.
    return isAscii(name) && name.compare(host, Qt::CaseInsensitive) == 0;
}

// host is in its ASCII form and is no address.
bool dnsNameMatches(const QString &name, const QString &host) {
    if (name.isEmpty() || host.isEmpty())
        return false;
    if (!name.contains(QLatin1Char('*')))
        return equalIgnoringCase(name, host);
    // "*." stands for exactly one whole label, the host's first.
    if (name.size() < 3 || !name.startsWith(QLatin1String("*.")) || name.indexOf(QLatin1Char('*'), 1) >= 0)
        return false;
    // For "*.example.com", host "a.example.com" leaves "example.com" and matches, while
    // "a.b.example.com" leaves "b.example.com" and does not. A host with no dot, or with an empty
    // first label, fails the firstDot test.
    const qsizetype firstDot = host.indexOf(QLatin1Char('.'));
    return firstDot > 0 &&
           equalIgnoringCase(QStringView(name).sliced(2), QStringView(host).sliced(firstDot + 1));
}

bool ipAddressMatches(const QString &name, const QHostAddress &host) {
    QHostAddress address;
    // A common name that is no address fails to parse and so matches nothing. Strict conversion
    // keeps an IPv4 address apart from its IPv6-mapped form.
    return address.setAddress(name) && address.isEqual(host, QHostAddress::StrictConversion);
}
} // namespace

CertificateNames certificateNames(const QSslCertificate &certificate) {
    CertificateNames names;
    const QList<QSslCertificateExtension> extensions = certificate.extensions();
    names.hasAlternativeNames =
        std::any_of(extensions.begin(), extensions.end(), [](const QSslCertificateExtension &extension) {
            return extension.oid() == subjectAltNameOID;
        });
    const QMultiMap<QSsl::AlternativeNameEntryType, QString> alternatives =
        certificate.subjectAlternativeNames();
    // An extension holding neither DNS names nor addresses still sets the flag, so both lists stay
    // empty and no host matches.
    names.hasAlternativeNames = names.hasAlternativeNames || !alternatives.isEmpty();
    names.dnsNames = alternatives.values(QSsl::DnsEntry);
    names.ipAddresses = alternatives.values(QSsl::IpAddressEntry);
    names.commonNames = certificate.subjectInfo(QSslCertificate::CommonName);
    return names;
}

bool namesMatchHost(const CertificateNames &names, const QString &host) {
    const QStringList &dnsNames = names.hasAlternativeNames ? names.dnsNames : names.commonNames;
    const QStringList &ipAddresses = names.hasAlternativeNames ? names.ipAddresses : names.commonNames;

    const QHostAddress address(host);
    if (!address.isNull()) {
        return std::any_of(ipAddresses.begin(), ipAddresses.end(),
                           [&address](const QString &name) { return ipAddressMatches(name, address); });
    }
    // "bücher.example" is compared as "xn--bcher-kva.example". A host that toAce cannot convert
    // comes back empty, which dnsNameMatches refuses.
    const QString asciiHost = QString::fromLatin1(QUrl::toAce(host));
    return std::any_of(dnsNames.begin(), dnsNames.end(),
                       [&asciiHost](const QString &name) { return dnsNameMatches(name, asciiHost); });
}

bool certificateMatchesHost(const QSslCertificate &certificate, const QString &host) {
    return !certificate.isNull() && namesMatchHost(certificateNames(certificate), host);
}
