/*
 * Admits only strictly parsed HTTPS URLs with a host and no dot segments, and returns an empty
 * QUrl for the rest.
 */
#include "RequestURL.h"

#include <QList>

QUrl requestURL(const QString &url) {
    const QUrl parsed = QUrl::fromEncoded(url.toUtf8(), QUrl::StrictMode);
    if (!parsed.isValid() || parsed.scheme() != QStringLiteral("https") || parsed.host().isEmpty())
        return {};
    if (hasDotSegment(parsed.path(QUrl::FullyEncoded).toUtf8()))
        return {};
    return parsed;
}

bool hasDotSegment(const QByteArray &encodedPath) {
    const QList<QByteArray> segments = encodedPath.split('/');
    for (const QByteArray &segment : segments) {
        // Decoded before comparing, so "%2E." is caught as ".." while "a..b" passes.
        const QByteArray decoded = QByteArray::fromPercentEncoding(segment);
        if (decoded == "." || decoded == "..")
            return true;
    }
    return false;
}
