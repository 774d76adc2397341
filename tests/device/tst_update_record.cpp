// The record of an update under way on disk: a process killed while it writes the record leaves the last
// whole record it wrote, and a record file that is not a whole record is read as none.

#include "UnfinishedUpdateRecord.h"
#include "UpdateRecordForTests.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

namespace {
const QString device = UpdateRecordForTests::withLinesSent(0).device;

bool writeRecordFile(const QByteArray &bytes) {
    QDir().mkpath(UnfinishedUpdateRecord::folder());
    QFile file(UnfinishedUpdateRecord::pathFor(device));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}
} // namespace

class UpdateRecordTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void killedWriterLeavesAWholeRecord();
    void recordFileThatIsNoRecordIsNone_data();
    void recordFileThatIsNoRecordIsNone();

private:
    // The records go here, never into the user's own state folder, however the test is run.
    QTemporaryDir stateFolder;
};

void UpdateRecordTest::initTestCase() {
    QVERIFY(stateFolder.isValid());
    qputenv("XDG_STATE_HOME", stateFolder.path().toLocal8Bit());
}

void UpdateRecordTest::init() {
    QDir(UnfinishedUpdateRecord::folder()).removeRecursively();
}

// Killed (SIGKILL: nothing of the process runs) at a random moment, several times over: the record
// on disk is always one the writer wrote whole, never older than the one found after the kill before. Each
// writer goes on from that one.
void UpdateRecordTest::killedWriterLeavesAWholeRecord() {
    QTemporaryDir state;
    QVERIFY(state.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_STATE_HOME"), state.path());
    const QString recordPath = state.path() + QStringLiteral("/grillora-setup/") +
                               QFileInfo(UnfinishedUpdateRecord::pathFor(device)).fileName();
    int lastSeen = 0;
    for (int kill = 0; kill < 12; ++kill) {
        QProcess writer;
        writer.setProcessEnvironment(environment);
        writer.start(QStringLiteral(RECORD_WRITER_CHILD), {QString::number(lastSeen + 1)});
        QVERIFY(writer.waitForStarted());
        QVERIFY(QTest::qWaitFor([&] { return QFile::exists(recordPath); }, 30000));
        QTest::qSleep(QRandomGenerator::global()->bounded(1, 40));
        ::kill(pid_t(writer.processId()), SIGKILL);
        QVERIFY(writer.waitForFinished());
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);

        QFile file(recordPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const std::optional<UnfinishedUpdate> record = UnfinishedUpdateRecord::fromJson(file.readAll());
        QVERIFY2(record, qPrintable(QStringLiteral("after kill %1").arg(kill)));
        QVERIFY2(record->linesSent >= lastSeen, qPrintable(QString::number(record->linesSent)));
        QCOMPARE(*record, UpdateRecordForTests::withLinesSent(record->linesSent));
        lastSeen = record->linesSent;
    }
}

void UpdateRecordTest::recordFileThatIsNoRecordIsNone_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray whole = UnfinishedUpdateRecord::toJson(UpdateRecordForTests::withLinesSent(7));
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("cut in half") << whole.left(whole.size() / 2);
    QTest::newRow("cut before its last brace") << whole.left(whole.lastIndexOf('}'));
    QTest::newRow("not JSON") << QByteArray("linesSent=7\n");
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe{\x01", 5);
    QTest::newRow("a JSON array") << QByteArray("[1, 2, 3]");
    QTest::newRow("an empty object") << QByteArray("{}");
    QTest::newRow("another hub's") << QByteArray(whole).replace("Hub_0001", "Hub_0002");
    QTest::newRow("lines sent past the count") << UnfinishedUpdateRecord::toJson([] {
        UnfinishedUpdate record = UpdateRecordForTests::withLinesSent(7);
        record.lineCount = 6;
        return record;
    }());
    QTest::newRow("larger than any record") << whole + QByteArray(70 * 1024, ' ');
}

void UpdateRecordTest::recordFileThatIsNoRecordIsNone() {
    QFETCH(QByteArray, bytes);
    QVERIFY(writeRecordFile(bytes));
    QCOMPARE(UnfinishedUpdateRecord::read(device), std::nullopt);
    // A new record takes its place.
    QVERIFY(UnfinishedUpdateRecord::write(UpdateRecordForTests::withLinesSent(8)));
    QCOMPARE(UnfinishedUpdateRecord::read(device), UpdateRecordForTests::withLinesSent(8));
}

QTEST_GUILESS_MAIN(UpdateRecordTest)
#include "tst_update_record.moc"
