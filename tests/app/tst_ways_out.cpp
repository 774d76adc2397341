// Every way out ends the program, in every state, as a process of its own: the demo (the real application
// with the stand-in service over TLS and the simulated hub on a pseudo-terminal) driven into a state by
// ways_out_child, and the installed program and the demo launcher themselves at their start. A process that
// has not ended a few seconds after it was asked to is a failure (and is killed), never a hung suite; the
// exit status and what the program says are checked exactly.

#include "EndOnSignals.h"
#include "FirmwareImage.h"
#include "HubCommandInterpreter.h"
#include "QuitDuringUpdate.h"
#include "SimulatedHub.h"
#include "UnfinishedUpdateRecord.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

namespace {
// How long the child may take to reach its state (a loaded machine, a sanitizer build), and to end.
constexpr int patienceToReachState = 120000;
constexpr int patienceToEnd = 5000;

enum class Way { QuitMenu, CtrlQ, CloseWindow, SessionEnd, Terminate, Interrupt };

struct Ending {
    bool ended = false;
    int exitCode = -1;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    QString out;
    QString err;
};

// Reads standard output until a line equal to the given one has come; false when the process ended first
// or took too long.
bool awaitLine(QProcess &process, QString &out, const QString &line) {
    QDeadlineTimer deadline(patienceToReachState);
    while (!out.split(QLatin1Char('\n')).contains(line)) {
        if (process.state() == QProcess::NotRunning || deadline.hasExpired())
            return false;
        process.waitForReadyRead(int(std::max<qint64>(deadline.remainingTime(), 1)));
        out += QString::fromLocal8Bit(process.readAllStandardOutput());
    }
    return true;
}

// The same while this thread's event loop runs, for a test whose hub the child talks to.
bool awaitLineServing(QProcess &process, QString &out, const QString &line) {
    return QTest::qWaitFor(
               [&] {
                   out += QString::fromLocal8Bit(process.readAllStandardOutput());
                   return out.split(QLatin1Char('\n')).contains(line) ||
                          process.state() == QProcess::NotRunning;
               },
               patienceToReachState) &&
           out.split(QLatin1Char('\n')).contains(line);
}

// True once the process catches SIGTERM and SIGINT: their handlers are in place (SigCgt in its status).
bool catchesEndingSignals(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    const QRegularExpressionMatch caught =
        QRegularExpression(QStringLiteral("^SigCgt:\\s*([0-9a-f]+)$"), QRegularExpression::MultilineOption)
            .match(QString::fromLatin1(status.readAll()));
    const qulonglong mask = caught.captured(1).toULongLong(nullptr, 16);
    const qulonglong wanted = (1ULL << (SIGTERM - 1)) | (1ULL << (SIGINT - 1));
    return caught.hasMatch() && (mask & wanted) == wanted;
}

void takeWayOut(QProcess &process, Way way) {
    const auto command = [&process](const char *line) {
        process.write(line);
        process.write("\n");
        process.waitForBytesWritten();
    };
    switch (way) {
    case Way::QuitMenu:
        return command("quit");
    case Way::CtrlQ:
        return command("ctrl-q");
    case Way::CloseWindow:
        return command("close");
    case Way::SessionEnd:
        return command("session-end");
    case Way::Terminate:
        ::kill(pid_t(process.processId()), SIGTERM);
        return;
    case Way::Interrupt:
        ::kill(pid_t(process.processId()), SIGINT);
        return;
    }
}

Ending awaitEnd(QProcess &process, const QString &out) {
    Ending ending;
    ending.ended = process.waitForFinished(patienceToEnd);
    if (!ending.ended) {
        process.kill();
        process.waitForFinished();
    }
    ending.exitCode = process.exitCode();
    ending.exitStatus = process.exitStatus();
    ending.out = out + QString::fromLocal8Bit(process.readAllStandardOutput());
    ending.err = QString::fromLocal8Bit(process.readAllStandardError());
    return ending;
}

// The same while this thread's event loop runs.
Ending awaitEndServing(QProcess &process, const QString &out) {
    if (!QTest::qWaitFor([&process] { return process.state() == QProcess::NotRunning; }, patienceToEnd))
        return awaitEnd(process, out);
    Ending ending;
    ending.ended = true;
    ending.exitCode = process.exitCode();
    ending.exitStatus = process.exitStatus();
    ending.out = out + QString::fromLocal8Bit(process.readAllStandardOutput());
    ending.err = QString::fromLocal8Bit(process.readAllStandardError());
    return ending;
}

QStringList linesOf(const QString &text) {
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Starts ways_out_child, which drives the demo into the state; true once it says it is there.
bool startInState(QProcess &child, const QString &state, QString &out,
                  const QProcessEnvironment &base = QProcessEnvironment::systemEnvironment(),
                  const QStringList &arguments = {}) {
    QProcessEnvironment environment = base;
    environment.insert(QStringLiteral("GRILLORA_TEST_STATE"), state);
    child.setProcessEnvironment(environment);
    child.start(QStringLiteral(GRILLORA_WAYS_OUT_CHILD), arguments);
    // A hub given on the command line is this test's, served by this thread's event loop.
    if (arguments.isEmpty() ? awaitLine(child, out, QStringLiteral("ready"))
                            : awaitLineServing(child, out, QStringLiteral("ready")))
        return true;
    out += QString::fromLocal8Bit(child.readAllStandardError());
    return false;
}

// The one record in a state folder; none when there is none, or more than one.
std::optional<UnfinishedUpdate> recordIn(const QString &stateFolder) {
    const QDir folder(stateFolder + QStringLiteral("/grillora-setup"));
    const QStringList records = folder.entryList({QStringLiteral("firmware-update-*.json")}, QDir::Files);
    if (records.size() != 1)
        return std::nullopt;
    QFile file(folder.filePath(records.constFirst()));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return UnfinishedUpdateRecord::fromJson(file.readAll());
}

const QString updateCutShort = EndOnSignals::updateCutShortLine();
} // namespace

Q_DECLARE_METATYPE(Way)

class WaysOutTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void demoInEachState_data();
    void demoInEachState();
    void quitDuringAnUploadAsksFirst_data();
    void quitDuringAnUploadAsksFirst();
    void sigtermDuringAnUploadEndsAfterTheLine();
    void updateCutBySigtermIsFinishedAfterARestart_data();
    void updateCutBySigtermIsFinishedAfterARestart();
    void programAndDemoAtTheirStart_data();
    void programAndDemoAtTheirStart();
};

