#include "ChosenFirmwareReading.h"

#include "IntelHexCheck.h"
#include "ModalPlacement.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <functional>

namespace {
constexpr int progressSteps = 1000;

QString translated(const char *text) {
    return QCoreApplication::translate("ChosenFirmwareReading", text);
}

int progressOf(const FirmwareFile::SlicedReading &reading) {
    if (reading.size() <= 0)
        return 0;
    return int(std::min<qint64>(progressSteps, reading.bytesRead() * progressSteps / reading.size()));
}

// Every control named for screen readers (and tests): the bar by its label's text, the button by its
// caption.
void prepare(QProgressDialog &progress, const QString &path, qint64 size) {
    const QString text =
        translated(QT_TRANSLATE_NOOP("ChosenFirmwareReading", "Reading and checking the firmware file %1"))
            .arg(QFileInfo(path).fileName());
    progress.setWindowTitle(QApplication::applicationDisplayName());
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    progress.setLabel(label);
    auto *bar = new QProgressBar;
    bar->setAccessibleName(text);
    progress.setBar(bar);
    // The dialog's own button: Escape presses only that one.
    progress.setCancelButtonText(translated(QT_TRANSLATE_NOOP("ChosenFirmwareReading", "Cancel")));
    if (auto *cancel = progress.findChild<QPushButton *>())
        cancel->setAccessibleName(cancel->text());
    progress.setRange(0, progressSteps);
    progress.setMinimumDuration(int(ChosenFirmwareReading::shownAfter.count()));
    progress.setValue(0);
    // As the alerts are: over the window, not its child.
    placeOverWindow(progress, QApplication::activeWindow());
    if (size > ChosenFirmwareReading::shownAtOnceFrom)
        progress.show();
}

// Until the reading has ended (true), or it was cancelled or the program ends (false). A slice a pass of
// the event loop; the lines read are checked as they come, until the check has found its problem.
bool readUnderProgress(const QString &path, FirmwareFile::SlicedReading &reading,
                       const std::function<void()> &checkNewLines) {
    QProgressDialog progress;
    prepare(progress, path, reading.size());
    QEventLoop loop;
    QTimer slices;
    QObject::connect(&slices, &QTimer::timeout, &loop, [&] {
        if (!reading.readNextSlice()) {
            slices.stop();
            loop.quit();
            return;
        }
        checkNewLines();
        progress.setValue(progressOf(reading));
    });
    // Cancel, Escape and closing the window.
    QObject::connect(&progress, &QProgressDialog::canceled, &loop, [&] {
        slices.stop();
        loop.quit();
    });
    slices.start(0);
    loop.exec();
    return reading.hasEnded();
}
} // namespace

ChosenFirmwareReading::Outcome ChosenFirmwareReading::readAndCheck(const QString &path) {
    FirmwareFile::SlicedReading reading(path);
    IntelHexCheck::LineByLine check;
    qsizetype linesChecked = 0;
    const auto checkNewLines = [&] {
        const QStringList &lines = reading.lines();
        for (; linesChecked < lines.size() && !check.hasFoundProblem(); ++linesChecked)
            check.take(lines.at(linesChecked));
    };
    if (!reading.hasEnded() && !readUnderProgress(path, reading, checkNewLines))
        return {true, {}, {}};
    const FirmwareFile::Reading file = reading.result();
    if (!file.problem.isNull())
        return {false, file, {}};
    checkNewLines();
    return {false, file, check.firstProblem()};
}
