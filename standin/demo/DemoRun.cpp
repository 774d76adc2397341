#include "DemoRun.h"

#include "DemoAccount.h"
#include "DemoHub.h"
#include "DemoNetworks.h"
#include "DemoOptions.h"
#include "DemoService.h"
#include "DisplayCheck.h"
#include "EndOnSignals.h"
#include "GrilloraApplication.h"
#include "ProgramTranslations.h"
#include "StandinAccountService.h"
#include "ToolkitBridges.h"

#include <QApplication>
#include <cstdio>

namespace {
void print(std::FILE *stream, const QString &text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fputc('\n', stream);
    // Flushed at once, so the text also appears promptly when the output goes to a pipe or file
    // and not to a terminal.
    std::fflush(stream);
}
} // namespace

int runDemo(int argc, char *argv[], const DemoStarted &started) {
    keepToolkitAccessibilityBridgesOut();
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments.append(QString::fromLocal8Bit(argv[index]));
    const ParsedDemoOptions parsed = parseDemoOptions(arguments);
    if (!parsed.options) {
        // Requested help or version text goes to standard output with status 0; a wrong command
        // line goes to standard error with status 2.
        const bool answered = parsed.helpRequested || parsed.versionRequested;
        print(answered ? stdout : stderr, parsed.message);
        return answered ? 0 : 2;
    }
    const std::unique_ptr<QApplication> qtApplication = makeApplicationOrExit(argc, argv);
    // The application in the user's language, as the program itself starts it.
    ProgramTranslations::install();
    // Ctrl+C and SIGTERM end the run as they end the program (one that comes while it starts, once it
    // runs), so the hub's and the service's temporary folders are removed.
    const GrilloraApplication *running = nullptr;
    // The callback holds a reference to the pointer, not a copy, so it sees the application once
    // running is set further down; until then it returns null.
    const EndOnSignals endOnSignals(
        [&running] { return running ? running->setupMenuViewController() : nullptr; });

    StandinAccountService standinService;
    QString password;
    if (parsed.options->serviceBaseURL.isEmpty()) {
        const std::optional<QString> madePassword = useStandinService(standinService);
        if (!madePassword) {
            print(stderr, QStringLiteral("The stand-in account service could not start."));
            return 1;
        }
        password = *madePassword;
        print(stdout, QStringLiteral("Demo account for this run: log in as \"%1\" (or demo@example.com) with "
                                     "the password \"%2\".")
                          .arg(demoAccountLogin, password));
    } else {
        const QString problem = useOtherService(*parsed.options);
        if (!problem.isEmpty()) {
            print(stderr, problem);
            return 2;
        }
    }

    DemoHub hub;
    if (!hub.start(parsed.options->devicePaths)) {
        print(stderr, QStringLiteral("The simulated hub could not start."));
        return 1;
    }
    if (parsed.options->devicePaths.isEmpty()) {
        print(stdout, QStringLiteral("The hub is at %1.").arg(hub.devicePaths().constFirst()));
        // Only for the simulated hub: a real hub is given its maker's release file.
        const QString firmware = DemoHub::sampleFirmwarePath();
        if (!firmware.isNull())
            print(stdout, QStringLiteral("A sample firmware file for the simulated hub (Utilities > Update "
                                         "firmware): %1")
                              .arg(firmware));
    } else
        print(stdout, QStringLiteral("The serial devices listed: %1.")
                          .arg(hub.devicePaths().join(QStringLiteral(", "))));

    DemoNetworks networks;
    if (!networks.start()) {
        print(stderr, QStringLiteral("The stand-in NetworkManager could not start."));
        return 1;
    }

    GrilloraApplication application;
    running = &application;
    application.start();
    // The callback gets references to this function's locals, which hold only until the event loop
    // has ended and this function returns.
    if (started)
        started({application, hub, standinService, password});
    return QApplication::exec();
}
