#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

// The URL a fetch is sent to, parsed from the exact encoded text so that the path on the wire is byte for
// byte the one given; an invalid URL when it must not be sent: not HTTPS to a named host, or with a dot
// segment.
QUrl requestURL(const QString &url);

// True when a segment of the percent-encoded path is "." or "..", also written as "%2E": HTTP stacks
// remove such segments together with the one before, so the service would get another request.
bool hasDotSegment(const QByteArray &encodedPath);
