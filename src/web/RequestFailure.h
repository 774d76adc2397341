#pragma once

#include <QDateTime>
#include <QList>
#include <QSslError>
#include <QString>

// Why a request to the account service failed, as the user and support can act on it, and when.
struct RequestFailure {
    enum class Cause {
        // The service's host name could not be looked up (no DNS answer, a mistyped name).
        NameNotFound,
        ConnectionRefused,
        TimedOut,
        CertificateExpired,
        CertificateWrongName,
        CertificateNotTrusted,
        // The TLS handshake failed for another reason.
        SecureConnectionFailed,
        // The connection ended before the whole answer had come.
        ConnectionEnded,
        // The answer broke the reading rules or limits, or was a redirect (never followed).
        AnswerUnreadable,
        // The service answered with an HTTP error status (statusCode).
        ErrorStatus,
        // A whole answer came, but it was not the answer the request asks for.
        AnswerNotUnderstood,
        // The request could not be made from what was given (a path segment that cannot be sent).
        NotSent,
    };

    Cause cause = Cause::ConnectionEnded;
    int statusCode = 0;
    QDateTime at;
    // Counts the failures of the process, so that a screen can tell whether its request added one.
    quint64 number = 0;

    // The cause in plain words, in the user's language, such as "The service's name could not be looked
    // up: check the computer's internet connection."
    QString description() const;
    // The same in English, for the support report.
    QString englishDescription() const;

    // The certificate cause among a handshake's errors: expired (or not yet valid), another name, not
    // trusted; SecureConnectionFailed when none of them is there.
    static Cause certificateCause(const QList<QSslError> &errors);
};
