// The firmware update against the simulated hub and its bootloader: the questions, the file, the
// bootloader exchange, the upload's bytes, lines and pauses, the locked pane, and the failures.

#include "DeviceLinkTestAccess.h"
#include "FirmwareImage.h"
#include "FirmwareProgress.h"
#include "FirmwareUpload.h"
#include "HubCommandInterpreter.h"
#include "MessageBoxDialogs.h"
#include "NamedControls.h"
#include "SimulatedHub.h"
#include "StandinAccountService.h"
#include "UtilitiesPaneFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {
using Alert = ScriptedDialogs::Alert;
constexpr int patience = 20000;
const QString firstQuestion = QStringLiteral("Does the Grillora screen display 'PC Connected...' ?");
const QString secondQuestion = QStringLiteral(
    "You must have downloaded the update file(grillora.hex) from " GRILLORA_DOWNLOAD_SITE
    " downloads before proceeding. Do you want to proceed with updating the Grillora Firmware?");
const Alert finished{QStringLiteral("Finished Updating Firmware"), QStringLiteral("Success")};
const Alert uploadProblem{QStringLiteral("Problem encountered during final bootloader sequence"),
                          QStringLiteral("Error")};
const QByteArray endOfFile = ":00000001FF";
// After the last line the hub is asked for its version until it answers.
const Alert versionAfter{QStringLiteral("The hub now runs firmware version 10.5."),
                         QStringLiteral("Device Firmware Version")};
const Alert silentAfter{QStringLiteral("The hub did not answer after the update"),
                        QStringLiteral("Its new firmware may not have started. Unplug the hub and plug it in "
                                       "again, then press Finish update.")};

QList<QByteArray> recordedLines(const SimulatedHub &hub) {
    QList<QByteArray> lines;
    for (const FirmwareLine &line : hub.firmwareLines())
        lines.append(line.bytes);
    return lines;
}

// The firmware file of n records and the end-of-file record, lines ending with LF.
QByteArray firmwareOfLines(int records) {
    return FirmwareImage::ofRecords(records);
}

// The update with No to the first question (no version check) and Yes to the second, up to the file.
void startUpdate(UtilitiesPaneFixture &fixture, const QString &file) {
    // The answers are queued before the press because the questions can be asked while the click
    // is still being handled. An empty file stands for a cancelled chooser.
    fixture.dialogs.answerNextQuestion(false);
    fixture.dialogs.answerNextQuestion(true);
    fixture.dialogs.chooseNextFile(file);
    fixture.press(QStringLiteral("Update firmware"));
}
} // namespace

class FirmwareUpdateTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void noToBothQuestionsSendsNothing();
    void returnAloneNeverResetsTheHub();
    void chooserOpensInTheDownloadFolder_data();
    void chooserOpensInTheDownloadFolder();
    void fileThatIsNoIntelHex_data();
    void fileThatIsNoIntelHex();
    void cancelledChooserSendsNothing();
    void refusedFiles_data();
    void refusedFiles();
    void largeFileIsReadUnderAProgress_data();
    void largeFileIsReadUnderAProgress();
    void fileChangedAfterItWasReadIsRefused_data();
    void fileChangedAfterItWasReadIsRefused();
    void upload_data();
    void upload();
    void fourLinesMeanFourPauses();
    void progressShowsLinesAndTimeLeftReadably();
    void strayPromptAfterTheExchangeEnded_data();
    void strayPromptAfterTheExchangeEnded();
    void finishedUpdateIgnoresPromptsAndStartsAgainAtStageOne();
    void eventLoopRunsAndControlsAreLockedDuringTheUpload();
    void chunksDuringTheUploadAreHandledAfterIt();
    void unpluggedMidUploadEndsWithAnAlert();
    void noPortMeansNoBootloader();
};

void FirmwareUpdateTest::noToBothQuestionsSendsNothing() {
    UtilitiesPaneFixture fixture;
    QVERIFY(fixture.isReady());
    fixture.dialogs.answerNextQuestion(false);
    fixture.dialogs.answerNextQuestion(false);
    fixture.press(QStringLiteral("Update firmware"));

    // No to the first question skips the version check and does not end the update, so the second
    // question follows.
    QCOMPARE(fixture.dialogs.questions,
             (QList<Alert>{{firstQuestion, QString()}, {secondQuestion, QString()}}));
    // Both answers came from the script, and no file chooser was opened, as an unscripted one
    // would count here too.
    QCOMPARE(fixture.dialogs.unansweredPrompts, 0);
    QVERIFY(!fixture.isBusy());
    QVERIFY(fixture.sendMarkerAndWait());
    QCOMPARE(fixture.receivedBeforeMarker(), QByteArray());
    // The stage is still empty: it becomes "1" once an update goes ahead.
    QCOMPARE(fixture.pane->bootloaderSequence(), QString());
}

