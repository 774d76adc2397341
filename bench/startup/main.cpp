// Start-up benchmark: the application against a bare Qt Widgets window with the same two fields, both built
// the same way and started the same way, alternately, under a real X server (Xvfb when no display is
// given). Prints the time from process start to the login window mapped and the event loop idle, the CPU
// time each process had used by then (steadier than the wall clock on a loaded machine), the peak
// resident memory, and the wake-ups of each while it sits idle at its first window.

#include "BenchStatistics.h"
#include "OwnXServer.h"

#include <QCoreApplication>
#include <QHash>
#include <QProcess>
#include <QTextStream>
#include <optional>

namespace {
// Used when no round count is given as the first argument.
constexpr int defaultRounds = 15;
constexpr int idleSeconds = 10;
// The goals are upper limits on the ratio of the application's median to the baseline's. This one
// serves both the wall time and the CPU time to idle, and mappedGoal likewise serves both figures
// to mapped.
constexpr double startUpGoal = 1.15;
constexpr double mappedGoal = 1.05;
constexpr double memoryGoal = 1.2;

QTextStream out(stdout);

using BenchStatistics::monotonicNanoseconds;

// The result of one run of either program. Times are in milliseconds, the wall times counted from
// just before the process was started.
struct Launch {
    double startUpMs = 0;
    double mappedMs = 0;
    double mappedCpuMs = 0;
    double idleCpuMs = 0;
    double peakRssMiB = 0;
    // Every key=value line the program printed, unconverted. printIdle reads the idle counters
    // from here.
    QHash<QByteArray, QByteArray> figures;
};

// Runs the program to its end, then turns the key=value lines on its standard output into a
// Launch. A timeout, a non-zero exit code or output without idle_ns gives nullopt, which the
// callers treat as the end of the benchmark.
std::optional<Launch> launch(const QString &program, const QProcessEnvironment &environment, int idleFor) {
    QProcessEnvironment env = environment;
    env.insert(QStringLiteral("GRILLORA_BENCH_IDLE_SECONDS"), QString::number(idleFor));
    QProcess process;
    process.setProcessEnvironment(env);
    // The child's error messages go straight to this process's error stream, so its standard
    // output, parsed below, is not mixed with them.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Read before start(), so that creating the process is part of the measured time. The child's
    // idle_ns and mapped_ns are compared with this value, so they must come from the same
    // monotonic clock.
    const qint64 startedAt = monotonicNanoseconds();
    process.start(program, {});
    // The limit is the idle time plus a minute: 60,000 ms for a timing launch and 70,000 ms for
    // the 10 s idle launch.
    if (!process.waitForFinished((idleFor + 60) * 1000) || process.exitCode() != 0) {
        // After a timeout the child is still running, so it is killed and waited for before its
        // QProcess is destroyed.
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    Launch result;
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        // Splitting at the last '=' lets a key contain one itself: "a=b=3" gives key "a=b" and
        // value "3". Lines without '=' or with nothing before it are skipped.
        const qsizetype equals = line.lastIndexOf('=');
        if (equals > 0)
            result.figures.insert(line.left(equals), line.mid(equals + 1));
    }
    if (!result.figures.contains("idle_ns"))
        return std::nullopt;
    // The subtraction is done on 64-bit integers and only the difference becomes a double. With
    // startedAt 5,000,000,000 and idle_ns 5,250,000,000 the result is 250 ms.
    result.startUpMs = double(result.figures.value("idle_ns").toLongLong() - startedAt) / 1e6;
    result.mappedMs = double(result.figures.value("mapped_ns").toLongLong() - startedAt) / 1e6;
    // CPU figures are already amounts used by the process, so no start time is taken off them.
    result.mappedCpuMs = double(result.figures.value("mapped_cpu_ns").toLongLong()) / 1e6;
    result.idleCpuMs = double(result.figures.value("idle_cpu_ns").toLongLong()) / 1e6;
    result.peakRssMiB = result.figures.value("peak_rss_kb").toDouble() / 1024.0;
    return result;
}

void printIdle(const QString &name, const Launch &idle) {
    out << "  " << name << ": event dispatcher awake() calls " << idle.figures.value("idle_main_wakeups")
        << ", context switches of all threads " << idle.figures.value("idle_switches") << ", CPU ticks "
        << idle.figures.value("idle_cpu_ticks") << ", threads " << idle.figures.value("threads") << '\n';
    // Threads are listed in the hash's order, which is arbitrary and can differ between runs.
    // Those with no switches are left out.
    for (auto figure = idle.figures.cbegin(); figure != idle.figures.cend(); ++figure) {
        // The prefix with its trailing space is 21 characters long, which is where mid(21) starts
        // the thread's name. Change the two together.
        if (figure.key().startsWith("idle_thread_switches ") && figure.value() != "0")
            out << "    thread " << figure.key().mid(21) << ": " << figure.value() << " switches\n";
    }
}
} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication application(argc, argv);
    const int rounds = argc > 1 ? QByteArray(argv[1]).toInt() : defaultRounds;

    // Declared in main's scope because every launch below, the idle ones included, uses its
    // display.
    OwnXServer xServer;
    const QString display = xServer.start();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (display.isEmpty()) {
        out << "start-up: no X server (install xvfb); measured on Qt's offscreen platform instead\n";
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    } else {
        environment.insert(QStringLiteral("DISPLAY"), display);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    }

    // Both paths are macros that the build must define as string literals.
    const QString applicationProgram = QStringLiteral(GRILLORA_BENCH_APPLICATION);
    const QString baselineProgram = QStringLiteral(GRILLORA_BENCH_BASELINE);
    // Once each unmeasured, so that both start from a warm file cache.
    if (!launch(applicationProgram, environment, 0) || !launch(baselineProgram, environment, 0)) {
        out << "start-up: a program failed to start\n";
        return 1;
    }

    // Each round adds one value to each of these, so both programs end up with the same number of
    // samples.
    std::vector<double> applicationStartUp, baselineStartUp, applicationMapped, baselineMapped;
    std::vector<double> applicationMemory, baselineMemory;
    std::vector<double> applicationMappedCpu, baselineMappedCpu, applicationIdleCpu, baselineIdleCpu;
    for (int round = 0; round < rounds; ++round) {
        // Alternating which goes first spreads the machine's drifts over both.
        for (int turn = 0; turn < 2; ++turn) {
            // Round 0 runs the application and then the baseline, round 1 the baseline and then
            // the application, and so on.
            const bool applicationTurn = (round + turn) % 2 == 0;
            const std::optional<Launch> result =
                launch(applicationTurn ? applicationProgram : baselineProgram, environment, 0);
            // One failed launch ends the benchmark without any figures, rather than leaving uneven
            // samples.
            if (!result) {
                out << "start-up: a program failed to start\n";
                return 1;
            }
            (applicationTurn ? applicationStartUp : baselineStartUp).push_back(result->startUpMs);
            (applicationTurn ? applicationMapped : baselineMapped).push_back(result->mappedMs);
            (applicationTurn ? applicationMemory : baselineMemory).push_back(result->peakRssMiB);
            (applicationTurn ? applicationMappedCpu : baselineMappedCpu).push_back(result->mappedCpuMs);
            (applicationTurn ? applicationIdleCpu : baselineIdleCpu).push_back(result->idleCpuMs);
        }
    }

    using namespace BenchStatistics;
    // The spread of each program is printed through summary, while the ratios held against the
    // goals use the medians, so a single slow launch has little effect on them.
    out << "start-up (process start to first window mapped and event loop idle, "
        << (display.isEmpty() ? QStringLiteral("offscreen") : QStringLiteral("X server ") + display) << ", "
        << rounds << " launches each)\n"
        << "  application: " << summary(applicationStartUp, QStringLiteral("ms"), 1) << '\n'
        << "  baseline:    " << summary(baselineStartUp, QStringLiteral("ms"), 1) << '\n'
        << "  "
        << ratioLine(QStringLiteral("start-up time to idle"), median(applicationStartUp),
                     median(baselineStartUp), startUpGoal)
        << '\n'
        << "process start to the login window mapped\n"
        << "  application: " << summary(applicationMapped, QStringLiteral("ms"), 1) << '\n'
        << "  baseline:    " << summary(baselineMapped, QStringLiteral("ms"), 1) << '\n'
        << "  "
        << ratioLine(QStringLiteral("start-up time to mapped"), median(applicationMapped),
                     median(baselineMapped), mappedGoal)
        << '\n'
        << "CPU time of the process (all its threads) by then, against the same goals\n"
        << "  to mapped, application: " << summary(applicationMappedCpu, QStringLiteral("ms"), 1) << '\n'
        << "  to mapped, baseline:    " << summary(baselineMappedCpu, QStringLiteral("ms"), 1) << '\n'
        << "  "
        << ratioLine(QStringLiteral("CPU time to mapped"), median(applicationMappedCpu),
                     median(baselineMappedCpu), mappedGoal)
        << '\n'
        << "  to idle, application:   " << summary(applicationIdleCpu, QStringLiteral("ms"), 1) << '\n'
        << "  to idle, baseline:      " << summary(baselineIdleCpu, QStringLiteral("ms"), 1) << '\n'
        << "  "
        << ratioLine(QStringLiteral("CPU time to idle"), median(applicationIdleCpu), median(baselineIdleCpu),
                     startUpGoal)
        << '\n'
        << "peak resident memory at that moment\n"
        << "  application: " << summary(applicationMemory, QStringLiteral("MiB"), 1) << '\n'
        << "  baseline:    " << summary(baselineMemory, QStringLiteral("MiB"), 1) << '\n'
        << "  "
        << ratioLine(QStringLiteral("peak memory"), median(applicationMemory), median(baselineMemory),
                     memoryGoal)
        << '\n';
    // The idle launches that follow take 10 s or more each, so the results so far are written out
    // first.
    out.flush();

    // Idling is measured in launches of its own, one per program, so the timing rounds need not
    // wait out the idle time.
    const std::optional<Launch> applicationIdle = launch(applicationProgram, environment, idleSeconds);
    const std::optional<Launch> baselineIdle = launch(baselineProgram, environment, idleSeconds);
    if (!applicationIdle || !baselineIdle) {
        out << "idle: a program failed\n";
        return 1;
    }
    // The baseline's switches stand for what Qt causes by itself. With 42 for the application and
    // 40 for the baseline the result is 2, a miss; zero or a negative number meets the goal.
    const qint64 ownWakeUps = applicationIdle->figures.value("idle_switches").toLongLong() -
                              baselineIdle->figures.value("idle_switches").toLongLong();
    out << "idle at the login window for " << idleSeconds << " s (goal: 0 wake-ups beyond the baseline's)\n";
    printIdle(QStringLiteral("application"), *applicationIdle);
    printIdle(QStringLiteral("baseline   "), *baselineIdle);
    out << "  wake-ups of its own beyond Qt's: " << ownWakeUps << " (" << (ownWakeUps <= 0 ? "met" : "missed")
        << ")\n";
    // The exit code tells only whether the programs ran. A missed goal is printed but still ends
    // with 0.
    return 0;
}
