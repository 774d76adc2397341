#include "DisplayCheck.h"
#include "GrilloraApplication.h"
#include "ProgramCommandLine.h"
#include "ToolkitBridges.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    keepToolkitAccessibilityBridgesOut();
    QStringList arguments;
    for (int index = 1; index < argc; ++index)
        arguments.append(QString::fromLocal8Bit(argv[index]));
    const ProgramCommandLine::Reading reading = ProgramCommandLine::read(arguments);
    using Outcome = ProgramCommandLine::Reading::Outcome;
    const int answered =
        answerCommandLine(reading.outcome == Outcome::ShowHelp, reading.outcome == Outcome::ShowVersion,
                          reading.problem, ProgramCommandLine::usage(), ProgramCommandLine::versionLine());
    if (answered >= 0)
        return answered;

    const std::unique_ptr<QApplication> qtApplication = makeApplicationOrExit(argc, argv);
    GrilloraApplication application;
    application.start();
    return QApplication::exec();
}
