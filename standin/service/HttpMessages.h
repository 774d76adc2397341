#pragma once

#include <QByteArray>

// The little HTTP/1.1 the stand-in speaks: one request head in, one response with a JSON body out.

struct RequestHead {
    enum class State { Incomplete, Malformed, Complete };
    State state = State::Incomplete;
    QByteArray method;
    QByteArray target; // as sent, still percent-encoded
    QByteArray whole;  // the request line and the header lines, without the empty line
};

// Reads the request line once the whole head (up to the empty line) has arrived.
RequestHead parsedRequestHead(const QByteArray &received);

// A complete response that closes the connection.
QByteArray httpResponse(int status, const QByteArray &jsonBody);