void FirmwareUpdateTest::cancelledChooserSendsNothing() {
    UtilitiesPaneFixture fixture;
    QVERIFY(fixture.isReady());
    startUpdate(fixture, QString());

    QCOMPARE(fixture.dialogs.questions.size(), 2);
    QVERIFY(!fixture.isBusy());
    QCOMPARE(fixture.dialogs.alerts, QList<Alert>{});
    QVERIFY(fixture.sendMarkerAndWait());
    QCOMPARE(fixture.receivedBeforeMarker(), QByteArray());
    QCOMPARE(fixture.pane->bootloaderSequence(), QString());
}

// Return on every question, as a user who only presses Return: "Yes" to the first (the version check),
// "No" to the one that leads to the reset. The hub gets the version query and nothing else.
void FirmwareUpdateTest::returnAloneNeverResetsTheHub() {
    // The version check needs the latest firmware from the account service, so the service is
    // connected and given a version first.
    StandinAccountService service;
    QVERIFY(connectClientTo(service));
    service.setLatestFirmware(10, QStringLiteral("10.6"));
    UtilitiesPaneFixture fixture;
    QVERIFY(fixture.isReady());
    MessageBoxDialogs messageBoxes;
    // Replaces the scripted dialogs that the fixture installed in its constructor, so this line
    // must come after the fixture; the questions now come up as real message boxes with their own
    // default buttons.
    Dialogs::install(&messageBoxes);
    QStringList texts;
    QTimer pressReturn;
    connect(&pressReturn, &QTimer::timeout, this, [&] {
        // Ticks with no visible box do nothing, so the timer can run between the two questions.
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // Noted with every key press, so a third box, or a box that needed a second Return, makes
        // the list longer than expected.
        texts.append(box->text());
        QTest::keyClick(box, Qt::Key_Return);
    });
    // Started before the press, because a modal box can hold that call up until it is answered.
    pressReturn.start(50);
    fixture.press(QStringLiteral("Update firmware"));
    QTRY_COMPARE_WITH_TIMEOUT(texts.size(), 2, patience);
    QTRY_VERIFY_WITH_TIMEOUT(!fixture.isBusy(), patience);
    pressReturn.stop();
    // Put back before messageBoxes goes out of scope, as the installed pointer would then dangle.
    Dialogs::install(&fixture.dialogs);

    QCOMPARE(texts, (QStringList{firstQuestion, secondQuestion}));
    QVERIFY(fixture.sendMarkerAndWait());
    // The "4" is the version query that "Yes" to the first question leads to; a "7" or "b" here
    // would mean that the reset had begun.
    QCOMPARE(fixture.receivedBeforeMarker(), QByteArray("4"));
    QCOMPARE(fixture.pane->bootloaderSequence(), QString());
}

// The chooser opens where the desktop saves downloads, or in the home folder when there is no such
// folder.
void FirmwareUpdateTest::chooserOpensInTheDownloadFolder_data() {
    QTest::addColumn<bool>("downloadFolderExists");
    QTest::newRow("the download folder") << true;
    QTest::newRow("no download folder: home") << false;
}

void FirmwareUpdateTest::chooserOpensInTheDownloadFolder() {
    QFETCH(bool, downloadFolderExists);
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    // Both variables lead into the temporary home before the fixture is created, so the real
    // user's download folder plays no part.
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
    if (downloadFolderExists)
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Downloads")));
    UtilitiesPaneFixture fixture;
    QVERIFY(fixture.isReady());
    startUpdate(fixture, QString());
    qputenv("HOME", oldHome);
    qputenv("XDG_CONFIG_HOME", oldConfig);

    const QString folder = downloadFolderExists ? home.filePath(QStringLiteral("Downloads")) : home.path();
    // One entry means that the chooser opened once; its answer is the empty path that startUpdate
    // queued, so the update ends there.
    QCOMPARE(fixture.dialogs.chooserFolders, QStringList{QDir(folder).absolutePath()});
}

// A file that is not a complete Intel HEX file brings a warning that names its first problem, "No" the
// default; "No" leaves the hub untouched, "Yes" sends the file as it is. A file that passes asks nothing.
void FirmwareUpdateTest::fileThatIsNoIntelHex_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("problem"); // null: no warning
    QTest::addColumn<bool>("sendAnyway");
    const QByteArray groceries = "Grocery list\nbuy charcoal\n";
    const QString notHex = QStringLiteral(
        "Line 1: the line does not start with \":\". This file is not a complete firmware file.");
    const QByteArray badChecksum = FirmwareImage::ofRecords(6) + "\n";
    QByteArray wrongSeventh = FirmwareImage::ofRecords(8);
    // The seventh record starts at 6 * 16 = 96, hexadecimal 0060. The colon, two count, four
    // address and two type digits take offsets 0 to 8, so offset 10 is the second digit of the
    // first data byte. Changing it leaves the length and the digits valid but spoils the checksum.
    wrongSeventh[wrongSeventh.indexOf(":10006000") + 10] = 'F';
    const QString seventh =
        QStringLiteral("Line 7: the checksum does not match. This file is not a complete firmware file.");
    QTest::newRow("plain text, No") << groceries << notHex << false;
    QTest::newRow("plain text, Yes: sent as it is") << groceries << notHex << true;
    QTest::newRow("a bad checksum, No") << wrongSeventh << seventh << false;
    QTest::newRow("a bad checksum, Yes") << wrongSeventh << seventh << true;
    QTest::newRow("cut short before its end record, No")
        << FirmwareImage::ofRecords(4).chopped(12)
        << QStringLiteral(
               "Line 4: the file ends without the end-of-file record \":00000001FF\". This file is "
               "not a complete firmware file.")
        << false;
    // sendAnyway is true although nothing is asked, because the test then expects the upload to
    // run.
    QTest::newRow("a good file, CR LF")
        << FirmwareImage::ofRecords(3).replace("\n", "\r\n") << QString() << true;
}

