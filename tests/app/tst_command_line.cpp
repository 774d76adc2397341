// The command lines of grillora-setup and grillora-demo, run as programs: --help and --version on
// standard output with exit code 0, a wrong option told with the usage on standard error and exit code 2,
// and no graphical display told in one line with exit code 1 instead of Qt's abort. The stand-ins answer
// --help; the demo ended by Ctrl+C or SIGTERM removes its temporary folders.

#include "ProgramCommandLine.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <csignal>

namespace {
// The defaults describe a failed run: exit code -1 and CrashExit. A run that yields no result of
// its own therefore fails the callers' check for NormalExit and can't pass for a success.
struct Run {
    int exitCode = -1;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    QString out;
    QString err;
};

// display: "none" (no DISPLAY or WAYLAND_DISPLAY, the xcb platform), "unreachable" (a display no server
// serves), or empty for the offscreen platform.
Run run(const QString &program, const QStringList &arguments, const QString &display) {
    // The child gets a copy of the test's own environment with only the display settings changed,
    // so library paths and the locale still reach it. WAYLAND_DISPLAY goes in every case, so that
    // a desktop session running the test can't lend the child a display.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    if (display.isEmpty()) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    } else {
        // The platform is named outright so that Qt can't fall back on another one that works
        // without an X server. DISPLAY is removed first and set again only for "unreachable"; any
        // other non-empty value, such as "none", leaves it unset.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.remove(QStringLiteral("DISPLAY"));
        if (display == QStringLiteral("unreachable"))
            environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":59999"));
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Run result;
    // A program that can't be started, or is still running after 60 seconds, ends here with the
    // default Run. The second wait lets the killed process be reaped before the QProcess is
    // destroyed.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.exitCode = process.exitCode();
    result.exitStatus = process.exitStatus();
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

// The macros for the program paths have to expand to plain string literals, because QStringLiteral
// takes nothing else.
const QString setupProgram = QStringLiteral(GRILLORA_SETUP_EXECUTABLE);
const QString demoProgram = QStringLiteral(GRILLORA_DEMO_EXECUTABLE);
// Just the first line of the demo's usage is fixed here, so the row using it sets errStart and
// compares a prefix.
const QString demoUsageStart = QStringLiteral("Usage: grillora-demo [options]\n");
const QString standinServiceProgram = QStringLiteral(GRILLORA_STANDIN_SERVICE_EXECUTABLE);
const QString standinHubProgram = QStringLiteral(GRILLORA_STANDIN_HUB_EXECUTABLE);
const QString standinNetworkManagerProgram = QStringLiteral(GRILLORA_STANDIN_NETWORKMANAGER_EXECUTABLE);
} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void answers_data();
    void answers();
    void noDisplay_data();
    void noDisplay();
    void standinsAnswerHelp_data();
    void standinsAnswerHelp();
    void demoCleansUpWhenStopped_data();
    void demoCleansUpWhenStopped();
};

