#pragma once

#include <QByteArray>

// The little HTTP/1.1 the stand-in speaks: request heads in, responses with a JSON body out, several on
// one connection unless either side asks to close it.

struct RequestHead {
    enum class State { Incomplete, Malformed, Complete };
    State state = State::Incomplete;
    QByteArray method;
    QByteArray target;  // as sent, still percent-encoded
    QByteArray whole;   // the request line and the header lines, without the empty line
    qsizetype size = 0; // of the head with its empty line: where the next request starts
    // "Connection: close", HTTP/1.0 without "Connection: keep-alive", or a request body (which the
    // stand-in does not read): the connection ends after the answer.
    bool closesConnection = false;
};

// Reads the first request head once it has arrived whole (up to the empty line).
RequestHead parsedRequestHead(const QByteArray &received);

enum class AfterResponse { KeepOpen, Close };

// A complete response; Close says "Connection: close". A location goes out as the "Location" header.
QByteArray httpResponse(int status, const QByteArray &jsonBody, AfterResponse after,
                        const QByteArray &location = {});
