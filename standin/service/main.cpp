// Runs the stand-in account service until it is stopped, with one demo account whose password is made for
// this run and shown once on the terminal.
#include "DemoAccount.h"
#include "QuitOnSignal.h"
#include "StandinAccountService.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

// The order of the locals matters: they are destroyed in reverse, so the signal handling goes
// first, then the service, and the application object they run under goes last.
int main(int argc, char *argv[]) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("grillora-standin-service"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("The stand-in Grillora account service: HTTPS on a loopback port with a certificate "
                       "made for this run, one demo account, until Ctrl+C."));
    parser.addHelpOption();
    parser.process(application);

    QTextStream out(stdout);

    StandinAccountService service;
    // Everything below needs the running service, since the port in the base URL and the
    // certificate are made at start, so a failure ends the program with exit code 1.
    if (!service.start()) {
        QTextStream(stderr) << "The stand-in account service could not start.\n";
        return 1;
    }
    const QString password = randomDemoPassword();
    const QString id = service.addAccount(demoAccount(password));
    service.setLatestFirmware(10, QStringLiteral("10.5"));

    out << "Stand-in account service: " << service.baseURL() << '\n'
        << "Certificate: " << service.certificatePath() << '\n'
        << "Demo account " << id << ": login \"" << demoAccountLogin << "\", password \"" << password
        << "\"\n"
        << "Latest firmware of major 10: 10.5\n"
        << "Stop with Ctrl+C.\n";
    // exec() blocks until the program is stopped, so text left in the stream's buffer would stay
    // unseen meanwhile, the password included.
    out.flush();

    // A named local, so that it lives as long as exec() runs; a temporary would be gone before the
    // loop began.
    const QuitOnSignal quitOnSignal;
    return QCoreApplication::exec();
}
