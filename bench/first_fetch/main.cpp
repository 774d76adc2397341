// How long the main thread's event loop stalls around the first request to the account service, in the
// demo's configuration: the stand-in service in the same process, its certificate added to the client's
// trust with addTrustedCertificate, as the demo and its --service-ca option do. Measured as the worst
// lateness of a 10 ms timer from the fetch call until its handler has run, against the same GET made
// with a plain QNetworkAccessManager that trusts only the stand-in's certificate.
//
// The first request of a process pays for loading the TLS backend and the CA store, so every case runs
// in a fresh process, several times. Also shown: the cost on the calling thread of the two ways of
// reading the system's CA store.
//
//   bench_first_fetch [--rounds N]

#include "MainThreadStallWatch.h"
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
#include <algorithm>
#include <cstdio>
#include <map>
#include <openssl/x509.h>

namespace {
constexpr int laterRequests = 20;

struct Measurement {
    double callMs = 0;       // until the fetch call returned
    double answeredMs = 0;   // until the first request's handler ran
    double firstWorstMs = 0; // worst timer lateness, first request
    double laterWorstMs = 0; // worst timer lateness over the later requests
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

Measurement measureClient(const StandinAccountService &service) {
    WebServiceClient client;
    client.setServiceBaseURL(service.baseURL());
    client.addTrustedCertificate(service.certificate());
    const QString url = loginURL(service);
    auto screen = std::make_shared<QObject>();
    return measure(
        [&](auto done) { client.fetchJSON(url, screen, [done](const QJsonDocument &) { done(); }); });
}

Measurement measurePlainManager(const StandinAccountService &service) {
    QNetworkAccessManager manager;
    QNetworkRequest request(QUrl(loginURL(service)));
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setCaCertificates({service.certificate()});
    request.setSslConfiguration(tls);
    return measure([&](auto done) {
        QNetworkReply *reply = manager.get(request);
        QObject::connect(reply, &QNetworkReply::finished, reply, [reply, done] {
            reply->deleteLater();
            done();
        });
    });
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
    const Measurement m =
        name == QStringLiteral("client") ? measureClient(service) : measurePlainManager(service);
    std::printf("call=%.3f answered=%.3f first=%.3f later=%.3f\n", m.callMs, m.answeredMs, m.firstWorstMs,
                m.laterWorstMs);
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

QString summary(QList<double> values) {
    if (values.isEmpty())
        return QStringLiteral("(failed)");
    std::sort(values.begin(), values.end());
    return QStringLiteral("median %1  worst %2")
        .arg(values.at(values.size() / 2), 8, 'f', 2)
        .arg(values.last(), 8, 'f', 2);
}
} // namespace

int main(int argc, char **argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const qsizetype caseArgument = arguments.indexOf(QStringLiteral("--case"));
    if (caseArgument > 0 && caseArgument + 1 < arguments.size())
        return runOneCase(arguments.at(caseArgument + 1));

    int rounds = 5;
    const qsizetype roundsArgument = arguments.indexOf(QStringLiteral("--rounds"));
    if (roundsArgument > 0 && roundsArgument + 1 < arguments.size())
        rounds = std::max(1, arguments.at(roundsArgument + 1).toInt());

    QTextStream out(stdout);
    const QList<std::pair<QString, QString>> cases{
        {QStringLiteral("client"), QStringLiteral("WebServiceClient, certificate added")},
        {QStringLiteral("plain"), QStringLiteral("plain QNetworkAccessManager")},
    };
    out << "First request to the stand-in service, " << rounds << " fresh processes each (ms)\n";
    for (const auto &[name, title] : cases) {
        QList<double> call, answered, first, later;
        for (int round = 0; round < rounds; ++round) {
            std::map<QString, double> values = runInFreshProcess(name);
            if (values.empty())
                continue;
            call.append(values[QStringLiteral("call")]);
            answered.append(values[QStringLiteral("answered")]);
            first.append(values[QStringLiteral("first")]);
            later.append(values[QStringLiteral("later")]);
        }
        out << "  " << title << '\n'
            << "    fetch call returns after                 " << summary(call) << '\n'
            << "    first request answered after             " << summary(answered) << '\n'
            << "    worst timer lateness, first request      " << summary(first) << '\n'
            << "    worst timer lateness, " << laterRequests << " later requests  " << summary(later) << '\n';
    }

    QList<double> system, bundle;
    qsizetype systemCount = 0, bundleCount = 0;
    for (int round = 0; round < rounds; ++round) {
        std::map<QString, double> values = runInFreshProcess(QStringLiteral("sources"));
        if (values.empty())
            continue;
        system.append(values[QStringLiteral("system")]);
        bundle.append(values[QStringLiteral("bundle")]);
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
