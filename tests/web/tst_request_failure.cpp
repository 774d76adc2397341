// Which cause a refused handshake names, from the certificate errors the TLS backend reported: a date
// problem or another name before a trust problem, since either is what the user can check.

#include "RequestFailure.h"

#include <QTest>

using Cause = RequestFailure::Cause;

// Each row pairs a list of TLS errors with the cause it must give and the full text for that
// cause. The errors are built by hand, so no connection is needed.
class RequestFailureTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void certificateCause_data();
    void certificateCause();
};

void RequestFailureTest::certificateCause_data() {
    QTest::addColumn<QList<QSslError>>("errors");
    QTest::addColumn<Cause>("cause");
    QTest::addColumn<QString>("description");
    // The texts are spelled out in full, so a changed wording fails the row just as a wrong cause
    // does.
    const QString expired = QStringLiteral("The service's certificate was refused: it has expired or is not "
                                           "valid yet. Check the computer's date "
                                           "and time.");
    const QString wrongName =
        QStringLiteral("The service's certificate was refused: it was made for another name.");
    const QString notTrusted =
        QStringLiteral("The service's certificate was refused: it is not from a trusted authority.");
    QTest::newRow("expired") << QList<QSslError>{QSslError(QSslError::CertificateExpired)}
                             << Cause::CertificateExpired << expired;
    // Both date errors share one cause, since a wrong clock can produce either.
    QTest::newRow("not yet valid") << QList<QSslError>{QSslError(QSslError::CertificateNotYetValid)}
                                   << Cause::CertificateExpired << expired;
    QTest::newRow("another name") << QList<QSslError>{QSslError(QSslError::HostNameMismatch)}
                                  << Cause::CertificateWrongName << wrongName;
    // The trust error stands first in the list, yet the name mismatch decides. Taking the first
    // error alone would give CertificateNotTrusted.
    QTest::newRow("self-signed, another name")
        << QList<QSslError>{QSslError(QSslError::SelfSignedCertificate),
                            QSslError(QSslError::HostNameMismatch)}
        << Cause::CertificateWrongName << wrongName;
    QTest::newRow("self-signed") << QList<QSslError>{QSslError(QSslError::SelfSignedCertificate)}
                                 << Cause::CertificateNotTrusted << notTrusted;
    QTest::newRow("unknown issuer") << QList<QSslError>{QSslError(
                                           QSslError::UnableToGetLocalIssuerCertificate)}
                                    << Cause::CertificateNotTrusted << notTrusted;
    // An empty list still gets an answer: the general cause, which blames no certificate.
    QTest::newRow("no certificate error")
        << QList<QSslError>{} << Cause::SecureConnectionFailed
        << QStringLiteral("A secure connection to the service could not be made.");
}

void RequestFailureTest::certificateCause() {
    QFETCH(QList<QSslError>, errors);
    QFETCH(Cause, cause);
    QFETCH(QString, description);
    QCOMPARE(RequestFailure::certificateCause(errors), cause);
    // Only the cause is set, so the text has to follow from it alone. This test installs no
    // translator, and both descriptions are held to the same English text.
    RequestFailure failure;
    failure.cause = cause;
    QCOMPARE(failure.description(), description);
    QCOMPARE(failure.englishDescription(), description);
}

QTEST_GUILESS_MAIN(RequestFailureTest)
#include "tst_request_failure.moc"
