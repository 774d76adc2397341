// The first request of a fresh process to the account service, in the demo's configuration: the
// stand-in service in the same process, its certificate added to the shared client's trust with
// addTrustedCertificate, as the demo and its --service-ca option do. The system's CA certificates are
// then read in small steps once the login window is on screen (readTrustAhead, as the application
// calls it); the user takes a moment to type before the first request. Measured: how long that request
// takes to be answered, and how late a 10 ms timer fires (the main loop's worst stall) while the
// certificates are read and around the request. The baseline is the same GET, after the same moment,
// made with a plain QNetworkAccessManager that trusts only the stand-in's certificate.
//
// The first request of a process pays for loading the TLS backend, so every case runs in a fresh
// process, rounds interleaved. Also shown: a request made at once, before the certificates are read,
// and the cost on the calling thread of the two ways of reading the system's CA store in one go.
//
//   bench_first_fetch [--rounds N]

#include "BenchStatistics.h"
#include "MainThreadStallWatch.h"
#include "RoundsOption.h"
#include "StandinAccountService.h"
#include "WebServiceClient.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <map>
#include <openssl/x509.h>
#include <vector>

namespace {
constexpr int laterRequests = 20;
// From the login window on screen to the first request: a quick typist's account ID and password.
constexpr int typingMs = 1000;
constexpr double firstRequestGoal = 1.5;
constexpr double readingStallGoalMs = 10;
constexpr double requestStallGoalMs = 50;

struct Measurement {
    double callMs = 0;         // until the fetch call returned
    double answeredMs = 0;     // until the first request's handler ran
    double firstWorstMs = 0;   // worst timer lateness, first request
    double laterWorstMs = 0;   // worst timer lateness over the later requests
    double readingWorstMs = 0; // worst timer lateness while the user types (the CA list being read)
};

QString loginURL(const StandinAccountService &service) {
    return service.baseURL() + QStringLiteral("validateLogin/demo/not-the-password");
}

// Runs one request through fetch (which must return at once and call done later) and measures it.
template <typename Fetch>
void measureRequest(Fetch fetch, double *callMs, double *worstMs, double *answeredMs = nullptr) {
    MainThreadStallWatch watch;
    QEventLoop finished;
    watch.start();
    QElapsedTimer call;
    call.start();
    fetch([&finished] { finished.quit(); });
    if (callMs)
        *callMs = double(call.nsecsElapsed()) / 1e6;
    finished.exec();
    if (answeredMs)
        *answeredMs = double(call.nsecsElapsed()) / 1e6;
    *worstMs = std::max(*worstMs, watch.stop());
}

template <typename Fetch> Measurement measure(Fetch fetch) {
    Measurement measurement;
    measureRequest(fetch, &measurement.callMs, &measurement.firstWorstMs, &measurement.answeredMs);
    for (int request = 0; request < laterRequests; ++request)
        measureRequest(fetch, nullptr, &measurement.laterWorstMs);
    return measurement;
}

// The event loop runs for the typing time, watched; returns the worst timer lateness meanwhile.
double whileTheUserTypes() {
    MainThreadStallWatch watch;
    QEventLoop typing;
    QTimer::singleShot(typingMs, &typing, &QEventLoop::quit);
    watch.start();
    typing.exec();
    return watch.stop();
}

Measurement measureClient(const StandinAccountService &service, bool readAhead) {
    WebServiceClient &client = WebServiceClient::shared();
    client.setServiceBaseURL(service.baseURL());
    client.addTrustedCertificate(service.certificate());
    const QString url = loginURL(service);
    const HoldCount screen;
    const auto fetch = [&](auto done) {
        client.fetchJSON(url, screen.take(), [done](const QJsonDocument &) { done(); });
    };
    if (!readAhead)
        return measure(fetch);

    // The login window is on screen: the application starts the reading now.
    WebServiceClient::readTrustAhead();
    const double readingWorstMs = whileTheUserTypes();
    Measurement measurement = measure(fetch);
    measurement.readingWorstMs = readingWorstMs;
    return measurement;
}

Measurement measurePlainManager(const StandinAccountService &service) {
    QNetworkAccessManager manager;
    QNetworkRequest request(QUrl(loginURL(service)));
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setCaCertificates({service.certificate()});
    request.setSslConfiguration(tls);
    const double readingWorstMs = whileTheUserTypes();
    Measurement measurement = measure([&](auto done) {
        QNetworkReply *reply = manager.get(request);
        QObject::connect(reply, &QNetworkReply::finished, reply, [reply, done] {
            reply->deleteLater();
            done();
        });
    });
    measurement.readingWorstMs = readingWorstMs;
    return measurement;
}

QString systemBundlePath() {
    const QByteArray fromEnvironment = qgetenv(X509_get_default_cert_file_env());
    return QString::fromLocal8Bit(fromEnvironment.isEmpty() ? QByteArray(X509_get_default_cert_file())
                                                            : fromEnvironment);
}

int runOneCase(const QString &name) {
    if (name == QStringLiteral("sources")) {
        QElapsedTimer timer;
        timer.start();
        const qsizetype system = QSslConfiguration::systemCaCertificates().size();
        const double systemMs = double(timer.nsecsElapsed()) / 1e6;
        timer.restart();
        const qsizetype bundle = QSslCertificate::fromPath(systemBundlePath(), QSsl::Pem).size();
        const double bundleMs = double(timer.nsecsElapsed()) / 1e6;
        std::printf("system=%.2f systemCount=%lld bundle=%.2f bundleCount=%lld\n", systemMs,
                    static_cast<long long>(system), bundleMs, static_cast<long long>(bundle));
        return 0;
    }
    StandinAccountService service;
    if (!service.start())
        return 2;
    const Measurement m = name == QStringLiteral("plain")    ? measurePlainManager(service)
                          : name == QStringLiteral("client") ? measureClient(service, true)
                                                             : measureClient(service, false);
    std::printf("call=%.3f answered=%.3f first=%.3f later=%.3f reading=%.3f\n", m.callMs, m.answeredMs,
                m.firstWorstMs, m.laterWorstMs, m.readingWorstMs);
    return 0;
}

std::map<QString, double> runInFreshProcess(const QString &name) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--case"), name});
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        return {};
    std::map<QString, double> values;
    const QString output = QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed();
    for (const QString &pair : output.split(u' ')) {
        const qsizetype equals = pair.indexOf(u'=');
        if (equals > 0)
            values[pair.left(equals)] = pair.mid(equals + 1).toDouble();
    }
    return values;
}

