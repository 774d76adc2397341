// Runs the stand-in account service until it is stopped, with one demo account whose password is made for
// this run and shown once on the terminal.
#include "QuitOnSignal.h"
#include "StandinAccountService.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTextStream>

namespace {
QString randomPassword() {
    static const QString alphabet =
        QStringLiteral("abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789");
    QString password;
    for (int i = 0; i < 16; ++i)
        password.append(alphabet.at(QRandomGenerator::system()->bounded(alphabet.size())));
    return password;
}

StandinAccountService::Account demoAccount(const QString &password) {
    StandinAccountService::Account account;
    account.accountLogin = QStringLiteral("demo");
    account.password = password;
    account.guestPassword = randomPassword();
    account.email = QStringLiteral("demo@example.com");
    account.name = QStringLiteral("Demo User");
    account.address1 = QStringLiteral("1 Example Street");
    account.city = QStringLiteral("Springfield");
    account.state = QStringLiteral("Oregon");
    account.country = QStringLiteral("USA");
    account.zipCode = QStringLiteral("97477");
    return account;
}
} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);

    StandinAccountService service;
    if (!service.start()) {
        QTextStream(stderr) << "The stand-in account service could not start.\n";
        return 1;
    }
    const QString password = randomPassword();
    const QString id = service.addAccount(demoAccount(password));
    service.setLatestFirmware(10, QStringLiteral("10.5"));

    out << "Stand-in account service: " << service.baseURL() << '\n'
        << "Certificate: " << service.certificatePath() << '\n'
        << "Demo account " << id << ": login \"demo\", password \"" << password << "\"\n"
        << "Latest firmware of major 10: 10.5\n"
        << "Stop with Ctrl+C.\n";
    out.flush();

    quitApplicationOnTerminationSignals();
    return QCoreApplication::exec();
}
