/*
 * Puts a request's failure into one sentence for people to read, and boils a list of TLS errors
 * down to a single cause. Both descriptions take their sentence from the same table and fill in
 * the status the same way, so they differ only in whether the sentence is translated.
 */
#include "RequestFailure.h"

#include <QCoreApplication>

namespace {
// QT_TRANSLATE_NOOP only marks a literal for the translation tools and returns it unchanged. Its
// context has to stay the same as the one description() passes to translate(), or the lookup finds
// nothing and the English text is shown.
const char *sourceText(RequestFailure::Cause cause) {
    using Cause = RequestFailure::Cause;
    switch (cause) {
    case Cause::NameNotFound:
        return QT_TRANSLATE_NOOP("RequestFailure",
                                 "The service's name could not be looked up: check that the "
                                 "computer is connected to the internet.");
    case Cause::ConnectionRefused:
        return QT_TRANSLATE_NOOP("RequestFailure", "The service refused the connection.");
    case Cause::TimedOut:
        return QT_TRANSLATE_NOOP("RequestFailure", "The service did not answer in time.");
    case Cause::CertificateExpired:
        return QT_TRANSLATE_NOOP("RequestFailure", "The service's certificate was refused: it has expired or "
                                                   "is not valid yet. Check the computer's date and time.");
    case Cause::CertificateWrongName:
        return QT_TRANSLATE_NOOP("RequestFailure",
                                 "The service's certificate was refused: it was made for another name.");
    case Cause::CertificateNotTrusted:
        return QT_TRANSLATE_NOOP(
            "RequestFailure", "The service's certificate was refused: it is not from a trusted authority.");
    case Cause::SecureConnectionFailed:
        return QT_TRANSLATE_NOOP("RequestFailure", "A secure connection to the service could not be made.");
    case Cause::ConnectionEnded:
        return QT_TRANSLATE_NOOP("RequestFailure", "The connection ended before the service's whole answer "
                                                   "had come.");
    case Cause::AnswerUnreadable:
        return QT_TRANSLATE_NOOP("RequestFailure", "The service's answer could not be read.");
    case Cause::ErrorStatus:
        return QT_TRANSLATE_NOOP("RequestFailure", "The service answered with the error status %1.");
    case Cause::AnswerNotUnderstood:
        return QT_TRANSLATE_NOOP("RequestFailure", "The service's answer made no sense.");
    case Cause::NotSent:
        return QT_TRANSLATE_NOOP("RequestFailure", "The request could not be sent as typed.");
    }
    // Reached only by a value outside the enumerators. With no default case above, compilers can
    // warn when a new cause has no sentence.
    return "";
}

QString withStatus(const QString &text, const RequestFailure &failure) {
    // The number goes in after translation, because the lookup key must still contain "%1". Status
    // 503 gives "The service answered with the error status 503." The other sentences have no
    // placeholder, and arg() would log a warning for them.
    return failure.cause == RequestFailure::Cause::ErrorStatus ? text.arg(failure.statusCode) : text;
}
} // namespace

QString RequestFailure::description() const {
    return withStatus(QCoreApplication::translate("RequestFailure", sourceText(cause)), *this);
}

QString RequestFailure::englishDescription() const {
    return withStatus(QString::fromUtf8(sourceText(cause)), *this);
}

RequestFailure::Cause RequestFailure::certificateCause(const QList<QSslError> &errors) {
    // Dates and names are looked for in the whole list before trust is considered, so a
    // self-signed certificate followed by a host name mismatch gives CertificateWrongName. Between
    // an expired date and a wrong name, the one listed first wins.
    for (const QSslError &error : errors) {
        switch (error.error()) {
        case QSslError::CertificateExpired:
        case QSslError::CertificateNotYetValid:
            return Cause::CertificateExpired;
        case QSslError::HostNameMismatch:
            return Cause::CertificateWrongName;
        default:
            // Leaves only the switch; the loop goes on to the next error.
            break;
        }
    }
    for (const QSslError &error : errors) {
        switch (error.error()) {
        case QSslError::SelfSignedCertificate:
        case QSslError::SelfSignedCertificateInChain:
        case QSslError::UnableToGetLocalIssuerCertificate:
        case QSslError::UnableToGetIssuerCertificate:
        case QSslError::UnableToVerifyFirstCertificate:
        case QSslError::CertificateUntrusted:
        case QSslError::CertificateRejected:
        case QSslError::InvalidCaCertificate:
            return Cause::CertificateNotTrusted;
        default:
            break;
        }
    }
    // An empty list ends here too, as does one whose errors belong to neither group.
    return Cause::SecureConnectionFailed;
}
