/*
 * Splits the first request head off a byte buffer and puts together whole responses. The parser
 * keeps no state: the caller passes everything received so far, looks at the head's state, and
 * drops head.size bytes before asking for the next one. Header lookups work on the raw lines and
 * serve only to decide whether the connection must end after the answer.
 */
#include "HttpMessages.h"

#include <QList>

namespace {
// The value of a header (the first of that name, case-insensitive), trimmed; empty when absent.
QByteArray headerValue(const QList<QByteArray> &headerLines, const QByteArray &name) {
    for (const QByteArray &line : headerLines) {
        const qsizetype colon = line.indexOf(':');
        // The given name must be in lower case, since only the line's side is lowered. Trimming
        // also removes the '\r' that splitting at '\n' leaves behind.
        if (colon > 0 && line.left(colon).trimmed().toLower() == name)
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

bool hasToken(const QByteArray &headerValue, const QByteArray &token) {
    const QList<QByteArray> tokens = headerValue.toLower().split(',');
    for (const QByteArray &each : tokens) {
        if (each.trimmed() == token)
            return true;
    }
    return false;
}
} // namespace

RequestHead parsedRequestHead(const QByteArray &received) {
    RequestHead head;
    const qsizetype end = received.indexOf("\r\n\r\n");
    if (end < 0)
        return head;

    head.whole = received.left(end);
    // The 4 bytes are the "\r\n\r\n". For "GET / HTTP/1.1\r\n\r\n" end is 14 and size 18. A
    // malformed head gets its size too, so the caller can drop it.
    head.size = end + 4;
    const QList<QByteArray> lines = head.whole.split('\n');
    const QByteArray requestLine = lines.first().chopped(lines.first().endsWith('\r') ? 1 : 0);
    const QList<QByteArray> parts = requestLine.split(' ');
    // Two spaces in a row give a fourth, empty part and so a malformed head.
    if (parts.size() != 3 || parts[0].isEmpty() || !parts[1].startsWith('/') ||
        !parts[2].startsWith("HTTP/1.")) {
        head.state = RequestHead::State::Malformed;
        head.closesConnection = true;
        return head;
    }
    head.state = RequestHead::State::Complete;
    head.method = parts[0];
    head.target = parts[1];

    const QList<QByteArray> headerLines = lines.mid(1);
    const QByteArray connection = headerValue(headerLines, "connection");
    const QByteArray length = headerValue(headerLines, "content-length");
    // An unread body would be taken for the next request's head, which is why it forces a close.
    const bool hasBody =
        (!length.isEmpty() && length != "0") || !headerValue(headerLines, "transfer-encoding").isEmpty();
    const bool http10 = parts[2] == "HTTP/1.0";
    head.closesConnection =
        hasToken(connection, "close") || (http10 && !hasToken(connection, "keep-alive")) || hasBody;
    return head;
}

namespace {
QByteArray reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 307:
        return "Temporary Redirect";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    default:
        return "Unknown";
    }
}
} // namespace

QByteArray httpResponse(int status, const QByteArray &jsonBody, AfterResponse after,
                        const QByteArray &location) {
    QByteArray response = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
    if (!location.isEmpty())
        response += "Location: " + location + "\r\n";
    response += "Content-Type: application/json\r\n"
                "Content-Length: " +
                QByteArray::number(jsonBody.size()) + "\r\n";
    if (after == AfterResponse::Close)
        response += "Connection: close\r\n";
    return response + "\r\n" + jsonBody;
}
