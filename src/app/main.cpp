#include "DisplayCheck.h"
#include "EndOnSignals.h"
#include "GrilloraApplication.h"
#include "ProgramCommandLine.h"
#include "ProgramTranslations.h"
#include "ToolkitBridges.h"

#include <QApplication>

namespace {
// Help, version and what is wrong with the command line, in the user's language, with no display needed.
int answerInUsersLanguage(int &argc, char **argv, const QStringList &arguments) {
    // Must exist before install(), which gives the translators this object as their parent.
    const QCoreApplication commandLine(argc, argv);
    ProgramTranslations::install();
    // Read a second time because main()'s reading ran before any translator was installed.
    const ProgramCommandLine::Reading reading = ProgramCommandLine::read(arguments);
    using Outcome = ProgramCommandLine::Reading::Outcome;
    return answerCommandLine(reading.outcome == Outcome::ShowHelp, reading.outcome == Outcome::ShowVersion,
                             reading.problem, ProgramCommandLine::usage(), ProgramCommandLine::versionLine());
}
} // namespace

int main(int argc, char *argv[]) {
    keepToolkitAccessibilityBridgesOut();
    QStringList arguments;
    for (int index = 1; index < argc; ++index)
        arguments.append(QString::fromLocal8Bit(argv[index]));
    if (ProgramCommandLine::read(arguments).outcome != ProgramCommandLine::Reading::Outcome::Run)
        return answerInUsersLanguage(argc, argv, arguments);

    const std::unique_ptr<QApplication> qtApplication = makeApplicationOrExit(argc, argv);
    ProgramTranslations::install();
    // The windows, their panes and whatever they still hold go here, before the QApplication.
    GrilloraApplication application;
    const EndOnSignals endOnSignals([&application] { return application.setupMenuViewController(); });
    application.start();
    return QApplication::exec();
}
