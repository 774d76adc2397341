// A chosen firmware file of nearly 16 MiB (the largest taken), valid Intel HEX, read and checked as the
// Utilities pane reads it: a slice a pass of the event loop under its progress, on screen. The time it
// takes, and the worst lateness of a 10 ms timer on the main event loop meanwhile, against reading and
// checking the same file in one go (the file read whole, decoded, cut into lines and checked), which holds
// the loop for all of its time.
//
//   bench_firmware_file [--rounds N]   (default 5)

#include "BenchStatistics.h"
#include "ChosenFirmwareReading.h"
#include "FirmwareFile.h"
#include "FirmwareImage.h"
#include "IntelHexCheck.h"
#include "MainThreadStallWatch.h"
#include "RoundsOption.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <algorithm>

namespace {
// 44 bytes a record with its LF: just under 16 MiB.
constexpr int records = 381000;
constexpr double stallGoalMs = 50;
constexpr double timeGoal = 1.5;

struct Round {
    bool passed = false;
    double seconds = 0;
    double worstStallMs = 0;
};

// Measured while the event loop runs, as it does in the application: a reading started from a timer.
Round measured(const std::function<bool()> &readAndCheck) {
    Round round;
    MainThreadStallWatch watch;
    QTimer::singleShot(0, [&] {
        watch.start();
        const qint64 start = BenchStatistics::monotonicNanoseconds();
        round.passed = readAndCheck();
        round.seconds = double(BenchStatistics::monotonicNanoseconds() - start) / 1e9;
        round.worstStallMs = watch.stop();
        QCoreApplication::exit(0);
    });
    QCoreApplication::exec();
    return round;
}

bool sliced(const QString &path) {
    const ChosenFirmwareReading::Outcome outcome = ChosenFirmwareReading::readAndCheck(path);
    return !outcome.cancelled && outcome.file.problem.isNull() && outcome.hexProblem.isNull();
}

bool inOneGo(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    const QByteArray sha256 = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
    const QStringList lines = FirmwareFile::cutIntoLines(QString::fromUtf8(bytes));
    return !sha256.isEmpty() && IntelHexCheck::firstProblem(lines).isNull();
}
} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int rounds = roundsOption(application.arguments(), 5);
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("grillora.hex"));
    const QByteArray image = FirmwareImage::ofRecords(records);
    QTextStream out(stdout);
    if (image.size() > FirmwareFile::largestFile || !FirmwareImage::writeTo(path, image)) {
        out << "firmware file: the file could not be made" << Qt::endl;
        return 1;
    }

    std::vector<double> ratios, slicedSeconds, oneGoSeconds, slicedStalls, oneGoStalls;
    for (int index = 0; index < rounds; ++index) {
        const Round slicedRound = measured([&] { return sliced(path); });
        const Round oneGoRound = measured([&] { return inOneGo(path); });
        if (!slicedRound.passed || !oneGoRound.passed) {
            out << "firmware file: round " << index + 1 << " did not read the file as firmware" << Qt::endl;
            return 1;
        }
        ratios.push_back(slicedRound.seconds / oneGoRound.seconds);
        slicedSeconds.push_back(slicedRound.seconds * 1000);
        oneGoSeconds.push_back(oneGoRound.seconds * 1000);
        slicedStalls.push_back(slicedRound.worstStallMs);
        oneGoStalls.push_back(oneGoRound.worstStallMs);
    }

    using namespace BenchStatistics;
    const auto verdict = [](bool met) { return met ? "met" : "missed"; };
    const double worstStall = *std::max_element(slicedStalls.begin(), slicedStalls.end());
    out << "firmware file: " << image.size() << " bytes, " << records + 1 << " lines, " << rounds << " rounds"
        << Qt::endl;
    out << "  read and checked a slice a pass: " << summary(slicedSeconds, QStringLiteral("ms"), 1)
        << Qt::endl;
    out << "  in one go: " << summary(oneGoSeconds, QStringLiteral("ms"), 1) << Qt::endl;
    out << "  time / in one go: " << summary(ratios, QString(), 3) << " (goal at most " << timeGoal << ": "
        << verdict(median(ratios) <= timeGoal) << ")" << Qt::endl;
    out << "  main loop worst stall, a slice a pass: " << summary(slicedStalls, QStringLiteral("ms"), 1)
        << "; worst " << QString::number(worstStall, 'f', 1) << " ms (goal under " << stallGoalMs
        << " ms: " << verdict(worstStall < stallGoalMs) << ")" << Qt::endl;
    out << "  main loop worst stall, in one go: " << summary(oneGoStalls, QStringLiteral("ms"), 1)
        << Qt::endl;
    return 0;
}
