#pragma once

#include <QString>
#include <QStringList>

// The command line of grillora-setup: --help and --version, nothing else.
namespace ProgramCommandLine {
struct Reading {
    enum class Outcome { Run, ShowHelp, ShowVersion, Refuse };
    Outcome outcome = Outcome::Run;
    // For Refuse: what is wrong, in one line.
    QString problem;
};

// arguments: the program's arguments without the program itself.
Reading read(const QStringList &arguments);

// The usage text, ending in a line break.
QString usage();
// "grillora-setup 1.0.0".
QString versionLine();
} // namespace ProgramCommandLine

// What a program's main does with a command line already read: prints the help or the version on
// standard output (exit code 0) or what is wrong and the usage on standard error (exit code 2). Returns
// the exit code, or -1 when the program should run.
int answerCommandLine(bool helpRequested, bool versionRequested, const QString &problem, const QString &usage,
                      const QString &versionLine);
