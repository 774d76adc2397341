#include "DemoService.h"

#include "DemoAccount.h"
#include "StandinAccountService.h"
#include "WebServiceClient.h"

#include <QFile>
#include <QList>
#include <QSslCertificate>

namespace {
// An unreadable file and one without certificates both give an empty list, which the caller
// reports with the same message.
QList<QSslCertificate> certificatesIn(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray contents = file.readAll();
    QList<QSslCertificate> certificates = QSslCertificate::fromData(contents, QSsl::Pem);
    // PEM is tried first and may yield several certificates; DER is tried only when PEM yields
    // none.
    if (certificates.isEmpty())
        certificates = QSslCertificate::fromData(contents, QSsl::Der);
    return certificates;
}
} // namespace

std::optional<QString> useStandinService(StandinAccountService &service) {
    if (!service.start())
        return std::nullopt;
    const QString password = randomDemoPassword();
    service.addAccount(demoAccount(password));
    service.setLatestFirmware(10, QStringLiteral("10.6"));
    WebServiceClient &client = WebServiceClient::shared();
    client.setServiceBaseURL(service.baseURL());
    client.addTrustedCertificate(service.certificate());
    WebServiceClient::setReachabilityProbe([] { return true; });
    return password;
}

QString useOtherService(const DemoOptions &options) {
    WebServiceClient &client = WebServiceClient::shared();
    if (!options.serviceCAFile.isEmpty()) {
        const QList<QSslCertificate> certificates = certificatesIn(options.serviceCAFile);
        // Checked before the client is touched, so a bad file leaves its base URL and trusted
        // certificates as they were.
        if (certificates.isEmpty())
            return QStringLiteral("--service-ca: no certificate could be read from ") + options.serviceCAFile;
        for (const QSslCertificate &certificate : certificates)
            client.addTrustedCertificate(certificate);
    }
    client.setServiceBaseURL(options.serviceBaseURL);
    return QString();
}
