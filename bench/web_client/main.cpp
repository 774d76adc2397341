// Web client benchmark: sequential fetchJSON requests to the stand-in account service on loopback, against
// a plain QNetworkAccessManager loop and against curl fetching the same URLs in one run (one connection when
// the service keeps it). The service is a process of its own, so that no client shares its loop with it.
// Prints each client's time per request and the ratio of fetchJSON to the faster baseline, and how many TCP
// connections each client opened (the Qt clients for a short run through a counting relay, curl by its own
// count).

#include "BenchStatistics.h"
#include "ConnectionCounter.h"
#include "WebServiceClient.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTextStream>
#include <functional>
#include <optional>

namespace {
// This many requests go to each client in every round, not split over the rounds: by default each
// client makes 3 x 1000 = 3000 timed requests.
constexpr int defaultRequests = 1000;
constexpr int rounds = 3;
constexpr int reuseCheckRequests = 20;
constexpr double goal = 1.5;

QTextStream out(stdout);

double nowMilliseconds() {
    return double(BenchStatistics::monotonicNanoseconds()) / 1e6;
}

// What the service prints about itself once it is up: the base URL, with its port and a closing
// slash, and the path of the certificate that the clients are told to accept.
struct Service {
    QString baseURL;
    QString certificatePath;
};

// Starts the service in the caller's process object, which must live as long as the service is
// needed, since destroying a QProcess kills its program. Blocks until both values have been
// printed; the result is empty if the program does not start or stops printing before that.
std::optional<Service> startService(QProcess &process) {
    process.start(QStringLiteral(GRILLORA_BENCH_STANDIN_SERVICE), {});
    if (!process.waitForStarted())
        return std::nullopt;
    Service service;
    static const QRegularExpression url(QStringLiteral("(https://127\\.0\\.0\\.1:[0-9]+/\\S*/)"));
    static const QRegularExpression certificate(QStringLiteral("Certificate: (\\S+)"));
    QByteArray printed;
    // Output comes in pieces of any size, so all the text so far is kept and searched again after
    // each piece.
    while (service.baseURL.isEmpty() || service.certificatePath.isEmpty()) {
        // The 30 seconds limit each wait for more output, not the start as a whole.
        if (!process.waitForReadyRead(30000))
            return std::nullopt;
        printed += process.readAllStandardOutput();
        const QString text = QString::fromUtf8(printed);
        service.baseURL = url.match(text).captured(1);
        service.certificatePath = certificate.match(text).captured(1);
    }
    return service;
}

// A login that matches no account: the service answers with a small JSON object.
QStringList requestURLs(WebServiceClient &client, const QString &baseURL, int count) {
    client.setServiceBaseURL(baseURL);
    QStringList urls;
    for (int index = 0; index < count; ++index)
        urls.append(client.serviceURL(WebServiceClient::validateLoginEndpoint,
                                      {QStringLiteral("bench%1").arg(index), QStringLiteral("x")}));
    return urls;
}

// Runs the URLs one after the other: fetch(url, done) must call done(ok) once the reply is whole.
using Fetch = std::function<void(const QString &url, std::function<void(bool ok)> done)>;

// Each reply's callback starts the next request, so there is never more than one under way. The
// locals captured by reference stay valid because loop.exec() returns only after the last
// callback. The list must hold at least one URL, as the first is fetched without a check. One
// failed request ends the run and drops all its latencies.
std::optional<std::vector<double>> sequentially(const QStringList &urls, const Fetch &fetch) {
    std::vector<double> latencies;
    QEventLoop loop;
    bool failed = false;
    int next = 0;
    double startedAt = 0;
    std::function<void()> fetchNext = [&] {
        startedAt = nowMilliseconds();
        fetch(urls.at(next), [&](bool ok) {
            latencies.push_back(nowMilliseconds() - startedAt);
            failed = failed || !ok;
            // The counter moves on only after a success: with three URLs it becomes 1, 2 and then
            // 3, which equals the size and ends the loop.
            if (failed || ++next == urls.size()) {
                loop.quit();
                return;
            }
            fetchNext();
        });
    };
    // Queued, so that the first fetch runs inside exec(). A quit() that came before exec() would
    // be lost, and the loop would then wait for ever.
    QMetaObject::invokeMethod(&loop, fetchNext, Qt::QueuedConnection);
    loop.exec();
    if (failed)
        return std::nullopt;
    return latencies;
}

// The returned function holds a reference to the client, which must outlive it.
Fetch viaFetchJSON(WebServiceClient &client) {
    return [&client](const QString &url, const std::function<void(bool)> &done) {
        static const HoldCount screen;
        // Only a JSON object counts as success; an empty document or an array ends the run as a
        // failure.
        client.fetchJSON(url, screen.take(), [done](const QJsonDocument &reply) { done(reply.isObject()); });
    };
}

// Holds the manager by reference but its own copy of the TLS settings, which are put on every
// request because the manager itself is not configured with the certificate. The body is read but
// not parsed, whereas fetchJSON hands over a parsed document, so the comparison includes that
// parsing.
Fetch viaPlainManager(QNetworkAccessManager &manager, const QSslConfiguration &tls) {
    return [&manager, tls](const QString &url, const std::function<void(bool)> &done) {
        QNetworkRequest request(QUrl::fromEncoded(url.toUtf8(), QUrl::StrictMode));
        request.setSslConfiguration(tls);
        QNetworkReply *reply = manager.get(request);
        QObject::connect(reply, &QNetworkReply::finished, reply, [reply, done] {
            // The manager leaves finished replies to the caller. Deletion is deferred because the
            // reply is still emitting its signal here, and its body is read on the next line.
            reply->deleteLater();
            const bool ok = reply->error() == QNetworkReply::NoError && !reply->readAll().isEmpty();
            done(ok);
        });
    };
}

// Times are in milliseconds. The wall time includes starting the process; the latencies, one per
// URL, are curl's own transfer times and do not.
struct CurlRun {
    double wallMs = 0;
    std::vector<double> latencies;
    int connections = 0;
};

// One curl process for all the URLs, so that it can keep one connection for all of them.
std::optional<CurlRun> viaCurl(const QStringList &urls, const QString &certificatePath,
                               const QTemporaryDir &folder) {
    QFile config(folder.filePath(QStringLiteral("urls.curlrc")));
    if (!config.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return std::nullopt;
    // Each URL needs its own output entry: a body without one would go to standard output and mix
    // with the figures parsed below.
    for (const QString &url : urls)
        config.write("url = \"" + url.toUtf8() + "\"\noutput = \"/dev/null\"\n");
    // Closing writes out what QFile still buffers, before curl reads the file.
    config.close();

    QProcess curl;
    const double startedAt = nowMilliseconds();
    // The write-out text is printed once per transfer: "1 0.00421" means one new connection and
    // 4.21 ms, and "0 0.00190" a transfer over a connection already open.
    curl.start(QStringLiteral("curl"),
               {QStringLiteral("--silent"), QStringLiteral("--http1.1"), QStringLiteral("--cacert"),
                certificatePath, QStringLiteral("--write-out"),
                QStringLiteral("%{num_connects} %{time_total}\\n"), QStringLiteral("--config"),
                config.fileName()});
    // This also covers a curl that could not be started, for which the wait returns false.
    if (!curl.waitForFinished(300000) || curl.exitCode() != 0)
        return std::nullopt;
    CurlRun run;
    run.wallMs = nowMilliseconds() - startedAt;
    for (const QByteArray &line : curl.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        // Skips the empty piece after the last newline.
        if (fields.size() != 2)
            continue;
        run.connections += fields[0].toInt();
        run.latencies.push_back(fields[1].toDouble() * 1000.0);
    }
    // A missing line would make the sum too small for the number of requests it is later divided
    // by.
    if (run.latencies.size() != std::size_t(urls.size()))
        return std::nullopt;
    return run;
}

double sum(const std::vector<double> &values) {
    double total = 0;
    for (double value : values)
        total += value;
    return total;
}
} // namespace

// Returning early on a failure also ends the service, because the destructor of its QProcess kills
// it.
int main(int argc, char *argv[]) {
    QCoreApplication application(argc, argv);
    const int requests = argc > 1 ? QByteArray(argv[1]).toInt() : defaultRequests;

    QProcess serviceProcess;
    const std::optional<Service> service = startService(serviceProcess);
    if (!service) {
        out << "web client: the stand-in service did not start\n";
        return 1;
    }
    QFile certificateFile(service->certificatePath);
    if (!certificateFile.open(QIODevice::ReadOnly))
        return 1;
    const QSslCertificate certificate(certificateFile.readAll(), QSsl::Pem);
    QTemporaryDir folder;

    WebServiceClient client;
    client.addTrustedCertificate(certificate);
    QNetworkAccessManager manager;
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setCaCertificates(QSslConfiguration::systemCaCertificates() << certificate);
    const QStringList urls = requestURLs(client, service->baseURL, requests);

    // One request each first: the first loads the CA store and the TLS library, which is not measured here.
    if (!sequentially(urls.mid(0, 1), viaFetchJSON(client)) ||
        !sequentially(urls.mid(0, 1), viaPlainManager(manager, tls)) ||
        !viaCurl(urls.mid(0, 1), service->certificatePath, folder)) {
        out << "web client: a warm-up request failed\n";
        return 1;
    }

    // Latencies are pooled over all rounds, while the totals hold one value per round, from which
    // the medians for the ratio are taken.
    std::vector<double> clientLatencies, managerLatencies, curlLatencies;
    std::vector<double> clientTotals, managerTotals, curlTotals, curlWalls;
    int curlConnections = 0;
    for (int round = 0; round < rounds; ++round) {
        for (int turn = 0; turn < 3; ++turn) {
            // 0 is fetchJSON, 1 the plain manager and 2 curl. The order is 0 1 2, then 1 2 0, then
            // 2 0 1, so in three rounds each client runs once in each place and a drift in the
            // machine's speed does not favour one.
            const int which = (round + turn) % 3;
            if (which == 2) {
                const std::optional<CurlRun> run = viaCurl(urls, service->certificatePath, folder);
                if (!run) {
                    out << "web client: curl failed\n";
                    return 1;
                }
                // The sum of the transfers stands for curl's total, so that process start does not
                // count against it. The Qt clients' totals are elapsed time, including the little
                // spent between requests.
                curlTotals.push_back(sum(run->latencies));
                curlWalls.push_back(run->wallMs);
                // Overwritten each round, not added up: the printed count belongs to one run over
                // all the URLs.
                curlConnections = run->connections;
                curlLatencies.insert(curlLatencies.end(), run->latencies.begin(), run->latencies.end());
                continue;
            }
            const double startedAt = nowMilliseconds();
            const std::optional<std::vector<double>> latencies =
                sequentially(urls, which == 0 ? viaFetchJSON(client) : viaPlainManager(manager, tls));
            const double total = nowMilliseconds() - startedAt;
            if (!latencies) {
                out << "web client: a request failed\n";
                return 1;
            }
            (which == 0 ? clientTotals : managerTotals).push_back(total);
            auto &all = which == 0 ? clientLatencies : managerLatencies;
            all.insert(all.end(), latencies->begin(), latencies->end());
        }
    }

    // Connection reuse, seen by a relay in front of the service that counts the connections made.
    ConnectionCounter relay(QUrl(service->baseURL).port());
    if (!relay.listen()) {
        out << "web client: the counting relay did not start\n";
        return 1;
    }
    QString relayedBase = service->baseURL;
    // The colon and slash keep the port from matching part of a longer number. Only the port
    // changes, so the certificate is still checked against the same host.
    relayedBase.replace(QStringLiteral(":%1/").arg(QUrl(service->baseURL).port()),
                        QStringLiteral(":%1/").arg(relay.port()));
    // A client of its own, because requestURLs changes the base URL of the client it is given.
    WebServiceClient countedClient;
    countedClient.addTrustedCertificate(certificate);
    QNetworkAccessManager countedManager;
    const QStringList relayedURLs = requestURLs(countedClient, relayedBase, reuseCheckRequests);
    const bool clientCounted = sequentially(relayedURLs, viaFetchJSON(countedClient)).has_value();
    // Taken before the next client runs: the call starts a new count, so these connections are not
    // added to the manager's.
    const int clientConnections = relay.takeConnectionCount();
    const bool managerCounted = sequentially(relayedURLs, viaPlainManager(countedManager, tls)).has_value();
    const int managerConnections = relay.takeConnectionCount();

    using namespace BenchStatistics;
    // Turns each round's total into a mean per request: 2500 ms for 1000 requests gives 2.5 ms.
    const auto perRequest = [requests](const std::vector<double> &totals) {
        std::vector<double> each;
        each.reserve(totals.size());
        for (double total : totals)
            each.push_back(total / requests);
        return each;
    };
    const double clientMs = median(perRequest(clientTotals));
    const double managerMs = median(perRequest(managerTotals));
    const double curlMs = median(perRequest(curlTotals));
    // Names the baseline that std::min picks for the ratio below; on a tie it is the manager.
    const bool managerFaster = managerMs <= curlMs;
    out << "web client (" << requests << " sequential GETs per client and round, " << rounds
        << " rounds, stand-in service on loopback)\n"
        << "  fetchJSON:             per request " << summary(clientLatencies, QStringLiteral("ms"), 3)
        << "; whole run per request " << summary(perRequest(clientTotals), QStringLiteral("ms"), 3) << '\n'
        << "  QNetworkAccessManager: per request " << summary(managerLatencies, QStringLiteral("ms"), 3)
        << "; whole run per request " << summary(perRequest(managerTotals), QStringLiteral("ms"), 3) << '\n'
        << "  curl, one process:     per request " << summary(curlLatencies, QStringLiteral("ms"), 3)
        << "; sum of transfers per request " << summary(perRequest(curlTotals), QStringLiteral("ms"), 3)
        << " (wall time with process start " << QString::number(median(curlWalls), 'f', 1) << " ms)\n"
        << "  "
        << ratioLine(QStringLiteral("fetchJSON against the faster baseline (") +
                         (managerFaster ? QStringLiteral("QNetworkAccessManager") : QStringLiteral("curl")) +
                         QLatin1Char(')'),
                     clientMs, std::min(managerMs, curlMs), goal)
        << '\n'
        << "  against QNetworkAccessManager " << QString::number(clientMs / managerMs, 'f', 3)
        << ", against curl " << QString::number(clientMs / curlMs, 'f', 3) << '\n'
        << "  TCP connections for " << reuseCheckRequests << " requests: fetchJSON "
        << (clientCounted ? QString::number(clientConnections) : QStringLiteral("failed"))
        << ", QNetworkAccessManager "
        << (managerCounted ? QString::number(managerConnections) : QStringLiteral("failed"))
        << "; curl, as it reports: " << curlConnections << " for " << requests << " ("
        << (clientConnections <= 1 ? QStringLiteral("fetchJSON reuses its connection")
                                   : QStringLiteral("fetchJSON does not reuse connections"))
        << ")\n";
    // Shows the results before the wait for the service to end, which may take up to 30 seconds.
    out.flush();

    serviceProcess.terminate();
    serviceProcess.waitForFinished();
    return 0;
}
