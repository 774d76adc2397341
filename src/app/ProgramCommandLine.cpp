/*
 * Sorts the arguments into one outcome and, as a separate step, prints the answer and picks the
 * exit code. The reading prints nothing and the answering takes only flags and finished texts, so
 * the caller carries the result across. Translations must be installed before the texts are
 * requested.
 */
#include "ProgramCommandLine.h"

#include "BuildSettings.h"

#include <QCoreApplication>
#include <cstdio>

namespace {
const QString programName = QStringLiteral("grillora-setup");

void print(std::FILE *stream, const QString &text) {
    // Encoded for the user's locale, since the texts may be translated.
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}
} // namespace

ProgramCommandLine::Reading ProgramCommandLine::read(const QStringList &arguments) {
    Reading reading;
    for (const QString &argument : arguments) {
        // Help ends the reading: "--help --bad" shows help, while "--bad --help" is refused at its
        // first argument.
        if (argument == QStringLiteral("--help")) {
            reading.outcome = Reading::Outcome::ShowHelp;
            return reading;
        }
        if (argument == QStringLiteral("--version")) {
            reading.outcome = Reading::Outcome::ShowVersion;
            // Reading goes on, so a later argument can still replace this outcome: "--version
            // --bad" is refused.
            continue;
        }
        reading.outcome = Reading::Outcome::Refuse;
        reading.problem =
            argument.startsWith(QLatin1Char('-'))
                ? QCoreApplication::translate("ProgramCommandLine", "unknown option: %1").arg(argument)
                : QCoreApplication::translate("ProgramCommandLine", "unexpected argument: %1").arg(argument);
        return reading;
    }
    return reading;
}

QString ProgramCommandLine::usage() {
    return QCoreApplication::translate(
               "ProgramCommandLine",
               "Usage: %1 [--help] [--version]\n"
               "\n"
               "Set up a Grillora hub: account, registration, Wi-Fi, status, settings, firmware.\n"
               "\n"
               "Options:\n"
               "  --help     Show this help and exit.\n"
               "  --version  Show the version and exit.\n")
        .arg(programName);
}

QString ProgramCommandLine::versionLine() {
    return programName + QLatin1Char(' ') + BuildSettings::version();
}

int answerCommandLine(bool helpRequested, bool versionRequested, const QString &problem, const QString &usage,
                      const QString &versionLine) {
    if (helpRequested) {
        print(stdout, usage);
        return 0;
    }
    // Tested before the version, so a problem wins with status 2 even if both are passed.
    if (!problem.isEmpty()) {
        print(stderr, problem + QStringLiteral("\n\n") + usage);
        return 2;
    }
    if (versionRequested) {
        print(stdout, versionLine + QLatin1Char('\n'));
        return 0;
    }
    return -1;
}