void CommandLineTest::answers_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    // The start of standard error; all of it when errStart is false.
    QTest::addColumn<QString>("err");
    QTest::addColumn<bool>("errStart");
    // The usage comes from the same function the test is linked with, so the error rows follow a
    // change to it. The "--help" row spells the text out, so new wording has to be entered there
    // as well.
    const QString usage = ProgramCommandLine::usage();
    // One line says what the program is for.
    QTest::newRow("setup --help")
        << setupProgram << QStringList{QStringLiteral("--help")} << 0
        << QStringLiteral("Usage: grillora-setup [--help] [--version]\n"
                          "\n"
                          "Set up a Grillora hub: account, registration, Wi-Fi, status, settings, firmware.\n"
                          "\n"
                          "Options:\n"
                          "  --help     Show this help and exit.\n"
                          "  --version  Show the version and exit.\n")
        << QString() << false;
    QTest::newRow("setup --version") << setupProgram << QStringList{QStringLiteral("--version")} << 0
                                     << QStringLiteral("grillora-setup 1.0.0\n") << QString() << false;
    // Two arguments are passed and the message names just the first: parsing is expected to stop
    // at --device and not go on to complain about the path.
    QTest::newRow("setup, unknown option")
        << setupProgram << QStringList{QStringLiteral("--device"), QStringLiteral("/dev/ttyUSB0")} << 2
        << QString() << QStringLiteral("unknown option: --device\n\n") + usage << false;
    // QApplication would take -platform out of the arguments for itself. Expecting it back as
    // unknown checks that the arguments are examined before Qt can consume it.
    QTest::newRow("setup, Qt's own option")
        << setupProgram << QStringList{QStringLiteral("-platform")} << 2 << QString()
        << QStringLiteral("unknown option: -platform\n\n") + usage << false;
    QTest::newRow("setup, an argument")
        << setupProgram << QStringList{QStringLiteral("grill")} << 2 << QString()
        << QStringLiteral("unexpected argument: grill\n\n") + usage << false;
    QTest::newRow("demo --version") << demoProgram << QStringList{QStringLiteral("--version")} << 0
                                    << QStringLiteral("grillora-demo 1.0.0\n") << QString() << false;
    // The demo words its error differently from setup: the option's name stands in quotes without
    // its dashes, and a full stop follows.
    QTest::newRow("demo, unknown option")
        << demoProgram << QStringList{QStringLiteral("--bogus")} << 2 << QString()
        << QStringLiteral("Unknown option 'bogus'.\n\n") + demoUsageStart << true;
}

void CommandLineTest::answers() {
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(bool, errStart);
    const Run result = run(program, arguments, QString());
    // How the process ended is compared before its exit code, since the code means nothing after a
    // crash or a timeout.
    QCOMPARE(result.exitStatus, QProcess::NormalExit);
    QCOMPARE(result.exitCode, exitCode);
    QCOMPARE(result.out, out);
    if (errStart)
        QVERIFY2(result.err.startsWith(err), qPrintable(result.err));
    else
        QCOMPARE(result.err, err);
}

void CommandLineTest::noDisplay_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("err");
    // The display number repeats the one run() puts in DISPLAY for "unreachable"; the two have to
    // change together.
    const QString unreachable =
        QStringLiteral("no graphical display found: could not connect to display :59999\n");
    // An empty err means that the exact wording isn't checked for this row; the common start and
    // the single line still are.
    QTest::newRow("setup, none named") << setupProgram << "none" << QString();
    QTest::newRow("setup, unreachable") << setupProgram << "unreachable" << unreachable;
    QTest::newRow("demo, none named") << demoProgram << "none" << QString();
    QTest::newRow("demo, unreachable") << demoProgram << "unreachable" << unreachable;
}

void CommandLineTest::noDisplay() {
    QFETCH(QString, program);
    QFETCH(QString, display);
    QFETCH(QString, err);
    const Run result = run(program, {}, display);
    QCOMPARE(result.exitStatus, QProcess::NormalExit);
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.out, QString());
    if (!err.isEmpty())
        QCOMPARE(result.err, err);
    QVERIFY2(result.err.startsWith(QStringLiteral("no graphical display found: ")), qPrintable(result.err));
    // One newline in all, and that one at the end, means exactly one line: further output from Qt
    // on standard error would fail here.
    QCOMPARE(result.err.count(QLatin1Char('\n')), 1);
    QVERIFY(result.err.endsWith(QLatin1Char('\n')));

    // --help needs no display.
    const Run help = run(program, {QStringLiteral("--help")}, display);
    QCOMPARE(help.exitCode, 0);
    QVERIFY(help.out.startsWith(QStringLiteral("Usage: ")));
}

