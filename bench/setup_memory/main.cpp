// Peak memory and threads at the setup window: a fresh process logged in to the stand-in account service
// (a process of its own on loopback), the simulated hub (a process of its own, on a pseudo-terminal) as
// the only serial device, no network scan, that shows the setup window and visits each of its tabs,
// letting each settle. Measured then: the peak resident memory (VmHWM), the threads and their names. The
// baseline is a bare window of the same size with a tab widget of as many tabs of a few fields, visited
// the same way, in the same program (so with the same libraries linked). Rounds interleaved, each case
// in a fresh process, under a real X server (Xvfb) when there is one, else on Qt's offscreen platform.
//
//   bench_setup_memory [--rounds N]

#include "BenchStatistics.h"
#include "GlobalVariables.h"
#include "OwnXServer.h"
#include "ProcFiles.h"
#include "RoundsOption.h"
#include "ScriptedDialogs.h"
#include "SerialPortManager.h"
#include "SetupMenuViewController.h"
#include "WebServiceClient.h"
#include "WifiScan.h"

#include <QApplication>
#include <QDir>
#include <QFormLayout>
#include <QLineEdit>
#include <QProcess>
#include <QSslCertificate>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>

namespace {
// Spent at each tab by both windows, so a case lasts at least 1.5 s times its tabs; the 120 s
// limit in runInFreshProcess therefore has room for fewer than 80 tabs.
constexpr int settleMs = 1500;
constexpr double memoryGoal = 1.2;
constexpr std::size_t shownMappings = 10;

// Holds its text in a buffer that a normal return from main flushes. std::_Exit skips that flush,
// and the case processes print with std::printf instead.
QTextStream out(stdout);

// "name x count, ..." of the process's threads.
QByteArray threadNames() {
    std::map<QByteArray, int> names;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    // The kernel keeps one directory per thread here. Spaces in a name become underscores because
    // runInFreshProcess splits the whole report at spaces. Two threads named "pool" end up as
    // "poolx2".
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        ++names[ProcFiles::read(tasks.filePath(tid + QStringLiteral("/comm"))).trimmed().replace(' ', '_')];
    QByteArrayList parts;
    for (const auto &[name, count] : names)
        parts.append(name + 'x' + QByteArray::number(count));
    return parts.join(',');
}

// "file:kB,..." : the resident memory now of each mapped file by its name, and of the heap and the
// anonymous mappings, so that the two windows' differences can be told apart.
QByteArray residentByMapping() {
    std::map<QByteArray, qint64> resident;
    QByteArray name;
    for (const QByteArray &line : ProcFiles::read(QStringLiteral("/proc/self/smaps")).split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // A mapping's header line starts with an address range and has five fields, plus a sixth
        // when it has a path or a label such as [heap]. The Rss line after it is added under that
        // name, so a library mapped in pieces of 400 and 100 kB counts as 500. Taking only the
        // last field also keeps spaces out of the name.
        if (fields.size() >= 5 && fields.at(0).contains('-') && !line.endsWith(':'))
            name = fields.size() > 5 ? fields.last().mid(fields.last().lastIndexOf('/') + 1) : "[anonymous]";
        else if (fields.size() >= 2 && fields.at(0) == "Rss:")
            resident[name] += fields.at(1).toLongLong();
    }
    QByteArrayList parts;
    for (const auto &[mapping, kB] : resident)
        parts.append(mapping + ':' + QByteArray::number(kB));
    return parts.join(',');
}

// The window must already be exposed. qWait keeps the event loop running, so work that a tab
// starts when shown can proceed before the next tab is chosen.
void visitEachTab(QTabWidget *tabs) {
    for (int index = 0; index < tabs->count(); ++index) {
        tabs->setCurrentIndex(index);
        QTest::qWait(settleMs);
    }
}

// Ends a case process with one line of key=value pairs separated by single spaces, the form that
// runInFreshProcess parses. The status is read first, so the memory used to collect the thread
// names and mappings is not in the reported peak.
void reportAndExit() {
    const QByteArray status = ProcFiles::read(QStringLiteral("/proc/self/status"));
    std::printf("peak_kb=%lld threads=%lld names=%s mappings=%s\n", ProcFiles::statusField(status, "VmHWM"),
                ProcFiles::statusField(status, "Threads"), threadNames().constData(),
                residentByMapping().constData());
    // std::_Exit neither flushes stdio nor runs destructors: without this flush the report could
    // be lost in the pipe's buffer, and the windows are never torn down.
    std::fflush(stdout);
    std::_Exit(0);
}

// A line of a stand-in's standard output that starts with prefix, without it; empty when none came.
QString lineStartingWith(QProcess &process, const QString &prefix) {
    // The wait fails after 20 s without output or when the process has ended; canReadLine then
    // keeps the loop going for complete lines that are already buffered.
    while (process.waitForReadyRead(20000) || process.canReadLine()) {
        // Lines that do not match are consumed and dropped, so callers must ask for prefixes in
        // the order in which the process prints them.
        while (process.canReadLine()) {
            const QString line = QString::fromLocal8Bit(process.readLine()).trimmed();
            if (line.startsWith(prefix))
                return line.mid(prefix.size());
        }
    }
    return {};
}

// Runs in a case process. Account, device and network settings are all made before the window is
// constructed, so that it never starts from the defaults. On success reportAndExit ends the
// process, and the last return is not reached.
int runSetupWindow(const QString &baseURL, const QString &certificatePath, const QString &accountID,
                   const QString &devicePath) {
    WebServiceClient &client = WebServiceClient::shared();
    client.setServiceBaseURL(baseURL);
    for (const QSslCertificate &certificate : QSslCertificate::fromPath(certificatePath))
        client.addTrustedCertificate(certificate);
    WebServiceClient::setReachabilityProbe([] { return true; });
    GlobalVariables::setGlobalAccountID(accountID);
    GlobalVariables::setUserIsLoggedIn(QStringLiteral("1"));
    SerialPortManager::shared().useGivenDevices({devicePath});
    WifiScan::useBusConnection(QStringLiteral("no-bus-in-this-benchmark"));
    ScriptedDialogs dialogs;

    SetupMenuViewController setupMenu;
    setupMenu.showWindow();
    // A window that is not exposed in time gives exit code 1, which runInFreshProcess turns into
    // an empty result and main into a failed run.
    if (!QTest::qWaitForWindowExposed(setupMenu.tabView()->window()))
        return 1;
    visitEachTab(setupMenu.tabView());
    reportAndExit();
    return 0;
}

// Must visit and report exactly as runSetupWindow does, or the ratio would compare different
// things. The tab widget is in no layout, so it is given the window's size by hand.
int runBareWindow(const QSize &size, int tabCount) {
    QWidget window;
    window.resize(size);
    auto *tabs = new QTabWidget(&window);
    tabs->resize(size);
    for (int index = 0; index < tabCount; ++index) {
        // Created without a parent: addTab hands the page to the tab widget, and the form layout
        // makes the fields children of the page.
        auto *page = new QWidget;
        auto *form = new QFormLayout(page);
        form->addRow(QStringLiteral("Name"), new QLineEdit);
        form->addRow(QStringLiteral("Password"), new QLineEdit);
        tabs->addTab(page, QStringLiteral("Tab %1").arg(index + 1));
    }
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    visitEachTab(tabs);
    reportAndExit();
    return 0;
}

// The setup window's size and tab count, from the window itself, so that the baseline matches it.
std::pair<QSize, int> setupWindowShape() {
    ScriptedDialogs dialogs;
    WifiScan::useBusConnection(QStringLiteral("no-bus-in-this-benchmark"));
    SetupMenuViewController setupMenu;
    // The window is constructed but not shown; size and count are copied out before it is
    // destroyed on return.
    QWidget *window = setupMenu.tabView()->window();
    return {window->size(), setupMenu.tabView()->count()};
}

// One case process's report after parsing. Threads are a double so that they go through the same
// statistics as the memory.
struct Figures {
    double peakMiB = 0;
    double threads = 0;
    QByteArray names;
    std::map<QByteArray, qint64> mappings;
};

// Gives no value when the child runs past 120 s, exits with a code other than 0 or prints no
// peak_kb, so a broken run cannot enter the medians as zero.
std::optional<Figures> runInFreshProcess(const QProcessEnvironment &environment,
                                         const QStringList &arguments) {
    QProcess child;
    child.setProcessEnvironment(environment);
    // Only standard output is parsed; the child's messages on standard error go straight to this
    // program's own.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForFinished(120000) || child.exitCode() != 0)
        return std::nullopt;
    std::map<QByteArray, QByteArray> values;
    for (const QByteArray &pair : child.readAllStandardOutput().trimmed().split(' ')) {
        // Split at the first equals sign, so a value may itself contain one: "peak_kb=204800" is
        // stored under peak_kb and later becomes 200 MiB.
        const qsizetype equals = pair.indexOf('=');
        if (equals > 0)
            values[pair.left(equals)] = pair.mid(equals + 1);
    }
    if (!values.count("peak_kb"))
        return std::nullopt;
    Figures figures{values["peak_kb"].toDouble() / 1024.0, values["threads"].toDouble(), values["names"], {}};
    for (const QByteArray &mapping : values["mappings"].split(',')) {
        // Split at the last colon, so a name that contains colons stays whole: "libc.so.6:1500"
        // gives 1500 kB for libc.so.6.
        const qsizetype colon = mapping.lastIndexOf(':');
        if (colon > 0)
            figures.mappings[mapping.left(colon)] = mapping.mid(colon + 1).toLongLong();
    }
    return figures;
}

// Asks the process to end, and kills it if it has not done so after 5 s. The last wait collects a
// killed process and returns at once for one that has already finished.
void stop(QProcess &process) {
    process.terminate();
    if (!process.waitForFinished(5000))
        process.kill();
    process.waitForFinished();
}
} // namespace