void FirmwareUpdateTest::fileThatIsNoIntelHex() {
    QFETCH(QByteArray, file);
    QFETCH(QString, problem);
    QFETCH(bool, sendAnyway);
    UtilitiesPaneFixture fixture;
    QVERIFY(fixture.isReady());
    fixture.dialogs.answerNextQuestion(false);
    fixture.dialogs.answerNextQuestion(true);
    if (!problem.isNull())
        fixture.dialogs.answerNextQuestion(sendAnyway);
    fixture.dialogs.chooseNextFile(fixture.writeFile(QStringLiteral("grillora.hex"), file));
    fixture.press(QStringLiteral("Update firmware"));

    QList<Alert> questions{{firstQuestion, QString()}, {secondQuestion, QString()}};
    QList<Dialogs::DefaultAnswer> defaults{Dialogs::DefaultAnswer::Yes, Dialogs::DefaultAnswer::No};
    if (!problem.isNull()) {
        questions.append({problem, QStringLiteral("Do you want to send it to the hub anyway?")});
        defaults.append(Dialogs::DefaultAnswer::No);
    }
    QCOMPARE(fixture.dialogs.questions, questions);
    QCOMPARE(fixture.dialogs.questionDefaults, defaults);
    QCOMPARE(fixture.dialogs.unansweredPrompts, 0);
    if (!sendAnyway) {
        QVERIFY(!fixture.isBusy());
        QCOMPARE(fixture.dialogs.alerts, QList<Alert>{});
        QVERIFY(fixture.sendMarkerAndWait());
        QCOMPARE(fixture.receivedBeforeMarker(), QByteArray());
        QCOMPARE(fixture.pane->bootloaderSequence(), QString());
        return;
    }
    // A file without the end record leaves the bootloader taking lines: the hub never answers "4".
    const bool hubAnswers = file.contains(endOfFile);
    QTRY_COMPARE_WITH_TIMEOUT(fixture.dialogs.alerts.size(), 2, patience);
    QCOMPARE(fixture.dialogs.alerts, (QList<Alert>{finished, hubAnswers ? versionAfter : silentAfter}));
    QCOMPARE(fixture.hub.received(),
             "7bu" + QByteArray(file).replace('\n', "") + QByteArray(hubAnswers ? "4" : "444"));
}

// A file that yields no firmware is refused before the hub is reset.
void FirmwareUpdateTest::refusedFiles_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content"); // null: no such file
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << QStringLiteral("missing.hex") << QByteArray()
                             << QStringLiteral("The firmware file could not be read.");
    const QString notAFile =
        QStringLiteral("The chosen item is not a file of its own (it is a folder, a device "
                       "or a pipe). Choose the firmware file (grillora.hex).");
    QTest::newRow("a folder") << QStringLiteral("folder") << QByteArray() << notAFile;
    QTest::newRow("a device that never ends") << QStringLiteral("/dev/zero") << QByteArray() << notAFile;
    QTest::newRow("not UTF-8") << QStringLiteral("latin1.hex") << QByteArray(":10\xE9\n:00000001FF\n")
                               << QStringLiteral("The firmware file is not UTF-8 text.");
    QTest::newRow("empty") << QStringLiteral("empty.hex") << QByteArray("")
                           << QStringLiteral("The firmware file is empty.");
}

void FirmwareUpdateTest::refusedFiles() {
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    UtilitiesPaneFixture fixture;
    QVERIFY(fixture.isReady());
    QString path = QDir::isAbsolutePath(name) ? name : fixture.device.folder.filePath(name);
    if (name == QStringLiteral("folder"))
        QVERIFY(QDir().mkpath(path));
    else if (!content.isNull())
        path = fixture.writeFile(name, content);

    startUpdate(fixture, path);

    QCOMPARE(fixture.dialogs.alerts, QList<Alert>{(Alert{QStringLiteral("ERROR"), message})});
    QVERIFY(!fixture.isBusy());
    QVERIFY(fixture.sendMarkerAndWait());
    QCOMPARE(fixture.receivedBeforeMarker(), QByteArray());
    QCOMPARE(fixture.pane->bootloaderSequence(), QString());
}

// A file of several MiB is read and checked a slice at a time under a modal progress, the event loop
// running between the slices: Cancel leaves the hub as it is; read to its end, the check tells the
// problem of its last line.
void FirmwareUpdateTest::largeFileIsReadUnderAProgress_data() {
    QTest::addColumn<QString>("cancelledBy"); // null: read to its end
    QTest::newRow("Cancel") << QStringLiteral("Cancel");
    QTest::newRow("Escape") << QStringLiteral("Escape");
    QTest::newRow("the window closed") << QStringLiteral("close");
    QTest::newRow("read to its end") << QString();
}