void WaysOutTest::demoInEachState_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<Way>("way");
    QTest::addColumn<int>("exitCode");

    const QList<std::pair<const char *, Way>> ways{
        {"File > Quit", Way::QuitMenu}, {"Ctrl+Q", Way::CtrlQ},     {"closing the window", Way::CloseWindow},
        {"SIGTERM", Way::Terminate},    {"SIGINT", Way::Interrupt},
    };
    // After a login, every tab and a device choice, the hub's answer, with a request to the hub or to the
    // service still out, and after a firmware update.
    for (const char *state : {"login", "logged-in", "every-tab", "hub-answered", "hub-request-out",
                              "service-request-out", "after-update"}) {
        for (const auto &[name, way] : ways)
            QTest::addRow("%s, %s", state, name)
                << QString::fromLatin1(state) << way
                << (way == Way::Terminate ? EndOnSignals::terminatedStatus : 0);
    }
    // An alert still up (a nested event loop): the window is out of the user's reach, the signals are not.
    QTest::addRow("alert up, SIGTERM")
        << QStringLiteral("alert-up") << Way::Terminate << EndOnSignals::terminatedStatus;
    QTest::addRow("alert up, SIGINT") << QStringLiteral("alert-up") << Way::Interrupt << 0;
    // A chosen firmware file read under its progress (a nested event loop of its own).
    QTest::addRow("reading a firmware file, SIGTERM")
        << QStringLiteral("reading-firmware") << Way::Terminate << EndOnSignals::terminatedStatus;
    QTest::addRow("reading a firmware file, SIGINT")
        << QStringLiteral("reading-firmware") << Way::Interrupt << 0;
}

void WaysOutTest::demoInEachState() {
    QFETCH(QString, state);
    QFETCH(Way, way);
    QFETCH(int, exitCode);
    QProcess child;
    QString out;
    QVERIFY2(startInState(child, state, out), qPrintable(out));
    if (state == QLatin1String("alert-up"))
        QVERIFY(awaitLine(child, out, QStringLiteral("alert up")));

    takeWayOut(child, way);
    const Ending ending = awaitEnd(child, out);

    QVERIFY2(ending.ended,
             qPrintable(QStringLiteral("still running %1 ms after the way out").arg(patienceToEnd)));
    QCOMPARE(ending.exitStatus, QProcess::NormalExit);
    QCOMPARE(ending.exitCode, exitCode);
    QVERIFY2(!ending.err.contains(updateCutShort), qPrintable(ending.err));
    if (state == QLatin1String("reading-firmware"))
        QVERIFY2(ending.out.contains(QStringLiteral("\nreading cancelled\n")), qPrintable(ending.out));
}