int main(int argc, char **argv) {
    // Copied before any application object exists, because Qt removes the options it recognises
    // from argv.
    const QStringList rawArguments = [&] {
        QStringList list;
        for (int index = 0; index < argc; ++index)
            list.append(QString::fromLocal8Bit(argv[index]));
        return list;
    }();
    // The program starts itself again with --case for each measurement. An index of -1 means the
    // option is absent, and then this is the parent that runs the rounds.
    const qsizetype caseArgument = rawArguments.indexOf(QStringLiteral("--case"));
    if (caseArgument > 0 && caseArgument + 1 < rawArguments.size()) {
        QApplication application(argc, argv);
        // What follows the case's name: "--case bare 900 600 7" leaves 900, 600 and 7.
        const QStringList rest = rawArguments.mid(caseArgument + 2);
        if (rawArguments.at(caseArgument + 1) == QStringLiteral("setup") && rest.size() == 4)
            return runSetupWindow(rest.at(0), rest.at(1), rest.at(2), rest.at(3));
        if (rawArguments.at(caseArgument + 1) == QStringLiteral("bare") && rest.size() == 3)
            return runBareWindow(QSize(rest.at(0).toInt(), rest.at(1).toInt()), rest.at(2).toInt());
        if (rawArguments.at(caseArgument + 1) == QStringLiteral("shape")) {
            const auto [size, tabs] = setupWindowShape();
            std::printf("%d %d %d\n", size.width(), size.height(), tabs);
            return 0;
        }
        // An unknown case or a wrong number of arguments; the parent sees the code as a failed
        // case.
        return 2;
    }

    QCoreApplication application(argc, argv);
    const int rounds = roundsOption(rawArguments, 5);

    OwnXServer xServer;
    const QString display = xServer.start();
    // Changes only the children's environment. The parent is a QCoreApplication and needs no
    // display.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (display.isEmpty()) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    } else {
        environment.insert(QStringLiteral("DISPLAY"), display);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    }

    QProcess service;
    service.start(QStringLiteral(GRILLORA_BENCH_SERVICE), {});
    // These three calls read one stream and must keep the order in which the service prints the
    // lines.
    const QString baseURL = lineStartingWith(service, QStringLiteral("Stand-in account service: "));
    const QString certificatePath = lineStartingWith(service, QStringLiteral("Certificate: "));
    const QString accountLine = lineStartingWith(service, QStringLiteral("Demo account "));
    const QString accountID = accountLine.left(accountLine.indexOf(QLatin1Char(':')));
    // Declared before the hub, so it is destroyed after it and the link's folder lasts as long as
    // the hub does.
    QTemporaryDir folder;
    QProcess hub;
    hub.start(QStringLiteral(GRILLORA_BENCH_HUB),
              {QStringLiteral("--link"), folder.filePath(QStringLiteral("dev/ttyUSB0"))});
    hub.waitForReadyRead(20000);
    const QString devicePath = QString::fromLocal8Bit(hub.readLine()).trimmed();
    if (baseURL.isEmpty() || accountID.isEmpty() || devicePath.isEmpty()) {
        out << "setup memory: a stand-in did not start\n";
        stop(service);
        stop(hub);
        return 1;
    }

    QProcess shapeProcess;
    shapeProcess.setProcessEnvironment(environment);
    shapeProcess.start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--case"), QStringLiteral("shape")});
    shapeProcess.waitForFinished(60000);
    // If the shape process printed nothing, this holds one empty string; the bare case then gets
    // one argument instead of three and fails with code 2.
    const QStringList shape =
        QString::fromLocal8Bit(shapeProcess.readAllStandardOutput()).trimmed().split(u' ');

    // The order after the case's name must match the parameters of runSetupWindow.
    const QStringList setupArguments = {
        QStringLiteral("--case"), QStringLiteral("setup"), baseURL, certificatePath, accountID, devicePath};
    const QStringList bareArguments = QStringList{QStringLiteral("--case"), QStringLiteral("bare")} + shape;
    std::vector<double> setupPeak, barePeak, setupThreads, bareThreads;
    QByteArray setupNames, bareNames;
    std::map<QByteArray, qint64> setupMappings, bareMappings;
    for (int round = 0; round < rounds; ++round) {
        for (int turn = 0; turn < 2; ++turn) {
            // The order swaps each round: setup then bare in round 0, bare then setup in round 1.
            // A slow drift of the machine thus does not always favour the same case.
            const bool setupTurn = (round + turn) % 2 == 0;
            const std::optional<Figures> figures =
                runInFreshProcess(environment, setupTurn ? setupArguments : bareArguments);
            if (!figures) {
                out << "setup memory: a case failed\n";
                stop(service);
                stop(hub);
                return 1;
            }
            (setupTurn ? setupPeak : barePeak).push_back(figures->peakMiB);
            (setupTurn ? setupThreads : bareThreads).push_back(figures->threads);
            (setupTurn ? setupNames : bareNames) = figures->names;
            (setupTurn ? setupMappings : bareMappings) = figures->mappings;
        }
    }
    stop(service);
    stop(hub);

    using namespace BenchStatistics;
    out << "peak resident memory (VmHWM) after every tab of the setup window, "
        << (display.isEmpty() ? QStringLiteral("offscreen") : QStringLiteral("X server ") + display) << ", "
        << rounds << " fresh processes each, interleaved\n"
        << "  setup window: " << summary(setupPeak, QStringLiteral("MiB"), 1) << '\n'
        << "  bare window " << shape.join(u'x') << " tabs: " << summary(barePeak, QStringLiteral("MiB"), 1)
        << '\n'
        << "  " << ratioLine(QStringLiteral("peak memory"), median(setupPeak), median(barePeak), memoryGoal)
        << '\n'
        << "threads then\n"
        << "  setup window: " << summary(setupThreads, QString(), 0) << "  (" << setupNames << ")\n"
        << "  bare window:  " << summary(bareThreads, QString(), 0) << "  (" << bareNames << ")\n";

    std::vector<std::pair<qint64, QByteArray>> differences;
    differences.reserve(setupMappings.size());
    // A mapping that the bare window lacks counts in full, since the lookup yields 0: 1500 kB
    // against none gives 1500, against 1200 gives 300. Mappings found only in the bare window are
    // not listed.
    for (const auto &[mapping, kB] : setupMappings)
        differences.emplace_back(kB - bareMappings[mapping], mapping);
    // Sorting through reverse iterators puts the largest difference first, so the cut at
    // shownMappings keeps the biggest ones.
    std::sort(differences.rbegin(), differences.rend());
    out << "resident memory at the end beyond the bare window's, by mapping (last round, kB):";
    for (std::size_t index = 0; index < std::min<std::size_t>(differences.size(), shownMappings); ++index)
        out << ' ' << differences[index].second << " +" << differences[index].first;
    out << '\n';
    return 0;
}
