// grillora-standin-hub: the simulated hub on a pseudo-terminal, for trying the application or a plain
// terminal program against it. Prints the device path (a link whose path the application recognises as
// the hub's adapter) and runs until interrupted.

#include "QuitOnSignal.h"
#include "SimulatedHub.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>

namespace {
// Bytes from 0x20 to 0x7E stay as they are and the rest become \x and two hexadecimal digits, so
// "OK" and a line feed show as OK\x0a. A backslash is not escaped: the text is for reading, not
// for turning back into bytes.
QString printable(const QByteArray &bytes) {
    QString text;
    for (const char byte : bytes) {
        // Plain char can be signed, and a byte such as 0xC3 would then be formatted as a negative
        // number.
        const auto value = static_cast<unsigned char>(byte);
        text += (value >= 0x20 && value < 0x7F) ? QString(QLatin1Char(byte))
                                                : QStringLiteral("\\x%1").arg(value, 2, 16, QLatin1Char('0'));
    }
    return text;
}

// Empty parts are skipped, so "3,,5" gives 3 and 5, and an option that was not given yields an
// empty list. A part that is not a number becomes 0, as toInt reports failure that way.
QList<int> pieceSizes(const QString &list) {
    QList<int> sizes;
    for (const QString &size : list.split(QLatin1Char(','), Qt::SkipEmptyParts))
        sizes.append(size.toInt());
    return sizes;
}
} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("grillora-standin-hub"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A simulated Grillora hub on a pseudo-terminal."));
    parser.addHelpOption();
    const QCommandLineOption linkOption(QStringLiteral("link"),
                                        QStringLiteral("Where to place the link to the device (default: a "
                                                       "temporary folder's dev/ttyUSB0)."),
                                        QStringLiteral("path"));
    const QCommandLineOption silentOption(QStringLiteral("silent"), QStringLiteral("Never answer."));
    const QCommandLineOption delayOption(QStringLiteral("delay"), QStringLiteral("Answer after this delay."),
                                         QStringLiteral("ms"));
    const QCommandLineOption piecesOption(QStringLiteral("pieces"),
                                          QStringLiteral("Split answers into pieces of these sizes."),
                                          QStringLiteral("n,n,..."));
    const QCommandLineOption gapOption(QStringLiteral("gap"), QStringLiteral("Time between pieces."),
                                       QStringLiteral("ms"));
    const QCommandLineOption shortOption(QStringLiteral("short"), QStringLiteral("Cut answers to n bytes."),
                                         QStringLiteral("n"));
    const QCommandLineOption notUtf8Option(
        QStringLiteral("not-utf8"), QStringLiteral("Start every answer with a byte that is not UTF-8."));
    const QCommandLineOption lineRateOption(
        QStringLiteral("line-rate"),
        QStringLiteral(
            "Take the bytes written at this many a second, as a real line does (960 at 9600 baud)."),
        QStringLiteral("bytes"));
    const QCommandLineOption verboseOption(
        QStringLiteral("verbose"), QStringLiteral("Show the bytes received and sent on standard error."));
    parser.addOptions({linkOption, silentOption, delayOption, piecesOption, gapOption, shortOption,
                       notUtf8Option, lineRateOption, verboseOption});
    // Ends the program here on --help or an option it does not know, before any device is made.
    parser.process(application);

    SimulatedHub hub;
    // A reference to the hub's own faults: the assignments below take effect directly, and are in
    // place before the device exists.
    AnswerFaults &faults = hub.faults();
    faults.silent = parser.isSet(silentOption);
    // Without the option its value is an empty string, which toInt reads as 0: no delay.
    faults.delay = std::chrono::milliseconds(parser.value(delayOption).toInt());
    faults.pieceSizes = pieceSizes(parser.value(piecesOption));
    // Set only when given, because the 0 read from a missing option would overwrite the default
    // that AnswerFaults brings. The length limit below is guarded for the same reason.
    if (parser.isSet(gapOption))
        faults.pieceGap = std::chrono::milliseconds(parser.value(gapOption).toInt());
    if (parser.isSet(shortOption))
        faults.lengthLimit = parser.value(shortOption).toInt();
    faults.notUtf8 = parser.isSet(notUtf8Option);
    // A missing or unreadable rate becomes 0, which takes the bytes as they come.
    hub.setLineRate(parser.value(lineRateOption).toInt());

    // Has to stay in scope while the hub runs: its destructor removes the folder and the default
    // link in it when main returns.
    QTemporaryDir linkFolder;
    const QString linkPath = parser.isSet(linkOption) ? parser.value(linkOption)
                                                      : linkFolder.filePath(QStringLiteral("dev/ttyUSB0"));
    // The order matters, as the link needs a pseudo-terminal to point at; when start fails, no
    // link is tried.
    if (!hub.start() || !hub.placeLinkAt(linkPath)) {
        std::fprintf(stderr, "Could not make the simulated hub's device.\n");
        return 1;
    }

    QTextStream errors(stderr);
    if (parser.isSet(verboseOption)) {
        // The lambdas hold errors by reference, so it must outlive the event loop below. Qt::endl
        // flushes, which shows each message as it happens.
        QObject::connect(&hub, &SimulatedHub::bytesReceived, [&errors](const QByteArray &bytes) {
            errors << "received: " << printable(bytes) << Qt::endl;
        });
        QObject::connect(&hub, &SimulatedHub::answerPieceSent, [&errors](const QByteArray &bytes) {
            errors << "sent:     " << printable(bytes) << Qt::endl;
        });
    }

    std::printf("%s\n", hub.devicePath().toLocal8Bit().constData());
    // Output to a pipe is buffered in blocks, so without the flush a program that started this one
    // would wait for the path while the event loop runs.
    std::fflush(stdout);

    // Named so that it lives until exec returns; a temporary would be gone at the end of its own
    // statement.
    const QuitOnSignal quitOnSignal;
    return QCoreApplication::exec();
}