void FirmwareUpdateTest::largeFileIsReadUnderAProgress() {
    QFETCH(QString, cancelledBy);
    const bool cancel = !cancelledBy.isNull();
    UtilitiesPaneFixture fixture;
    QVERIFY(fixture.isReady());
    // About 15 MiB, without its end record, so that the check goes to the last line.
    constexpr int records = 360000;
    const QString path =
        fixture.writeFile(QStringLiteral("grillora.hex"), FirmwareImage::ofRecords(records).chopped(12));

    QPointer<QProgressDialog> progress;
    Qt::WindowModality modality = Qt::NonModal;
    QString barName;
    QList<int> values;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *shown = qobject_cast<QProgressDialog *>(window);
            if (!shown || !shown->isVisible())
                continue;
            progress = shown;
            modality = shown->windowModality();
            if (auto *bar = shown->findChild<QProgressBar *>())
                barName = bar->accessibleName();
            if (values.isEmpty() || values.constLast() != shown->value())
                values.append(shown->value());
            if (!cancel || values.size() < 2)
                continue;
            if (cancelledBy == QStringLiteral("Cancel"))
                NamedControls::named<QPushButton>(shown, QStringLiteral("Cancel"))->click();
            else if (cancelledBy == QStringLiteral("Escape") && QTest::qWaitForWindowActive(shown))
                QTest::keyClick(shown, Qt::Key_Escape);
            else
                shown->close();
        }
    });
    watch.start(1);
    fixture.dialogs.answerNextQuestion(false);
    fixture.dialogs.answerNextQuestion(true);
    if (!cancel)
        fixture.dialogs.answerNextQuestion(false); // not sent anyway
    fixture.dialogs.chooseNextFile(path);
    fixture.press(QStringLiteral("Update firmware"));
    watch.stop();

    QVERIFY(!progress); // gone with the reading
    QCOMPARE(modality, Qt::ApplicationModal);
    QCOMPARE(barName, QStringLiteral("Reading and checking the firmware file grillora.hex"));
    QVERIFY2(values.size() >= 2, qPrintable(QString::number(values.size())));
    QList<Alert> questions{{firstQuestion, QString()}, {secondQuestion, QString()}};
    if (!cancel) {
        questions.append({QStringLiteral("Line %1: the file ends without the end-of-file record "
                                         "\":00000001FF\". This file is not a complete firmware file.")
                              .arg(records),
                          QStringLiteral("Do you want to send it to the hub anyway?")});
    }
    QCOMPARE(fixture.dialogs.questions, questions);
    QCOMPARE(fixture.dialogs.unansweredPrompts, 0);
    QCOMPARE(fixture.dialogs.alerts, QList<Alert>{});
    QVERIFY(!fixture.isBusy());
    QVERIFY(fixture.sendMarkerAndWait());
    QCOMPARE(fixture.receivedBeforeMarker(), QByteArray());
    QCOMPARE(fixture.pane->bootloaderSequence(), QString());
}

// The file read is the file sent: one changed or removed while a question was up (here the one whether
// to send a file that is no Intel HEX anyway) is refused before the hub is reset.
void FirmwareUpdateTest::fileChangedAfterItWasReadIsRefused_data() {
    QTest::addColumn<QByteArray>("changedTo"); // null: removed
    QTest::newRow("changed") << QByteArray("Grocery list\nbuy charcoal and matches\n");
    QTest::newRow("the same size, one byte changed") << QByteArray("Grocery list\nbuy charcoaL\n");
    QTest::newRow("removed") << QByteArray();
}

void FirmwareUpdateTest::fileChangedAfterItWasReadIsRefused() {
    QFETCH(QByteArray, changedTo);
    UtilitiesPaneFixture fixture;
    QVERIFY(fixture.isReady());
    const QString path =
        fixture.writeFile(QStringLiteral("grillora.hex"), QByteArray("Grocery list\nbuy charcoal\n"));
    fixture.dialogs.whileQuestionIsAsked([&](const Alert &question) {
        if (!question.title.startsWith(QStringLiteral("Line 1:")))
            return;
        if (changedTo.isNull())
            QVERIFY(QFile::remove(path));
        else
            QCOMPARE(fixture.writeFile(QStringLiteral("grillora.hex"), changedTo), path);
    });
    fixture.dialogs.answerNextQuestion(false);
    fixture.dialogs.answerNextQuestion(true);
    fixture.dialogs.answerNextQuestion(true); // send it anyway
    fixture.dialogs.chooseNextFile(path);
    fixture.press(QStringLiteral("Update firmware"));

    QCOMPARE(fixture.dialogs.questions.size(), 3);
    QCOMPARE(fixture.dialogs.alerts,
             QList<Alert>{(Alert{QStringLiteral("ERROR"),
                                 QStringLiteral("The firmware file changed or went away after it was chosen. "
                                                "Choose it again.")})});
    QVERIFY(!fixture.isBusy());
    QVERIFY(fixture.sendMarkerAndWait());
    QCOMPARE(fixture.receivedBeforeMarker(), QByteArray());
    QCOMPARE(fixture.pane->bootloaderSequence(), QString());
}