void WaysOutTest::quitDuringAnUploadAsksFirst_data() {
    QTest::addColumn<Way>("way");
    QTest::newRow("File > Quit") << Way::QuitMenu;
    QTest::newRow("Ctrl+Q") << Way::CtrlQ;
    QTest::newRow("closing the window") << Way::CloseWindow;
    QTest::newRow("SIGINT") << Way::Interrupt;
}

// The question comes first; the child answers "quit anyway", and the program ends with status 0.
void WaysOutTest::quitDuringAnUploadAsksFirst() {
    QFETCH(Way, way);
    QProcess child;
    QString out;
    QVERIFY2(startInState(child, QStringLiteral("during-upload"), out), qPrintable(out));

    takeWayOut(child, way);
    const Ending ending = awaitEnd(child, out);

    QVERIFY(ending.ended);
    QCOMPARE(ending.exitStatus, QProcess::NormalExit);
    QCOMPARE(ending.exitCode, 0);
    QCOMPARE(linesOf(ending.out).filter(QStringLiteral("asked: ")),
             QStringList{QStringLiteral("asked: ") + QuitDuringUpdate::question()});
}

// Nobody can answer SIGTERM: the upload stops once its line has left the wire, the hub stays in its
// bootloader with the lines it took, and standard error says so, in one line. Before it, the desktop
// session's end asks first, as Quit does.
void WaysOutTest::sigtermDuringAnUploadEndsAfterTheLine() {
    QProcess child;
    QString out;
    QVERIFY2(startInState(child, QStringLiteral("during-upload"), out), qPrintable(out));
    takeWayOut(child, Way::SessionEnd);
    QVERIFY(awaitLine(child, out, QStringLiteral("session ends")));

    takeWayOut(child, Way::Terminate);
    const Ending ending = awaitEnd(child, out);

    QVERIFY(ending.ended);
    QCOMPARE(ending.exitStatus, QProcess::NormalExit);
    QCOMPARE(ending.exitCode, EndOnSignals::terminatedStatus);
    QCOMPARE(linesOf(ending.err).filter(updateCutShort), QStringList{updateCutShort});
    QCOMPARE(linesOf(ending.out).filter(QStringLiteral("asked: ")),
             QStringList{QStringLiteral("asked: ") + QuitDuringUpdate::question()});
    // The demo's hub tells what its bootloader recorded only for an upload that reached its end.
    QVERIFY2(!ending.out.contains(QStringLiteral("recorded")), qPrintable(ending.out));
}

void WaysOutTest::updateCutBySigtermIsFinishedAfterARestart_data() {
    QTest::addColumn<int>("cutAfterLines"); // SIGTERM once the hub has taken this many whole lines
    QTest::newRow("after the first line") << 1;
    QTest::newRow("mid-file") << 20;
    QTest::newRow("in the next-to-last line") << 38;
}

