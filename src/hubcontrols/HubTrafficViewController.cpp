/*
 * Shows the shared traffic log in a window and keeps the two in step through the log's signals.
 * The constructor connects them and then loads the lines already logged; after that each lineAdded
 * appends one line and cleared empties the view. Whether the view scrolls along depends on
 * followingNewest, which the scroll bar's position sets and followNewestLine() reads. Copying and
 * saving both take the text from the view through logText().
 */
#include "HubTrafficViewController.h"

#include "Dialogs.h"
#include "HubTrafficLog.h"
#include "ui_HubTrafficViewController.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QScrollBar>
#include <QShortcut>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {
// Only marked for translation here; tr() translates it at use, and finds it because the context
// named here is the class's name.
const char *const saveCaption = QT_TRANSLATE_NOOP("HubTrafficViewController", "Save the hub traffic log");
const QString suggestedFileName = QStringLiteral("hub-traffic.txt");
const char *const notSavedTitle = QT_TRANSLATE_NOOP("HubTrafficViewController", "The log could not be saved");
// How long a confirmation stays in the status bar.
constexpr int confirmationMs = 4000;
} // namespace

HubTrafficViewController::HubTrafficViewController(QWidget *parent)
    : ui(std::make_unique<Ui::HubTrafficViewController>())
    , trafficWindow(new QWidget(parent, Qt::Window))
    , log(HubTrafficLog::shared()) {
    ui->setupUi(trafficWindow);
    // The view keeps as many lines as the log's own limit and drops its oldest by itself, so
    // appending is enough and the text need not be rebuilt.
    ui->trafficLog->setMaximumBlockCount(int(HubTrafficLog::lineLimit));
    ui->trafficLog->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    connect(ui->copyLogButton, &QPushButton::clicked, this, &HubTrafficViewController::copyLog);
    connect(ui->saveLogButton, &QPushButton::clicked, this, &HubTrafficViewController::saveLog);
    connect(ui->clearLogButton, &QPushButton::clicked, this, &HubTrafficViewController::clearLog);
    connect(&log, &HubTrafficLog::lineAdded, this, &HubTrafficViewController::appendNewestLine);
    // The view's height and its lines are known only once it is laid out: the bottom is kept whenever the
    // range changes (shown, resized, lines added) while following.
    QScrollBar *scrollBar = ui->trafficLog->verticalScrollBar();
    // Growth alone does not change the value, so the flag survives it. At value 100 of 100, a new
    // line makes the maximum 101; no valueChanged comes, the flag is still true, and rangeChanged
    // moves the view to 101. Had the user scrolled to 60, the flag would be false and the view
    // would stay.
    connect(scrollBar, &QScrollBar::valueChanged, this,
            [this, scrollBar](int value) { followingNewest = value == scrollBar->maximum(); });
    connect(scrollBar, &QScrollBar::rangeChanged, this, &HubTrafficViewController::followNewestLine);
    connect(&log, &HubTrafficLog::cleared, ui->trafficLog, &QPlainTextEdit::clear);
    statusBar = new QStatusBar(trafficWindow);
    statusBar->setObjectName(QStringLiteral("trafficStatusBar"));
    statusBar->setSizeGripEnabled(false);
    statusBar->setAccessibleName(tr("Status"));
    trafficWindow->layout()->addWidget(statusBar);
    for (const QKeySequence &keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto *shortcut = new QShortcut(keys, trafficWindow);
        connect(shortcut, &QShortcut::activated, trafficWindow, &QWidget::close);
    }
    showAllLines();
}

HubTrafficViewController::~HubTrafficViewController() {
    // A parent window may have deleted this window already; the QPointer is then null and the
    // delete does nothing.
    delete trafficWindow.data();
}

void HubTrafficViewController::showWindow() {
    trafficWindow->show();
    trafficWindow->raise();
    trafficWindow->activateWindow();
}

QString HubTrafficViewController::logText() const {
    return ui->trafficLog->toPlainText();
}

void HubTrafficViewController::copyLog() {
    QGuiApplication::clipboard()->setText(logText());
    statusBar->showMessage(tr("Log copied to the clipboard"), confirmationMs);
}

void HubTrafficViewController::saveLog() {
    const QString path = Dialogs::current().chooseFileToSave(tr(saveCaption), suggestedFileName);
    // A null path means no file was chosen, so nothing is written or reported.
    if (path.isNull())
        return;
    QSaveFile file(path);
    // commit() has to come last: only it replaces an existing file of that name, so a failed open
    // or write leaves that file untouched.
    if (!file.open(QIODevice::WriteOnly) || file.write(logText().toUtf8()) < 0 || !file.commit()) {
        Dialogs::current().showAlertOver(trafficWindow, tr(notSavedTitle), file.errorString());
        return;
    }
    statusBar->showMessage(tr("Log saved to %1").arg(path), confirmationMs);
}

void HubTrafficViewController::clearLog() {
    // The view is not cleared here; the log's cleared signal does that, so it also empties when
    // something else clears the log.
    log.clear();
}

void HubTrafficViewController::showAllLines() {
    QStringList lines;
    for (qsizetype index = 0; index < log.lineCount(); ++index)
        lines.append(log.line(index));
    ui->trafficLog->setPlainText(lines.join(QLatin1Char('\n')));
}

void HubTrafficViewController::appendNewestLine() {
    // Relies on the log having stored the line before it emits lineAdded; the last index is then
    // the new line.
    ui->trafficLog->appendPlainText(log.line(log.lineCount() - 1));
    // Needed besides rangeChanged: once the limit is reached, a line drops out as one comes in,
    // and the range may not change at all.
    followNewestLine();
}

// The view follows the newest line unless the user has scrolled up to read.
void HubTrafficViewController::followNewestLine() {
    if (!followingNewest)
        return;
    QScrollBar *scrollBar = ui->trafficLog->verticalScrollBar();
    scrollBar->setValue(scrollBar->maximum());
}
