#include "DemoAccount.h"
#include "DemoHub.h"
#include "DemoNetworks.h"
#include "DemoOptions.h"
#include "DemoService.h"
#include "GrilloraApplication.h"
#include "StandinAccountService.h"
#include "ToolkitBridges.h"

#include <QApplication>
#include <cstdio>

namespace {
void print(std::FILE *stream, const QString &text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}
} // namespace

// The real application in this process, against the stand-in account service unless options name
// another one.
int main(int argc, char *argv[]) {
    keepToolkitAccessibilityBridgesOut();
    QApplication qtApplication(argc, argv);
    const ParsedDemoOptions parsed = parseDemoOptions(QCoreApplication::arguments());
    if (!parsed.options) {
        print(parsed.helpRequested ? stdout : stderr, parsed.message);
        return parsed.helpRequested ? 0 : 2;
    }

    StandinAccountService standinService;
    if (parsed.options->serviceBaseURL.isEmpty()) {
        const std::optional<QString> password = useStandinService(standinService);
        if (!password) {
            print(stderr, QStringLiteral("The stand-in account service could not start."));
            return 1;
        }
        print(stdout, QStringLiteral("Demo account for this run: log in as \"%1\" (or demo@example.com) with "
                                     "the password \"%2\".")
                          .arg(demoAccountLogin, *password));
    } else {
        const QString problem = useOtherService(*parsed.options);
        if (!problem.isEmpty()) {
            print(stderr, problem);
            return 2;
        }
    }

    DemoHub hub;
    if (!hub.start(parsed.options->devicePath)) {
        print(stderr, QStringLiteral("The simulated hub could not start."));
        return 1;
    }
    print(stdout, QStringLiteral("The hub is at %1.").arg(hub.devicePath()));

    DemoNetworks networks;
    if (!networks.start()) {
        print(stderr, QStringLiteral("The stand-in NetworkManager could not start."));
        return 1;
    }

    GrilloraApplication application;
    application.start();
    return QApplication::exec();
}
