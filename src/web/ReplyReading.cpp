#include "ReplyReading.h"

#include "ReplyDecoding.h"

#include <QNetworkReply>
#include <memory>

namespace {
// How much of a body Qt's network thread reads ahead of the event loop that takes it.
constexpr qint64 readAheadSize = 256 * 1024;

struct ReplyProgress {
    QByteArray body;
    int timesSent = 0;
};

// Takes what has arrived, never more than one byte past the limit; false once the limit is passed.
bool takeArrivedBody(QNetworkReply &reply, ReplyProgress &progress) {
    progress.body += reply.read(maximumReplyBodySize + 1 - progress.body.size());
    return progress.body.size() <= maximumReplyBodySize;
}

bool announcesTooBigABody(const QNetworkReply &reply) {
    bool announced = false;
    const qint64 length = reply.header(QNetworkRequest::ContentLengthHeader).toLongLong(&announced);
    return announced && length > maximumReplyBodySize;
}
} // namespace

void readReplyOnce(QNetworkReply *reply, QObject *context,
                   std::function<void(const std::optional<QByteArray> &body)> done) {
    auto progress = std::make_shared<ReplyProgress>();
    reply->setReadBufferSize(readAheadSize);

    // When a connection ends without an answer, Qt's HTTP stack sends a GET again over a new connection,
    // whether or not the service received it, and the service's GETs create accounts and register hubs.
    // The new connection's handshake comes before the request is written again, and a reply aborted
    // during it sends nothing more.
    QObject::connect(reply, &QNetworkReply::requestSent, context, [reply, progress]() {
        if (++progress->timesSent > 1)
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::encrypted, context, [reply, progress]() {
        if (progress->timesSent > 0)
            reply->abort();
    });

    QObject::connect(reply, &QNetworkReply::metaDataChanged, context, [reply]() {
        if (announcesTooBigABody(*reply))
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::readyRead, context, [reply, progress]() {
        if (!takeArrivedBody(*reply, *progress))
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, context, [reply, progress, done = std::move(done)]() {
        reply->deleteLater();
        // Redirects are not followed (the URL may carry a password), and the body of one is not the
        // answer. An aborted reply ends here with an error of its own.
        if (!isErrorOfHTTPStatusOnly(reply->error()) ||
            isRedirectStatus(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()) ||
            !takeArrivedBody(*reply, *progress)) {
            done(std::nullopt);
            return;
        }
        done(progress->body);
    });
}
