/*
 * Builds request URLs, turns the raw bodies that fetchBody delivers into JSON or text, and keeps
 * the settings that requests share. Both fetch calls note the failure count, pass fetchBody a
 * handler that decodes the body, record an answer that cannot be decoded, and only then call the
 * screen's handler. Once a certificate has been added, requests queue until the system's CA list
 * is read, and the constructor's connection sends them.
 */
#include "WebServiceClient.h"

#include "BuildSettings.h"
#include "NetworkReachability.h"
#include "PathSegmentEncoding.h"
#include "ReplyDecoding.h"
#include "WebServiceClientPrivate.h"

#include <QCoreApplication>
#include <QPointer>

namespace {
WebServiceClient::ReachabilityProbe &reachabilityProbe() {
    static WebServiceClient::ReachabilityProbe probe;
    return probe;
}

QPointer<WebServiceClient> &sharedClient() {
    static QPointer<WebServiceClient> client;
    return client;
}
} // namespace

WebServiceClient &WebServiceClient::shared() {
    // Deleted first thing when the application object goes, while the network stack and its thread are
    // still whole, so that open TLS connections are shut down cleanly.
    QPointer<WebServiceClient> &client = sharedClient();
    if (client.isNull()) {
        client = new WebServiceClient(QCoreApplication::instance());
        // The pointer is read when the routine runs, not now: a client deleted earlier has become
        // null there, and deleting null does nothing.
        qAddPostRoutine([] { delete sharedClient().data(); });
    }
    return *client;
}

WebServiceClient::WebServiceClient(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>()) {
    d->baseURL = QStringLiteral("https://") + BuildSettings::serviceHost() +
                 QStringLiteral("/GrilloraAPI/RestServiceImpl.svc/");
    connect(&d->systemAuthorities, &SystemCertificateAuthorities::loaded, this, [this]() {
        // Moved to a local list first, so that nothing a send() sets off can change the list being
        // walked. The requests go out in the order they were made.
        const std::vector<std::function<void()>> waiting = std::move(d->waitingForAuthorities);
        d->waitingForAuthorities.clear();
        for (const auto &send : waiting)
            send();
    });
}

// Requests still out end without their handlers: the client that would call them is going away.
WebServiceClient::~WebServiceClient() = default;

QString WebServiceClient::serviceBaseURL() const {
    return d->baseURL;
}

void WebServiceClient::setServiceBaseURL(const QString &baseURL) {
    d->baseURL = baseURL;
}

void WebServiceClient::addTrustedCertificate(const QSslCertificate &certificate) {
    d->trustedCertificates.append(certificate);
    // Drops the combined list, so that the next request sent gathers it again with this
    // certificate in it.
    d->certificateAuthorities.reset();
}

void WebServiceClient::readTrustAhead() {
    // Looks at the pointer itself, since shared() would make a client.
    WebServiceClient *client = sharedClient().data();
    if (client && !client->d->trustedCertificates.isEmpty())
        client->d->systemAuthorities.load();
}

void WebServiceClient::setRequestTimeout(std::chrono::milliseconds timeout) {
    d->requestTimeout = timeout;
}

QString WebServiceClient::serviceURL(const QString &endpoint, const QStringList &segments) const {
    QStringList encodedSegments;
    encodedSegments.reserve(segments.size());
    for (const QString &segment : segments)
        encodedSegments.append(percentEncodedPathSegment(segment));
    return d->baseURL + endpoint + encodedSegments.join(QLatin1Char('/'));
}

void WebServiceClient::fetchJSON(const QString &url, Hold screen, JSONHandler handler) {
    // Tells whether a failure was recorded while this request was out. With 3 before, an error
    // status makes it 4 and an unreadable body adds nothing; still at 3, the unreadable body is
    // recorded.
    const quint64 failuresBefore = failureCount();
    fetchBody(url, std::move(screen),
              [this, failuresBefore, handler = std::move(handler)](const std::optional<QByteArray> &body) {
                  const QJsonDocument reply = decodedJSONReply(body);
                  // An error status was told already, and is the better reason.
                  if (body && reply.isNull() && failureCount() == failuresBefore)
                      noteUnusableAnswer();
                  handler(reply);
              });
}

void WebServiceClient::fetchText(const QString &url, Hold screen, TextHandler handler) {
    const quint64 failuresBefore = failureCount();
    fetchBody(url, std::move(screen),
              [this, failuresBefore, handler = std::move(handler)](const std::optional<QByteArray> &body) {
                  const std::optional<QString> text = decodedTextReply(body);
                  // Tests whether there is a text at all, so a decoded but empty one is not a
                  // failure.
                  if (body && !text && failureCount() == failuresBefore)
                      noteUnusableAnswer();
                  handler(text);
              });
}

std::optional<RequestFailure> WebServiceClient::lastFailure() const {
    return d->connections.lastFailure();
}

quint64 WebServiceClient::failureCount() const {
    const std::optional<RequestFailure> &last = d->connections.lastFailure();
    // 0 stands for no failure yet, so callers can compare counts without a special case.
    return last ? last->number : 0;
}

void WebServiceClient::noteUnusableAnswer() {
    d->connections.recordFailure(RequestFailure::Cause::AnswerNotUnderstood);
}

bool WebServiceClient::isNetworkConnectionNotReachable() {
    const ReachabilityProbe &probe = reachabilityProbe();
    // An empty function tests false, which is how clearing the probe brings the platform's answer
    // back.
    const bool reachable = probe ? probe() : platformReportsInternetReachable();
    return !reachable;
}

void WebServiceClient::setReachabilityProbe(ReachabilityProbe probe) {
    reachabilityProbe() = std::move(probe);
}
