// A firmware update through the real utilities pane to the simulated hub's bootloader over a
// pseudo-terminal: a file of 300 lines, timed from the bootloader's "U" to the "Finished Updating
// Firmware" alert, against the pacing floor (0.1 s after every line, plus every byte at 9600 baud, ten
// bits a character); and the worst lateness of a 10 ms timer on the main event loop over the same span.
//
// A pseudo-terminal takes the bytes at once whatever its speed, so the floor's byte time is what a real
// line at 9600 baud would add; the measured time carries only the pauses and our own overhead.
//
//   bench_firmware_upload [--rounds N]   (default 3; each round takes about 30 s)

#include "BenchStatistics.h"
#include "MainThreadStallWatch.h"
#include "UtilitiesPaneFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProgressBar>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <algorithm>

namespace {
constexpr int records = 299; // and the end-of-file record: 300 lines
constexpr double lineGoal = 1.02;
constexpr double stallGoalMs = 50;

QByteArray firmwareFile() {
    QByteArray file;
    for (int record = 0; record < records; ++record)
        file += ":10" + QByteArray::number(record * 16, 16).toUpper().rightJustified(4, '0') +
                "00214601360121470136007EFE09D2190140\n";
    return file + ":00000001FF\n";
}

struct Round {
    bool completed = false;
    double seconds = 0;
    double worstStallMs = 0;
    double toFirstLineMs = 0;           // from the "U" to the first line written
    std::vector<double> lineOverheadMs; // each line's time beyond its pause
    double afterLastLineMs = 0;         // from the last line written to the alert
};

Round uploadOnce(const QByteArray &file) {
    Round round;
    UtilitiesPaneFixture fixture;
    if (!fixture.isReady())
        return round;
    MainThreadStallWatch watch;
    QElapsedTimer sinceUpload;
    QObject::connect(&fixture.hub, &SimulatedHub::answerPieceSent, [&](const QByteArray &bytes) {
        if (bytes == "U" && !sinceUpload.isValid()) {
            sinceUpload.start();
            watch.start();
        }
    });
    QElapsedTimer sinceLine;
    QObject::connect(fixture.uploadProgress(), &QProgressBar::valueChanged, [&](int value) {
        if (value <= 0 || !sinceUpload.isValid())
            return;
        if (!sinceLine.isValid())
            round.toFirstLineMs = double(sinceUpload.nsecsElapsed()) / 1e6;
        else
            round.lineOverheadMs.push_back(double(sinceLine.nsecsElapsed()) / 1e6 - 100);
        sinceLine.start();
    });
    // A plain event loop, as the application runs: QTest's waiting sleeps 10 ms between its passes, which
    // would make every pause late.
    QEventLoop untilAlert;
    bool alerted = false;
    fixture.dialogs.whileAlertIsShown([&](const ScriptedDialogs::Alert &alert) {
        if (alerted || !sinceUpload.isValid())
            return;
        alerted = true;
        untilAlert.quit();
        round.seconds = double(sinceUpload.nsecsElapsed()) / 1e9;
        round.worstStallMs = watch.stop();
        if (sinceLine.isValid())
            round.afterLastLineMs = double(sinceLine.nsecsElapsed()) / 1e6;
        round.completed = alert.title == QStringLiteral("Finished Updating Firmware");
    });
    fixture.dialogs.answerNextQuestion(false);
    fixture.dialogs.answerNextQuestion(true);
    fixture.dialogs.chooseNextFile(fixture.writeFile(QStringLiteral("grillora.hex"), file));
    fixture.press(QStringLiteral("Update firmware"));
    QTimer::singleShot(std::chrono::minutes(2), &untilAlert, &QEventLoop::quit);
    if (!alerted)
        untilAlert.exec();
    return round;
}
} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    int rounds = 3;
    const QStringList arguments = application.arguments();
    const int roundsAt = arguments.indexOf(QStringLiteral("--rounds"));
    if (roundsAt > 0 && roundsAt + 1 < arguments.size())
        rounds = std::max(1, arguments.at(roundsAt + 1).toInt());

    const QByteArray file = firmwareFile();
    // Every line, the last empty one after the final LF included, is followed by its pause; the bytes
    // on the line are the file's without its line ends.
    const int lines = int(file.count('\n')) + 1;
    const qsizetype bytes = file.size() - file.count('\n');
    const double floorSeconds = lines * 0.1 + double(bytes) * 10 / 9600;

    std::vector<double> seconds;
    std::vector<double> stalls;
    std::vector<double> toFirstLine, lineOverhead, afterLastLine;
    QTextStream out(stdout);
    for (int index = 0; index < rounds; ++index) {
        const Round round = uploadOnce(file);
        if (!round.completed) {
            out << "firmware upload: round " << index + 1 << " did not finish" << Qt::endl;
            return 1;
        }
        seconds.push_back(round.seconds);
        stalls.push_back(round.worstStallMs);
        toFirstLine.push_back(round.toFirstLineMs);
        lineOverhead.insert(lineOverhead.end(), round.lineOverheadMs.begin(), round.lineOverheadMs.end());
        afterLastLine.push_back(round.afterLastLineMs);
    }

    using namespace BenchStatistics;
    out << "firmware upload: " << lines << " lines, " << bytes << " bytes, " << rounds << " rounds"
        << Qt::endl;
    out << "  upload time: " << summary(seconds, QStringLiteral("s"), 3) << Qt::endl;
    out << "  pacing floor: " << QString::number(floorSeconds, 'f', 3) << " s (" << lines << " x 0.1 s + "
        << QString::number(double(bytes) * 10 / 9600, 'f', 3) << " s of bytes at 9600 baud)" << Qt::endl;
    out << "  "
        << ratioLine(QStringLiteral("upload time / pacing floor"), median(seconds), floorSeconds, lineGoal)
        << Qt::endl;
    out << "  upload time / pauses alone: " << QString::number(median(seconds) / (lines * 0.1), 'f', 3)
        << Qt::endl;
    out << "  where the time beyond the pauses goes: \"U\" to the first line "
        << summary(toFirstLine, QStringLiteral("ms"), 1) << Qt::endl
        << "    each line beyond its 0.1 s pause " << summary(lineOverhead, QStringLiteral("ms"), 2)
        << Qt::endl
        << "    last line to the alert " << summary(afterLastLine, QStringLiteral("ms"), 1) << Qt::endl;
    const double worst = *std::max_element(stalls.begin(), stalls.end());
    out << "  main loop worst stall: " << summary(stalls, QStringLiteral("ms"), 1) << "; worst "
        << QString::number(worst, 'f', 1) << " ms (goal under " << stallGoalMs
        << " ms: " << (worst < stallGoalMs ? "met" : "missed") << ")" << Qt::endl;
    return 0;
}
