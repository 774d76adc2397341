#include "DemoOptions.h"

#include <QCommandLineParser>
#include <QUrl>

namespace {
const QString usualBasePath = QStringLiteral("/GrilloraAPI/RestServiceImpl.svc/");

ParsedDemoOptions wrong(const QString &message) {
    ParsedDemoOptions parsed;
    parsed.message = message;
    return parsed;
}

std::optional<QString> serviceBaseURLFrom(const QString &text) {
    QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QStringLiteral("https") || url.host().isEmpty() || url.hasQuery() ||
        url.hasFragment() || !url.userInfo().isEmpty())
        return std::nullopt;
    QString path = url.path(QUrl::FullyEncoded);
    if (path.isEmpty() || path == QStringLiteral("/"))
        path = usualBasePath;
    else if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    url.setPath(path, QUrl::StrictMode);
    return QString::fromLatin1(url.toEncoded());
}
} // namespace

ParsedDemoOptions parseDemoOptions(const QStringList &arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Runs Grillora Setup against the stand-in account service in this process, seeded with "
        "one demo account whose password is made for this run and printed at start."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption serviceURLOption(
        QStringLiteral("service-url"),
        QStringLiteral("Use the account service at <url> (https) instead of the stand-in: its base URL, or "
                       "only https://host:port for the usual base path."),
        QStringLiteral("url"));
    const QCommandLineOption serviceCAOption(
        QStringLiteral("service-ca"),
        QStringLiteral("Trust the certificate in <file> (PEM or DER) for --service-url, besides the "
                       "system's CA store."),
        QStringLiteral("file"));
    const QCommandLineOption deviceOption(
        QStringLiteral("device"),
        QStringLiteral("Use the serial device at <path> (a real hub, or any pseudo-terminal) as the hub "
                       "instead of the simulated hub."),
        QStringLiteral("path"));
    parser.addOption(serviceURLOption);
    parser.addOption(serviceCAOption);
    parser.addOption(deviceOption);

    if (!parser.parse(arguments))
        return wrong(parser.errorText());
    if (parser.isSet(helpOption) || parser.isSet(QStringLiteral("help-all"))) {
        ParsedDemoOptions parsed;
        parsed.helpRequested = true;
        parsed.message = parser.helpText();
        return parsed;
    }
    if (!parser.positionalArguments().isEmpty())
        return wrong(QStringLiteral("Unexpected argument: ") + parser.positionalArguments().constFirst());

    DemoOptions options;
    if (parser.isSet(serviceURLOption)) {
        const std::optional<QString> baseURL = serviceBaseURLFrom(parser.value(serviceURLOption));
        if (!baseURL)
            return wrong(
                QStringLiteral("--service-url needs an https URL with a host, without user, query or "
                               "fragment."));
        options.serviceBaseURL = *baseURL;
    }
    if (parser.isSet(serviceCAOption)) {
        if (options.serviceBaseURL.isEmpty())
            return wrong(QStringLiteral("--service-ca goes with --service-url; the stand-in's certificate is "
                                        "trusted without it."));
        options.serviceCAFile = parser.value(serviceCAOption);
    }
    if (parser.isSet(deviceOption)) {
        options.devicePath = parser.value(deviceOption);
        if (options.devicePath.isEmpty())
            return wrong(QStringLiteral("--device needs the path of a serial device."));
    }
    ParsedDemoOptions parsed;
    parsed.options = options;
    return parsed;
}