// The file's lines go out without their LF, a CR kept; the bootloader sees the lines that hold bytes.
void FirmwareUpdateTest::upload_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("uploaded");
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::addColumn<int>("lineCount");
    // The LF at the end leaves an empty last line, so two records count as 3 lines of progress
    // while the bootloader sees 2.
    QTest::newRow("CR LF: each line with its CR")
        << QByteArray(":0300300002337A1E\r\n:00000001FF\r\n")
        << QByteArray(":0300300002337A1E\r:00000001FF\r")
        << QList<QByteArray>{":0300300002337A1E\r", ":00000001FF\r"} << 3;
    QTest::newRow("LF: no line end at all")
        << QByteArray(":0300300002337A1E\n:00000001FF\n") << QByteArray(":0300300002337A1E:00000001FF")
        << QList<QByteArray>{":0300300002337A1E", ":00000001FF"} << 3;
    QTest::newRow("no LF after the last line")
        << QByteArray(":0300300002337A1E\n:00000001FF") << QByteArray(":0300300002337A1E:00000001FF")
        << QList<QByteArray>{":0300300002337A1E", ":00000001FF"} << 2;
    // Four lines: a record, the empty one, the end record and the empty last. The progress counts
    // all four.
    QTest::newRow("an empty line inside")
        << QByteArray(":0300300002337A1E\n\n:00000001FF\n") << QByteArray(":0300300002337A1E:00000001FF")
        << QList<QByteArray>{":0300300002337A1E", ":00000001FF"} << 4;
}

void FirmwareUpdateTest::upload() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, uploaded);
    QFETCH(QList<QByteArray>, lines);
    QFETCH(int, lineCount);
    UtilitiesPaneFixture fixture;
    QVERIFY(fixture.isReady());
    int largestProgress = -1;
    int progressMaximum = -1;
    connect(fixture.uploadProgress(), &QProgressBar::valueChanged, this, [&](int value) {
        largestProgress = std::max(largestProgress, value);
        progressMaximum = fixture.uploadProgress()->maximum();
    });

    startUpdate(fixture, fixture.writeFile(QStringLiteral("grillora.hex"), file));
    QCOMPARE(fixture.pane->bootloaderSequence(), QStringLiteral("1"));

    QTRY_COMPARE_WITH_TIMEOUT(fixture.dialogs.alerts.size(), 2, patience);
    QCOMPARE(fixture.dialogs.alerts, (QList<Alert>{finished, versionAfter}));
    QVERIFY(!fixture.isBusy());
    QCOMPARE(fixture.hub.received(), "7bu" + uploaded + "4");
    QCOMPARE(fixture.hub.firmwareUpload(), uploaded);
    QCOMPARE(recordedLines(fixture.hub), lines);
    QVERIFY(!fixture.hub.inBootloader());
    QCOMPARE(largestProgress, lineCount);
    QCOMPARE(progressMaximum, lineCount);
    QVERIFY(!fixture.uploadProgress()->isVisible());
    QCOMPARE(fixture.pane->bootloaderSequence(), QStringLiteral("3"));
    QVERIFY(!fixture.pane->isUploadingFirmware());
    QCOMPARE(fixture.pane->queryNumber(), QString());
}

// Three lines and a final LF are four lines, the last empty: each is followed by its pause of 0.1 s, so
// the upload cannot end sooner than 0.4 s after the bootloader's "U".
void FirmwareUpdateTest::fourLinesMeanFourPauses() {
    UtilitiesPaneFixture fixture;
    QVERIFY(fixture.isReady());
    QElapsedTimer sinceUploadStart;
    connect(&fixture.hub, &SimulatedHub::answerPieceSent, this, [&](const QByteArray &bytes) {
        if (bytes == "U")
            sinceUploadStart.start();
    });
    qint64 uploadTime = -1;
    fixture.dialogs.whileAlertIsShown([&](const Alert &alert) {
        if (alert == finished)
            uploadTime = sinceUploadStart.elapsed();
    });
    int progressMaximum = -1;
    connect(fixture.uploadProgress(), &QProgressBar::valueChanged, this,
            [&] { progressMaximum = fixture.uploadProgress()->maximum(); });

    const QByteArray first = FirmwareImage::record(0x00, 0x0000, "\x01\x02");
    const QByteArray second = FirmwareImage::record(0x00, 0x0002, "\x03");
    startUpdate(fixture, fixture.writeFile(QStringLiteral("grillora.hex"),
                                           first + '\n' + second + '\n' + endOfFile + '\n'));

    QTRY_COMPARE_WITH_TIMEOUT(fixture.dialogs.alerts.size(), 2, patience);
    QCOMPARE(fixture.dialogs.alerts.constFirst(), finished);
    QCOMPARE(progressMaximum, 4);
    QCOMPARE(recordedLines(fixture.hub), (QList<QByteArray>{first, second, endOfFile}));
    QVERIFY2(uploadTime >= 4 * 100, qPrintable(QString::number(uploadTime)));
}

