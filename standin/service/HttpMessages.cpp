#include "HttpMessages.h"

#include <QList>

RequestHead parsedRequestHead(const QByteArray &received) {
    RequestHead head;
    if (!received.contains("\r\n\r\n"))
        return head;

    head.whole = received.left(received.indexOf("\r\n\r\n"));
    const QByteArray requestLine = received.left(received.indexOf("\r\n"));
    const QList<QByteArray> parts = requestLine.split(' ');
    if (parts.size() != 3 || parts[0].isEmpty() || !parts[1].startsWith('/') ||
        !parts[2].startsWith("HTTP/1.")) {
        head.state = RequestHead::State::Malformed;
        return head;
    }
    head.state = RequestHead::State::Complete;
    head.method = parts[0];
    head.target = parts[1];
    return head;
}

namespace {
QByteArray reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    default:
        return "Unknown";
    }
}
} // namespace

QByteArray httpResponse(int status, const QByteArray &jsonBody) {
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) +
           "\r\n"
           "Content-Type: application/json\r\n"
           "Content-Length: " +
           QByteArray::number(jsonBody.size()) +
           "\r\n"
           "Connection: close\r\n"
           "\r\n" +
           jsonBody;
}
