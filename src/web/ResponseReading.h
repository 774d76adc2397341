#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

// The largest answer head (status line and header lines) read from the service, and the largest body:
// both far above any of its answers (a few hundred bytes).
inline constexpr qsizetype maximumResponseHeadSize = 64 * 1024;
inline constexpr qsizetype maximumReplyBodySize = 1024 * 1024;
// The most read for one answer in all: its heads, the chunks' size lines with their extensions and their
// line ends, the trailers and the body. A small body framed in endless bytes is cut off here.
inline constexpr qsizetype maximumAnswerSize = 2 * 1024 * 1024;
// The longest chunk-size line: the size's digits and room for chunk extensions.
inline constexpr qsizetype maximumChunkSizeLineSize = 1024;

// How a connection ended. Closed: the service ended it, with TLS's close_notify. Cut: it ended without one
// (a bare TCP close, a reset, a TLS failure), which anyone on the path can cause.
enum class ConnectionEnd { Closed, Cut };

// The limits an answer is read within: the client's unless a test reads with smaller ones.
struct ResponseLimits {
    qsizetype head = maximumResponseHeadSize;
    qsizetype body = maximumReplyBodySize;
    qsizetype answer = maximumAnswerSize;
};

// Reads the HTTP/1.1 answer to one GET from the bytes of its connection as they arrive. It fails as soon
// as the head, the body or the whole answer passes its limit, so that what it keeps stays within them. A
// head that is not HTTP/1.x, a Content-Length that is not one number, a Transfer-Encoding other than
// chunked, a chunk that is not well formed, and a connection that ends before the answer does are
// failures too.
// Informational (1xx) heads are skipped; 1xx, 204 and 304 heads end at their empty line whatever
// Transfer-Encoding or Content-Length they carry.
class ResponseReader {
public:
    enum class State { Reading, Complete, Failed };

    explicit ResponseReader(ResponseLimits limits = {})
        : limits_(limits) {}

    // Takes the bytes that arrived next on the connection.
    State take(QByteArrayView bytes);
    // The connection has ended. A body that runs to the end of the connection is then whole when the
    // connection was Closed; when it was Cut, nothing says that all of it came, and it fails.
    State connectionEnded(ConnectionEnd end);

    State state() const { return state_; }
    int status() const { return status_; }
    const QByteArray &body() const { return body_; }
    // True once Complete when the connection may carry the next request: HTTP/1.1 without
    // "Connection: close" (HTTP/1.0 with "Connection: keep-alive"), a body with a known end, and no byte
    // after the answer.
    bool connectionReusable() const;

private:
    enum class Part { Head, Body, BodyToEnd, ChunkSize, ChunkData, ChunkEnd, Trailers, Done };

    State fail();
    State finish();
    bool readHead();
    bool readHeadLine(const QByteArray &line);
    bool startBody();
    bool readChunkSize();
    bool readChunkData();
    bool readChunkEnd();
    bool readTrailers();
    bool takeBody(qsizetype size);
    // The next line of pending (up to LF, without CR LF), or nothing while it has not arrived.
    std::optional<QByteArray> nextLine(qsizetype limit);
    // The next line of the head or of the trailers, which share the head's limit.
    std::optional<QByteArray> nextHeadLine();

    ResponseLimits limits_;
    State state_ = State::Reading;
    Part part_ = Part::Head;
    QByteArray pending_;        // arrived, not read yet
    qsizetype scanned_ = 0;     // of pending, known to hold no line end
    qsizetype headBytes_ = 0;   // of the heads and trailers read so far
    qsizetype answerBytes_ = 0; // of everything read so far, taken out of pending
    bool statusRead_ = false;
    int status_ = 0;
    bool http10_ = false;
    QByteArray connection_;
    std::optional<QByteArray> contentLength_;
    std::optional<QByteArray> transferEncoding_;
    bool keepAlive_ = false;
    qsizetype bodyLeft_ = 0; // of the body, or of the current chunk
    QByteArray body_;
};

// The value of a Content-Length field (several fields joined by ","): the length, or std::nullopt
// unless every element is the same run of decimal digits.
std::optional<qsizetype> contentLengthValue(QByteArrayView value);