// Beside the bar, in the window's text colour on the lit pane: the lines sent and the time left, which the
// bar also gives screen readers as its value and description. The bar draws no text of its own.
void FirmwareUpdateTest::progressShowsLinesAndTimeLeftReadably() {
    UtilitiesPaneFixture fixture;
    QVERIFY(fixture.isReady());
    const QByteArray file = firmwareOfLines(20);
    const QStringList lines = QString::fromLatin1(file).split(u'\n');
    auto *status = fixture.pane->view()->findChild<QLabel *>(QStringLiteral("firmwareUploadStatus"));
    QVERIFY(status);
    QStringList shown;
    QList<bool> consistent;
    const auto look = [&] {
        QProgressBar *bar = fixture.uploadProgress();
        if (!bar->isVisible() || !fixture.pane->isUploadingFirmware() ||
            (!shown.isEmpty() && shown.last() == status->text()))
            return;
        shown.append(status->text());
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(bar);
        const std::chrono::milliseconds left =
            FirmwareProgress::timeLeft(lines, bar->value(), 9600, FirmwareUpload::pauseAfterLine);
        consistent.append(status->isVisible() && !bar->isTextVisible() && fixture.opacity() == 1.0 &&
                          status->text() == FirmwareProgress::text(bar->value(), bar->maximum(), left) &&
                          bar->accessibleDescription() == status->text() && accessible &&
                          accessible->valueInterface() &&
                          accessible->valueInterface()->currentValue().toInt() == bar->value() &&
                          accessible->valueInterface()->maximumValue().toInt() == 22);
    };
    QTimer looking;
    connect(&looking, &QTimer::timeout, this, look);
    looking.start(20);

    startUpdate(fixture, fixture.writeFile(QStringLiteral("grillora.hex"), file));
    QTRY_COMPARE_WITH_TIMEOUT(fixture.dialogs.alerts, (QList<Alert>{finished, versionAfter}), patience);
    looking.stop();

    // 20 records of 43 characters and the end record: 871 bytes, 0.91 s on the wire, and 22 pauses.
    QVERIFY(shown.size() >= 3);
    QCOMPARE(shown.first(), QStringLiteral("0 of 22 lines · about 4 s left"));
    QVERIFY2(!consistent.contains(false), qPrintable(shown.join(QStringLiteral(" | "))));
    QVERIFY(!status->isVisible());
}

// The bootloader's prompt with a line end in the same chunk is not the prompt; a later ">" alone is.
// Each way the bootloader's exchange ends without its answer: a wrong prompt, a wrong answer to "u", no
// prompt or no "U" within the patience given. The failure's alert, the pane lit and its controls back,
// and the exchange over: a stray ">" later sends nothing.
void FirmwareUpdateTest::strayPromptAfterTheExchangeEnded_data() {
    QTest::addColumn<QByteArray>("prompt");      // the hub's answer to "b" after "7"; null: its own ">"
    QTest::addColumn<QByteArray>("afterU");      // sent once "u" arrived; null: nothing
    QTest::addColumn<bool>("silentAfterPrompt"); // no "U" of the hub's own
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<Alert>("alert");
    const Alert notEntered{QStringLiteral("Failed to enter bootloader mode"), QStringLiteral("Error")};
    const Alert notUploading{QStringLiteral("Failed to upload data"), QStringLiteral("Error")};
    QTest::newRow("a prompt with a line end")
        << QByteArray(">\n\r") << QByteArray() << false << QByteArray("7b") << notEntered;
    QTest::newRow("a near prompt") << QByteArray(">>") << QByteArray() << false << QByteArray("7b")
                                   << notEntered;
    QTest::newRow("no prompt") << QByteArray("") << QByteArray() << false << QByteArray("7b") << notEntered;
    QTest::newRow("not U after u") << QByteArray() << QByteArray("X") << true << QByteArray("7bu")
                                   << notUploading;
    QTest::newRow("no U") << QByteArray() << QByteArray() << true << QByteArray("7bu") << notUploading;
}