using Sample = std::vector<double>;

QString summary(const Sample &values) {
    if (values.empty())
        return QStringLiteral("(failed)");
    return BenchStatistics::summary(values, QStringLiteral("ms"), 2);
}
} // namespace

int main(int argc, char **argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const qsizetype caseArgument = arguments.indexOf(QStringLiteral("--case"));
    if (caseArgument > 0 && caseArgument + 1 < arguments.size())
        return runOneCase(arguments.at(caseArgument + 1));

    const int rounds = roundsOption(arguments, 5);

    QTextStream out(stdout);
    struct Case {
        QString name;
        QString title;
        std::map<QString, Sample> values;
    };
    std::vector<Case> cases{
        {QStringLiteral("client"),
         QStringLiteral("WebServiceClient, certificate added, CA list read ahead"),
         {}},
        {QStringLiteral("plain"), QStringLiteral("plain QNetworkAccessManager (baseline)"), {}},
        {QStringLiteral("client-at-once"),
         QStringLiteral("WebServiceClient, certificate added, request at once (waits for the CA list)"),
         {}},
    };
    // Rounds interleaved, each case in a fresh process, so that the machine's drifts fall on all of them.
    for (int round = 0; round < rounds; ++round) {
        for (Case &each : cases) {
            for (const auto &[key, value] : runInFreshProcess(each.name))
                each.values[key].push_back(value);
        }
    }
    out << "First request to the stand-in service after " << typingMs << " ms at the login window, " << rounds
        << " fresh processes each, interleaved (ms)\n";
    for (Case &each : cases) {
        out << "  " << each.title << '\n'
            << "    worst timer lateness while the user types "
            << summary(each.values[QStringLiteral("reading")]) << '\n'
            << "    fetch call returns after                  "
            << summary(each.values[QStringLiteral("call")]) << '\n'
            << "    first request answered after              "
            << summary(each.values[QStringLiteral("answered")]) << '\n'
            << "    worst timer lateness, first request       "
            << summary(each.values[QStringLiteral("first")]) << '\n'
            << "    worst timer lateness, " << laterRequests << " later requests   "
            << summary(each.values[QStringLiteral("later")]) << '\n';
    }
    using BenchStatistics::median;
    const Sample &readingStalls = cases[0].values[QStringLiteral("reading")];
    const double worstReadingStall =
        readingStalls.empty() ? 0 : *std::max_element(readingStalls.begin(), readingStalls.end());
    const double worstRequestStall =
        BenchStatistics::percentile(cases[0].values[QStringLiteral("first")], 1.0);
    out << "  "
        << BenchStatistics::ratioLine(QStringLiteral("first request answered, client against plain"),
                                      median(cases[0].values[QStringLiteral("answered")]),
                                      median(cases[1].values[QStringLiteral("answered")]), firstRequestGoal)
        << '\n'
        << "  worst stall while the CA list is read: " << QString::number(worstReadingStall, 'f', 2)
        << " ms in any round (goal at most " << readingStallGoalMs
        << " ms: " << (worstReadingStall <= readingStallGoalMs ? "met" : "missed") << ")\n"
        << "  worst stall around the first request: " << QString::number(worstRequestStall, 'f', 2)
        << " ms in any round (goal at most " << requestStallGoalMs
        << " ms: " << (worstRequestStall <= requestStallGoalMs ? "met" : "missed") << ")\n";

    Sample system, bundle;
    qsizetype systemCount = 0, bundleCount = 0;
    for (int round = 0; round < rounds; ++round) {
        std::map<QString, double> values = runInFreshProcess(QStringLiteral("sources"));
        if (values.empty())
            continue;
        system.push_back(values[QStringLiteral("system")]);
        bundle.push_back(values[QStringLiteral("bundle")]);
        systemCount = qsizetype(values[QStringLiteral("systemCount")]);
        bundleCount = qsizetype(values[QStringLiteral("bundleCount")]);
    }
    out << "Reading the system's CA store on the calling thread, first time in a process (ms)\n"
        << "    QSslConfiguration::systemCaCertificates  " << summary(system) << "  (" << systemCount
        << " certificates)\n"
        << "    the bundle file " << systemBundlePath() << "  " << summary(bundle) << "  (" << bundleCount
        << " certificates)\n";
    return 0;
}
