/*
 * Carries out one GET for the JSON and text fetches. The screen and handler go into a shared
 * PendingFetch, which every way out ends through: a bad URL fails from the event loop, a request
 * that needs the unread CA list is stored, and any other is sent at once.
 */
#include "RequestURL.h"
#include "WebServiceClient.h"
#include "WebServiceClientPrivate.h"

#include <QSslConfiguration>
#include <QSslSocket>
#include <QUrl>

namespace {
// Holds the screen and the handler until the handler has returned, and calls it at most once, and only
// while the screen lives.
class PendingFetch {
public:
    PendingFetch(Hold screen, std::function<void(const std::optional<QByteArray> &)> handler)
        : screen(std::move(screen))
        , handler(std::move(handler)) {}

    void finish(const std::optional<QByteArray> &body) {
        if (!handler)
            return;
        // Emptied before the call, so that a finish() reached from within the handler finds
        // nothing to run.
        const auto handlerToCall = std::move(handler);
        handler = nullptr;
        if (screen.isLive())
            handlerToCall(body);
        // Let go only after the handler has returned, as the screen may be deleted from then on.
        screen = Hold();
    }

private:
    Hold screen;
    std::function<void(const std::optional<QByteArray> &)> handler;
};
} // namespace

void WebServiceClient::fetchBody(const QString &url, Hold screen, BodyHandler handler) {
    auto pending = std::make_shared<PendingFetch>(std::move(screen), std::move(handler));

    const QUrl parsedURL = requestURL(url);
    if (!parsedURL.isValid()) {
        d->connections.recordFailure(RequestFailure::Cause::NotSent);
        QMetaObject::invokeMethod(
            this, [pending]() { pending->finish(std::nullopt); }, Qt::QueuedConnection);
        return;
    }

    const auto send = [this, parsedURL, pending]() {
        // Built at sending time, because the system's certificates are an empty list until loaded.
        // The timeout is also handed over only then, so waiting for them uses none of it.
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
        if (!d->trustedCertificates.isEmpty()) {
            if (!d->certificateAuthorities)
                d->certificateAuthorities = d->systemAuthorities.certificates() + d->trustedCertificates;
            tls.setCaCertificates(*d->certificateAuthorities);
        }
        d->connections.get(parsedURL, tls, d->requestTimeout,
                           [pending](const std::optional<QByteArray> &body) { pending->finish(body); });
    };
    if (!d->trustedCertificates.isEmpty() && !d->systemAuthorities.isLoaded()) {
        d->waitingForAuthorities.emplace_back(send);
        d->systemAuthorities.load();
        return;
    }
    send();
}
