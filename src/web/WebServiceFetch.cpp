#include "ReplyDecoding.h"
#include "WebServiceClient.h"
#include "WebServiceClientPrivate.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QUrl>

namespace {
// Parsed from the exact encoded text, so that the path on the wire is byte for byte the one given. Only
// HTTPS to a named host is fetched; anything else gives an invalid URL.
QUrl requestURL(const QString &url) {
    const QUrl parsed = QUrl::fromEncoded(url.toUtf8(), QUrl::StrictMode);
    if (!parsed.isValid() || parsed.scheme() != QStringLiteral("https") || parsed.host().isEmpty())
        return {};
    return parsed;
}

std::optional<QByteArray> bodyOfFinishedReply(QNetworkReply &reply) {
    if (!isErrorOfHTTPStatusOnly(reply.error()))
        return std::nullopt;
    return reply.readAll();
}

// Holds the screen and the handler until the handler has returned, and calls it at most once.
class PendingFetch {
public:
    PendingFetch(std::shared_ptr<QObject> screen,
                 std::function<void(const std::optional<QByteArray> &)> handler)
        : screen(std::move(screen))
        , handler(std::move(handler)) {}

    void finish(const std::optional<QByteArray> &body) {
        if (!handler)
            return;
        const auto handlerToCall = std::move(handler);
        handler = nullptr;
        handlerToCall(body);
        screen.reset();
    }

private:
    std::shared_ptr<QObject> screen;
    std::function<void(const std::optional<QByteArray> &)> handler;
};
} // namespace

void WebServiceClient::fetchBody(const QString &url, std::shared_ptr<QObject> screen, BodyHandler handler) {
    auto pending = std::make_shared<PendingFetch>(std::move(screen), std::move(handler));

    const QUrl parsedURL = requestURL(url);
    if (!parsedURL.isValid()) {
        QMetaObject::invokeMethod(
            this, [pending]() { pending->finish(std::nullopt); }, Qt::QueuedConnection);
        return;
    }

    QNetworkRequest request(parsedURL);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // The manager has no cache. The cache-load attribute stays at its default: AlwaysNetwork would add
    // "Cache-Control" and "Pragma" headers to the request.
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(static_cast<int>(d->requestTimeout.count()));

    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!d->trustedCertificates.isEmpty()) {
        if (!d->certificateAuthorities)
            d->certificateAuthorities = QSslConfiguration::systemCaCertificates() + d->trustedCertificates;
        tls.setCaCertificates(*d->certificateAuthorities);
    }
    request.setSslConfiguration(tls);

    QNetworkReply *reply = d->manager.get(request);
    connect(reply, &QNetworkReply::finished, this, [reply, pending]() {
        reply->deleteLater();
        pending->finish(bodyOfFinishedReply(*reply));
    });
}
