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
    // The serial devices to list instead of the simulated hub, in the order given; empty for the
    // simulated hub.
    QStringList devicePaths;
};

struct ParsedDemoOptions {
    // Absent when help or the version was asked for or the command line is wrong.
    std::optional<DemoOptions> options;
    // The help text, the version line, or what is wrong with the command line followed by the usage.
    QString message;
    bool helpRequested = false;
    bool versionRequested = false;
};

// arguments as the process got them, the program first; read before any application object exists.
// --service-url takes an https URL: either the service's base URL, or only its scheme, host and port, to
// which the usual base path "/GrilloraAPI/RestServiceImpl.svc/" is added.
ParsedDemoOptions parseDemoOptions(const QStringList &arguments);