void CommandLineTest::standinsAnswerHelp_data() {
    QTest::addColumn<QString>("program");
    // The usage line ends so; it starts with the program's path as it was started.
    QTest::addColumn<QString>("usageEnd");
    QTest::newRow("service") << standinServiceProgram << QStringLiteral("grillora-standin-service [options]");
    QTest::newRow("hub") << standinHubProgram << QStringLiteral("grillora-standin-hub [options]");
    QTest::newRow("NetworkManager") << standinNetworkManagerProgram
                                    << QStringLiteral("grillora-standin-networkmanager [options] [ssid...]");
}

// Help, and nothing started: the service would otherwise print its address and wait.
void CommandLineTest::standinsAnswerHelp() {
    QFETCH(QString, program);
    QFETCH(QString, usageEnd);
    const Run result = run(program, {QStringLiteral("--help")}, QString());
    QCOMPARE(result.exitStatus, QProcess::NormalExit);
    QCOMPARE(result.exitCode, 0);
    // The first line is checked at both ends because the path between "Usage: " and the program's
    // name depends on where it was built.
    const QString usageLine = result.out.section(QLatin1Char('\n'), 0, 0);
    QVERIFY2(usageLine.startsWith(QStringLiteral("Usage: ")) && usageLine.endsWith(usageEnd),
             qPrintable(result.out));
    QVERIFY(result.out.contains(QStringLiteral("--help")));
    QVERIFY(!result.out.contains(QStringLiteral("https://")));
    QCOMPARE(result.err, QString());
}

void CommandLineTest::demoCleansUpWhenStopped_data() {
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<int>("exitCode");
    // SIGTERM ends the program with 128 + its number, SIGINT is Quit.
    QTest::newRow("SIGTERM") << int(SIGTERM) << 128 + SIGTERM;
    // The exit codes tell the two ways out apart: SIGTERM is number 15, so its row expects 128 +
    // 15 = 143, while SIGINT expects 0 as after an ordinary quit.
    QTest::newRow("SIGINT (Ctrl+C)") << int(SIGINT) << 0;
}

// The demo prints where its hub is (a link in a temporary folder of its own); stopped by a signal, it
// ends as the program ends, and the folder is gone.
void CommandLineTest::demoCleansUpWhenStopped() {
    QFETCH(int, signalNumber);
    QFETCH(int, exitCode);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess demo;
    demo.setProcessEnvironment(environment);
    // run() can't be used here, since it waits for the program to end and the demo has to be still
    // running when the signal is sent.
    demo.start(demoProgram, {});
    QVERIFY(demo.waitForStarted());
    QString out;
    // The dot doesn't match a newline, so the capture stays on one line and drops only the full
    // stop that ends it; dots within the path are kept.
    const QRegularExpression hubLine(QStringLiteral("The hub is at (.+)\\.\n"));
    QRegularExpressionMatch match;
    // The line may arrive in pieces, so the pattern is tried on everything read so far. The loop
    // also ends if the demo exits early, and the check after it then shows what was printed.
    while (!(match = hubLine.match(out)).hasMatch() && demo.state() == QProcess::Running) {
        demo.waitForReadyRead(1000);
        out += QString::fromLocal8Bit(demo.readAllStandardOutput());
    }
    QVERIFY2(match.hasMatch(), qPrintable(out));
    // <folder>/dev/ttyUSB0
    const QString folder = QFileInfo(QFileInfo(match.captured(1)).path()).path();
    // The folder has to exist now, or its absence at the end would prove nothing.
    QVERIFY2(QFileInfo::exists(folder), qPrintable(folder));

    QCOMPARE(::kill(pid_t(demo.processId()), signalNumber), 0);
    QVERIFY(demo.waitForFinished(60000));
    // A process killed by the signal's default action would be reported as CrashExit, so
    // NormalExit shows that the demo handled the signal and ended by itself.
    QCOMPARE(demo.exitStatus(), QProcess::NormalExit);
    QCOMPARE(demo.exitCode(), exitCode);
    QVERIFY2(!QFileInfo::exists(folder), qPrintable(folder));
}

// The test runs on a QCoreApplication and needs no display itself; each child is given its own
// platform through its environment.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_command_line.moc"