void FirmwareUpdateTest::strayPromptAfterTheExchangeEnded() {
    QFETCH(QByteArray, prompt);
    QFETCH(QByteArray, afterU);
    QFETCH(bool, silentAfterPrompt);
    QFETCH(QByteArray, sent);
    QFETCH(Alert, alert);
    UtilitiesPaneFixture fixture;
    QVERIFY(fixture.isReady());
    if (!prompt.isNull())
        fixture.hub.setAnswer('b', prompt);
    connect(&fixture.hub, &SimulatedHub::answerPieceSent, this, [&](const QByteArray &bytes) {
        if (bytes == ">" && silentAfterPrompt)
            fixture.hub.faults().silent = true;
    });
    connect(&fixture.hub, &SimulatedHub::bytesReceived, this, [&](const QByteArray &bytes) {
        if (bytes.endsWith('u') && !afterU.isNull())
            fixture.hub.sendUnprompted(afterU);
    });
    startUpdate(fixture, fixture.writeFile(QStringLiteral("grillora.hex"), endOfFile + "\r\n"));

    const int pastThePatience =
        int(std::chrono::milliseconds(FirmwareUpdateFlow::answerPatience).count()) + patience;
    QTRY_COMPARE_WITH_TIMEOUT(fixture.dialogs.alerts, QList<Alert>{alert}, pastThePatience);
    QCOMPARE(fixture.hub.received(), sent);
    QCOMPARE(fixture.pane->bootloaderSequence(), QString());
    QVERIFY(!fixture.isBusy());
    QVERIFY(!fixture.pane->isUpdatingFirmware());
    QVERIFY(fixture.control(QStringLiteral("Power status"))->isEnabled());
    QVERIFY(!fixture.pane->keepsItsTab());

    fixture.hub.faults() = AnswerFaults();
    fixture.hub.clearReceived();
    fixture.hub.sendUnprompted(">");
    QTRY_COMPARE_WITH_TIMEOUT(fixture.pane->lastReceivedString(), QStringLiteral(">"), patience);
    QVERIFY(fixture.sendMarkerAndWait());
    QCOMPARE(fixture.receivedBeforeMarker(), QByteArray());
    QCOMPARE(fixture.dialogs.alerts, QList<Alert>{alert});
}

// Once the upload has been made the stage stays "3": prompts no longer do anything, and the next update
// starts again at stage "1".
void FirmwareUpdateTest::finishedUpdateIgnoresPromptsAndStartsAgainAtStageOne() {
    UtilitiesPaneFixture fixture;
    QVERIFY(fixture.isReady());
    const QByteArray record = ":0300300002337A1E";
    const QString path = fixture.writeFile(QStringLiteral("grillora.hex"), record + '\n' + endOfFile + '\n');
    startUpdate(fixture, path);
    QTRY_COMPARE_WITH_TIMEOUT(fixture.dialogs.alerts, (QList<Alert>{finished, versionAfter}), patience);
    QCOMPARE(fixture.pane->bootloaderSequence(), QStringLiteral("3"));

    fixture.hub.sendUnprompted(">");
    QTRY_COMPARE_WITH_TIMEOUT(fixture.pane->lastReceivedString(), QStringLiteral(">"), patience);
    fixture.hub.sendUnprompted("U");
    QTRY_COMPARE_WITH_TIMEOUT(fixture.pane->lastReceivedString(), QStringLiteral("U"), patience);
    QCOMPARE(fixture.dialogs.alerts, (QList<Alert>{finished, versionAfter}));
    // A "u" would have gone out before this request.
    fixture.hub.clearReceived();
    fixture.press(QStringLiteral("Power status"));
    QTRY_COMPARE_WITH_TIMEOUT(fixture.dialogs.alerts.size(), 3, patience);
    QCOMPARE(fixture.hub.received(), QByteArray("0"));

    fixture.dialogs.alerts.clear();
    fixture.hub.clearReceived();
    startUpdate(fixture, path);
    QCOMPARE(fixture.pane->bootloaderSequence(), QStringLiteral("1"));
    QTRY_COMPARE_WITH_TIMEOUT(fixture.dialogs.alerts, (QList<Alert>{finished, versionAfter}), patience);
    QCOMPARE(fixture.hub.received(), "7bu" + record + endOfFile + "4");
    QCOMPARE(recordedLines(fixture.hub), (QList<QByteArray>{record, endOfFile}));
}

void FirmwareUpdateTest::eventLoopRunsAndControlsAreLockedDuringTheUpload() {
    UtilitiesPaneFixture fixture;
    QVERIFY(fixture.isReady());
    const QByteArray file = firmwareOfLines(28);
    int ticksWhileUploading = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this, [&] {
        if (fixture.pane->isUploadingFirmware())
            ++ticksWhileUploading;
    });
    ticker.start(10);

    startUpdate(fixture, fixture.writeFile(QStringLiteral("grillora.hex"), file));
    QTRY_VERIFY_WITH_TIMEOUT(fixture.pane->isUploadingFirmware(), patience);
    QVERIFY(fixture.uploadProgress()->isVisible());
    QCOMPARE(fixture.uploadProgress()->maximum(), 30);
    const QStringList controls = {QStringLiteral("Power status"),         QStringLiteral("Read throttle"),
                                  QStringLiteral("New network name"),     QStringLiteral("Set network name"),
                                  QStringLiteral("Temperature unit"),     QStringLiteral("Reset hub"),
                                  QStringLiteral("Reset modem"),          QStringLiteral("Update firmware"),
                                  QStringLiteral("New throttle"),         QStringLiteral("Set throttle"),
                                  QStringLiteral("Read network password")};
    for (const QString &name : controls)
        QVERIFY2(!fixture.control(name)->isEnabled(), qPrintable(name));
    // A press on a locked button sends nothing in between the lines.
    fixture.press(QStringLiteral("Power status"));
    QTRY_VERIFY_WITH_TIMEOUT(ticksWhileUploading >= 3, patience);

    QTRY_COMPARE_WITH_TIMEOUT(fixture.dialogs.alerts, (QList<Alert>{finished, versionAfter}), patience);
    for (const QString &name : controls)
        QVERIFY2(fixture.control(name)->isEnabled(), qPrintable(name));
    QByteArray uploaded = file;
    uploaded.replace('\n', "");
    QCOMPARE(fixture.hub.received(), "7bu" + uploaded + "4");
    QCOMPARE(recordedLines(fixture.hub), file.chopped(1).split('\n'));
}

