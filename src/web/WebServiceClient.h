#pragma once

#include "Hold.h"
#include "RequestFailure.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// Every request to the account web service: the URL form, an asynchronous GET, the decoding, and the
// network pre-check that screens run before a request the user asked for.
//
// All arguments travel as path segments; the client sends no header but "Host", keeps no cache or cookie,
// sends each request once (see ServiceConnections.h) and reads no answer head bigger than 64 KiB, no body
// bigger than 1 MiB and no more than 2 MiB for one answer in all. Handlers run on the main thread exactly
// once, from the event loop, never inside a socket's signal. The URL of a login carries the password, so the
// client never logs a URL or a network error text.
class WebServiceClient : public QObject {
    Q_OBJECT

public:
    // reply.isNull() when the request failed in any way.
    using JSONHandler = std::function<void(const QJsonDocument &reply)>;
    // std::nullopt when the request failed or the body is not UTF-8 text.
    using TextHandler = std::function<void(const std::optional<QString> &body)>;

    static inline const QString validateLoginEndpoint = QStringLiteral("validateLogin/");
    static inline const QString getAccountsEndpoint = QStringLiteral("getAccounts/");
    static inline const QString insertAccountEndpoint = QStringLiteral("insertAccount/");
    static inline const QString insertAccountGrillorasEndpoint = QStringLiteral("insertAccountGrilloras/");
    static inline const QString getLatestFirmwareEndpoint = QStringLiteral("GetLatestFirmware/");

    // The client the screens use.
    static WebServiceClient &shared();

    explicit WebServiceClient(QObject *parent = nullptr);
    ~WebServiceClient() override;

    // "https://" + the build's service host + "/GrilloraAPI/RestServiceImpl.svc/", unless replaced.
    QString serviceBaseURL() const;
    // Another service (the demo's stand-in, a test's); the base must end in "/".
    void setServiceBaseURL(const QString &baseURL);
    // Trusted in addition to the system's CA store, whose certificates are then needed as a list: they are
    // read without holding up the event loop, from readTrustAhead() or else at the first request. Requests
    // made before they are read wait for them.
    void addTrustedCertificate(const QSslCertificate &certificate);
    // Starts reading the system's CA certificates in the event loop's spare turns when the shared client
    // will need them, so that its first request does not wait; the application calls it once its first
    // window is on screen. Does nothing (and makes no client) otherwise.
    static void readTrustAhead();
    // How long a request may take in all, from the moment it is sent: 60 seconds unless changed; tests of a
    // silent service shorten it.
    void setRequestTimeout(std::chrono::milliseconds timeout);

    // serviceBaseURL + endpoint + the percent-encoded segments joined by "/", no "/" after the last.
    QString serviceURL(const QString &endpoint, const QStringList &segments) const;

    // Return at once. The hold on the screen that asked (a pane's, PaneEntry::hold) keeps it from being
    // deleted by its owner until the handler has run; a screen that has gone all the same (the program
    // ends) gets no answer: the handler is then dropped without being called.
    void fetchJSON(const QString &url, Hold screen, JSONHandler handler);
    void fetchText(const QString &url, Hold screen, TextHandler handler);

    // The last request that failed, why and when: set before that request's handler runs. A whole answer
    // that the client or the screen could not use counts too (noteUnusableAnswer).
    std::optional<RequestFailure> lastFailure() const;
    // How many requests have failed so far (the last failure's number): a screen that notes it before its
    // request can tell whether the failure is its own.
    quint64 failureCount() const;
    // A screen got an answer it could not use (not the answer its request asks for).
    void noteUnusableAnswer();

    // True when the general internet route is not reachable (see ReachabilityProbe).
    static bool isNetworkConnectionNotReachable();

    // Replaces the platform's reachability probe (tests); an empty function restores it.
    using ReachabilityProbe = std::function<bool()>; // returns true when reachable
    static void setReachabilityProbe(ReachabilityProbe probe);

private:
    // std::nullopt when the request failed before a whole reply arrived.
    using BodyHandler = std::function<void(const std::optional<QByteArray> &body)>;
    void fetchBody(const QString &url, Hold screen, BodyHandler handler);

    struct Private;
    std::unique_ptr<Private> d;
};
