/*
 * Turns the command line into options to run with, or into a message for help, version or a
 * mistake. It prints nothing and does not exit; the caller acts on the result. Parse errors come
 * first, then help, stray arguments and version, and only then are the option values checked.
 */
#include "DemoOptions.h"

#include "BuildSettings.h"

#include <QCommandLineParser>
#include <QUrl>

namespace {
const QString usualBasePath = QStringLiteral("/GrilloraAPI/RestServiceImpl.svc/");

// The usage text follows the message after a blank line, and options stays unset.
ParsedDemoOptions wrong(const QString &message, const QString &usage) {
    ParsedDemoOptions parsed;
    parsed.message = message + QStringLiteral("\n\n") + usage;
    return parsed;
}

// Gives the base URL in encoded form, always with a path that ends in a slash, or nothing when the
// URL is refused. An empty path or "/" becomes usualBasePath, "/api" becomes "/api/", and "/api/"
// stays as it is. Even a bare "?" at the end counts as a query.
std::optional<QString> serviceBaseURLFrom(const QString &text) {
    QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QStringLiteral("https") || url.host().isEmpty() || url.hasQuery() ||
        url.hasFragment() || !url.userInfo().isEmpty())
        return std::nullopt;
    // Read encoded and set back in strict mode, so an escape such as "%2F" is not turned into a
    // real slash on the way.
    QString path = url.path(QUrl::FullyEncoded);
    if (path.isEmpty() || path == QStringLiteral("/"))
        path = usualBasePath;
    else if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    url.setPath(path, QUrl::StrictMode);
    return QString::fromLatin1(url.toEncoded());
}
// QCommandLineParser's own help text names the program from the application object, which does not exist
// yet when the options are read.
QString usageOf(const QCommandLineParser &parser) {
    // Everything up to the first line end is the parser's own usage line; it is replaced and the
    // rest kept.
    QString text = parser.helpText();
    const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'));
    return QStringLiteral("Usage: grillora-demo [options]") + text.mid(lineEnd);
}
} // namespace

ParsedDemoOptions parseDemoOptions(const QStringList &arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Runs Grillora Setup against the stand-in account service in this process, seeded with "
        "one demo account whose password is made for this run and printed at start."));
    const QCommandLineOption helpOption(QStringLiteral("help"), QStringLiteral("Show this help and exit."));
    const QCommandLineOption versionOption(QStringLiteral("version"),
                                           QStringLiteral("Show the version and exit."));
    parser.addOption(helpOption);
    parser.addOption(versionOption);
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
        QStringLiteral("List the serial device at <path> (a real hub, or any pseudo-terminal) instead of "
                       "the simulated hub; may be given more than once, each is listed in the order given."),
        QStringLiteral("path"));
    parser.addOption(serviceURLOption);
    parser.addOption(serviceCAOption);
    parser.addOption(deviceOption);

    // Taken only after all options are added, since the help text lists those the parser knows by
    // then.
    const QString usage = usageOf(parser);
    // Unlike process(), parse() returns false on an unknown option or a missing value instead of
    // ending the program. It takes the first argument as the program's name and skips it.
    if (!parser.parse(arguments))
        return wrong(parser.errorText(), usage);
    // Help wins over a stray argument, so "--help extra" shows the help, while "--version extra"
    // is reported as a mistake.
    if (parser.isSet(helpOption)) {
        ParsedDemoOptions parsed;
        parsed.helpRequested = true;
        parsed.message = usage;
        return parsed;
    }
    if (!parser.positionalArguments().isEmpty())
        return wrong(QStringLiteral("Unexpected argument: ") + parser.positionalArguments().constFirst(),
                     usage);
    if (parser.isSet(versionOption)) {
        ParsedDemoOptions parsed;
        parsed.versionRequested = true;
        parsed.message = QStringLiteral("grillora-demo ") + BuildSettings::version();
        return parsed;
    }

    DemoOptions options;
    if (parser.isSet(serviceURLOption)) {
        // When the option is repeated, value() gives the last one.
        const std::optional<QString> baseURL = serviceBaseURLFrom(parser.value(serviceURLOption));
        if (!baseURL)
            return wrong(
                QStringLiteral("--service-url needs an https URL with a host, without user, query or "
                               "fragment."),
                usage);
        options.serviceBaseURL = *baseURL;
    }
    if (parser.isSet(serviceCAOption)) {
        // The base URL is empty here only when --service-url was not given, as a refused one has
        // already returned. The certificate file is not opened here.
        if (options.serviceBaseURL.isEmpty())
            return wrong(QStringLiteral("--service-ca goes with --service-url; the stand-in's certificate is "
                                        "trusted without it."),
                         usage);
        options.serviceCAFile = parser.value(serviceCAOption);
    }
    // Order and repeats are kept: "--device a --device b" gives a, then b. Without the option the
    // list is empty, which DemoHub::start() takes as the simulated hub.
    options.devicePaths = parser.values(deviceOption);
    // A null string equals an empty one in Qt, so this also catches "--device=".
    if (options.devicePaths.contains(QString()))
        return wrong(QStringLiteral("--device needs the path of a serial device."), usage);
    ParsedDemoOptions parsed;
    parsed.options = options;
    return parsed;
}