// The hub is this test's, on a pseudo-terminal at a real line's pace, and outlives both runs of the
// demo, which is given its path; the two runs share one state folder.
void WaysOutTest::updateCutBySigtermIsFinishedAfterARestart() {
    QFETCH(int, cutAfterLines);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    SimulatedHub hub;
    QVERIFY(hub.start());
    QVERIFY(hub.placeLinkAt(folder.filePath(QStringLiteral("dev/ttyUSB0"))));
    hub.setKeepsPowerWhenUnplugged(true);
    hub.setLineRate(960);
    const QByteArray file = FirmwareImage::ofRecords(40);
    // As the program cuts the file: the text after its last line end is one more (empty) line.
    const int lineCount = int(file.split('\n').size());
    const QString firmwarePath = folder.filePath(QStringLiteral("grillora.hex"));
    QVERIFY(FirmwareImage::writeTo(firmwarePath, file));
    const QString stateFolder = folder.filePath(QStringLiteral("state"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_STATE_HOME"), stateFolder);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.filePath(QStringLiteral("config-first")));
    environment.insert(QStringLiteral("GRILLORA_TEST_FIRMWARE"), firmwarePath);
    const QStringList arguments{QStringLiteral("--device"), hub.devicePath()};

    {
        QProcess child;
        QString out;
        QVERIFY2(startInState(child, QStringLiteral("upload-to-cut"), out, environment, arguments),
                 qPrintable(out));
        QVERIFY(QTest::qWaitFor([&] { return hub.firmwareLines().size() >= cutAfterLines; },
                                patienceToReachState));
        takeWayOut(child, Way::Terminate);
        const Ending ending = awaitEndServing(child, out);
        QVERIFY(ending.ended);
        QCOMPARE(ending.exitStatus, QProcess::NormalExit);
        QCOMPARE(ending.exitCode, EndOnSignals::terminatedStatus);
        QCOMPARE(linesOf(ending.err).filter(updateCutShort), QStringList{updateCutShort});
    }
    QVERIFY(hub.takesLines());
    const std::optional<UnfinishedUpdate> record = recordIn(stateFolder);
    QVERIFY(record);
    QCOMPARE(record->device, hub.devicePath());
    QCOMPARE(record->filePath, firmwarePath);
    QCOMPARE(record->fileSize, file.size());
    QCOMPARE(record->sha256, QCryptographicHash::hash(file, QCryptographicHash::Sha256).toHex());
    QCOMPARE(record->lineCount, lineCount);
    QVERIFY2(record->linesSent > 0 && record->linesSent < lineCount,
             qPrintable(QString::number(record->linesSent)));

    hub.clearReceived();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.filePath(QStringLiteral("config-second")));
    QProcess child;
    QString out;
    QVERIFY2(startInState(child, QStringLiteral("finish-update"), out, environment, arguments),
             qPrintable(out));
    QVERIFY2(awaitLineServing(child, out, QStringLiteral("finished")), qPrintable(out));
    // Every alert of the run: those of Finish update.
    const QStringList alerts = linesOf(out).filter(QStringLiteral("alert: "));
    QCOMPARE(alerts,
             (QStringList{QStringLiteral("alert: Finished Updating Firmware | Success"),
                          QStringLiteral(
                              "alert: The hub now runs firmware version 10.5. | Device Firmware Version")}));
    QVERIFY(linesOf(out).contains(QStringLiteral("notice shown")));
    QCOMPARE(hub.flash(), HubCommandInterpreter::flashOf(file));
    QVERIFY(hub.received().endsWith(QByteArray(file).replace('\n', "") + "4"));
    QVERIFY(!hub.inBootloader());
    QVERIFY(!recordIn(stateFolder));
    QVERIFY(QDir(stateFolder + QStringLiteral("/grillora-setup"))
                .entryList({QStringLiteral("firmware-update-*")}, QDir::Files)
                .isEmpty());

    takeWayOut(child, Way::QuitMenu);
    const Ending ending = awaitEndServing(child, out);
    QVERIFY(ending.ended);
    QCOMPARE(ending.exitStatus, QProcess::NormalExit);
    QCOMPARE(ending.exitCode, 0);
}

void WaysOutTest::programAndDemoAtTheirStart_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("program, SIGTERM")
        << QStringLiteral(GRILLORA_SETUP_EXECUTABLE) << SIGTERM << EndOnSignals::terminatedStatus;
    QTest::newRow("program, SIGINT") << QStringLiteral(GRILLORA_SETUP_EXECUTABLE) << SIGINT << 0;
    QTest::newRow("demo, SIGTERM") << QStringLiteral(GRILLORA_DEMO_EXECUTABLE) << SIGTERM
                                   << EndOnSignals::terminatedStatus;
    QTest::newRow("demo, the first Ctrl+C") << QStringLiteral(GRILLORA_DEMO_EXECUTABLE) << SIGINT << 0;
}

// As installed: nothing drives them; the signal comes once their handlers are in place.
void WaysOutTest::programAndDemoAtTheirStart() {
    QFETCH(QString, program);
    QFETCH(int, signalNumber);
    QFETCH(int, exitCode);
    QProcess child;
    child.start(program, {});
    QVERIFY(child.waitForStarted());
    QVERIFY(
        QTest::qWaitFor([&child] { return catchesEndingSignals(child.processId()); }, patienceToReachState));

    ::kill(pid_t(child.processId()), signalNumber);
    const Ending ending = awaitEnd(child, QString());

    QVERIFY2(ending.ended,
             qPrintable(QStringLiteral("still running %1 ms after the signal").arg(patienceToEnd)));
    QCOMPARE(ending.exitStatus, QProcess::NormalExit);
    QCOMPARE(ending.exitCode, exitCode);
}

QTEST_GUILESS_MAIN(WaysOutTest)
#include "tst_ways_out.moc"