// The version check was used, so queryNumber is "4" throughout: the hub's version, sent during the upload,
// is shown once the upload has ended.
void FirmwareUpdateTest::chunksDuringTheUploadAreHandledAfterIt() {
    StandinAccountService service;
    QVERIFY(connectClientTo(service));
    service.setLatestFirmware(10, QStringLiteral("10.6"));
    UtilitiesPaneFixture fixture;
    QVERIFY(fixture.isReady());
    fixture.dialogs.answerNextQuestion(true);
    fixture.dialogs.answerNextQuestion(true);
    fixture.dialogs.chooseNextFile(fixture.writeFile(QStringLiteral("grillora.hex"), firmwareOfLines(6)));
    fixture.press(QStringLiteral("Update firmware"));

    QTRY_VERIFY_WITH_TIMEOUT(fixture.pane->isUploadingFirmware(), patience);
    QCOMPARE(fixture.pane->queryNumber(), QStringLiteral("4"));
    fixture.hub.sendUnprompted("10.5\n\r");

    const Alert version{QStringLiteral("10.5\n\r"), QStringLiteral("Device Firmware Version")};
    // The version read back names the latest release the check was given.
    const Alert after{QStringLiteral("The hub now runs firmware version 10.5; the latest release is 10.6."),
                      QStringLiteral("Device Firmware Version")};
    QTRY_COMPARE_WITH_TIMEOUT(fixture.dialogs.alerts, (QList<Alert>{finished, version, after}), patience);
    QCOMPARE(fixture.dialogs.questions.size(), 2);
    QCOMPARE(fixture.hub.firmwareLines().size(), 7);
}

void FirmwareUpdateTest::unpluggedMidUploadEndsWithAnAlert() {
    UtilitiesPaneFixture fixture;
    QVERIFY(fixture.isReady());
    int linesAtUnplugging = -1;
    connect(fixture.uploadProgress(), &QProgressBar::valueChanged, this, [&](int value) {
        // Unplugs once, after the second line. The number is stored before unplug, so a change of
        // the bar that unplugging sets off does not come in here again.
        if (value >= 2 && linesAtUnplugging < 0) {
            linesAtUnplugging = value;
            fixture.hub.unplug();
        }
    });

    startUpdate(fixture, fixture.writeFile(QStringLiteral("grillora.hex"), firmwareOfLines(20)));

    QTRY_COMPARE_WITH_TIMEOUT(fixture.dialogs.alerts, QList<Alert>{uploadProblem}, patience);
    QVERIFY(!fixture.pane->isUploadingFirmware());
    QVERIFY(!fixture.isBusy());
    QVERIFY(!fixture.uploadProgress()->isVisible());
    QVERIFY(fixture.control(QStringLiteral("Update firmware"))->isEnabled());
    // Nothing after the unplugging reached the hub, and the count shown is what it received.
    QCOMPARE(fixture.hub.firmwareLines().size(), linesAtUnplugging);
    QCOMPARE(fixture.uploadProgress()->value(), linesAtUnplugging);
    QTRY_VERIFY_WITH_TIMEOUT(!DeviceLinkTestAccess::port(fixture.pane->deviceLink()), patience);
    // Checked again once the link has dropped the port, as losing it must not bring a second
    // alert.
    QCOMPARE(fixture.dialogs.alerts, QList<Alert>{uploadProblem});
}

// With no port, "7" and "b" cannot be written: the update says why before its questions, instead of
// asking them and then waiting for a prompt that cannot come.
void FirmwareUpdateTest::noPortMeansNoBootloader() {
    UtilitiesPaneFixture fixture;
    QVERIFY(fixture.isReady());
    fixture.hub.unplug();
    // The link notices the unplugging in its own time; pressing earlier could meet a port that
    // still looks present.
    QTRY_VERIFY_WITH_TIMEOUT(!DeviceLinkTestAccess::port(fixture.pane->deviceLink()), patience);

    fixture.press(QStringLiteral("Update firmware"));

    QCOMPARE(fixture.dialogs.alerts,
             QList<Alert>{(Alert{QStringLiteral("The hub cannot be reached"),
                                 QStringLiteral("No serial device found: plug in the hub's USB cable")})});
    QCOMPARE(fixture.dialogs.questions, QList<Alert>{});
    QCOMPARE(fixture.dialogs.unansweredPrompts, 0);
    QVERIFY(!fixture.isBusy());
}

// Makes the application object that the widgets need and runs the private slots in the order they
// are declared.
QTEST_MAIN(FirmwareUpdateTest)
#include "tst_firmware_update.moc"
