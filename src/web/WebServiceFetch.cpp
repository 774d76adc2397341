#include "ReplyReading.h"
#include "RequestURL.h"
#include "WebServiceClient.h"
#include "WebServiceClientPrivate.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QUrl>

namespace {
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

    const auto send = [this, request, pending]() {
        QNetworkRequest configured = request;
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
        if (!d->trustedCertificates.isEmpty()) {
            if (!d->certificateAuthorities)
                d->certificateAuthorities = d->systemAuthorities.certificates() + d->trustedCertificates;
            tls.setCaCertificates(*d->certificateAuthorities);
        }
        configured.setSslConfiguration(tls);

        readReplyOnce(d->manager.get(configured), this,
                      [pending](const std::optional<QByteArray> &body) { pending->finish(body); });
    };
    if (!d->trustedCertificates.isEmpty() && !d->systemAuthorities.isLoaded()) {
        d->waitingForAuthorities.push_back(send);
        d->systemAuthorities.load();
        return;
    }
    send();
}
