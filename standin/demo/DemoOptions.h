#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The demo launcher's command line. Without options the demo runs against the stand-in account service
// in its own process.
struct DemoOptions {
    // Another account service's base URL, ending in "/"; empty for the stand-in.
    QString serviceBaseURL;
    // A certificate (PEM or DER) to trust for that service besides the system's CA store; may be empty.
    QString serviceCAFile;
    // A serial device to use as the hub instead of the simulated hub; empty for the simulated hub.
    QString devicePath;
};

struct ParsedDemoOptions {
    // Absent when help was asked for or the command line is wrong.
    std::optional<DemoOptions> options;
    // The help text, or what is wrong with the command line.
    QString message;
    bool helpRequested = false;
};

// arguments as QCoreApplication::arguments() gives them, the program first.
// --service-url takes an https URL: either the service's base URL, or only its scheme, host and port, to
// which the usual base path "/GrilloraAPI/RestServiceImpl.svc/" is added.
ParsedDemoOptions parseDemoOptions(const QStringList &arguments);
