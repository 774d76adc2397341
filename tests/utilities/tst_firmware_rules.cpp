// The firmware file's rules that need no widget: the Intel HEX check before the hub is reset, and the
// upload's time left and progress text.

#include "FirmwareFile.h"
#include "FirmwareProgress.h"
#include "IntelHexCheck.h"

#include <QTest>
#include <chrono>

namespace {
using std::chrono::milliseconds;
// The timing rows take this as the pause after each line. With the 1 ms a line costs on top, every
// line adds 101 ms.
constexpr milliseconds pause{100};
const QString notComplete = QStringLiteral(" This file is not a complete firmware file.");
const QString end = QStringLiteral(":00000001FF");
// Two data records from the classic example, and one of 3 bytes.
const QString record1 = QStringLiteral(":10010000214601360121470136007EFE09D2190140");
// As in record1, the count 10 means 16 data bytes. With count, address, type and checksum that
// makes 42 digits, so 43 characters with the colon, the length the timing rows reckon with.
const QString record2 = QStringLiteral(":100110002146017E17C20001FF5F16002148011928");
// Count 03, address 0030, type 00, data 02 33 7A. These bytes add up to E2, and the checksum 1E
// brings the sum to 100 hex, whose low byte is zero as the format demands.
const QString record3 = QStringLiteral(":0300300002337A1E");
} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data is not a test itself: it fills
// the table for the slot of the same name, which then runs once per row.
class FirmwareRulesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void intelHexCheck_data();
    void intelHexCheck();
    void demoSampleFirmwarePasses();
    void timeLeft_data();
    void timeLeft();
    void progressText_data();
    void progressText();
};

// The file's text, cut into lines as it is sent, against the check's verdict: null when it passes.
void FirmwareRulesTest::intelHexCheck_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("problem");
    // Builds the whole verdict from a line number, counted from 1, and a problem given without its
    // full stop.
    const auto line = [](int number, const QString &problem) {
        return QStringLiteral("Line %1: %2.").arg(number).arg(problem) + notComplete;
    };
    QTest::newRow("good, LF line ends") << record1 + u'\n' + record2 + u'\n' + end + u'\n' << QString();
    QTest::newRow("good, CR LF line ends")
        << record1 + QStringLiteral("\r\n") + record2 + QStringLiteral("\r\n") + end + QStringLiteral("\r\n")
        << QString();
    QTest::newRow("good, no line end after the last record") << record1 + u'\n' + end << QString();
    // Empty lines are allowed anywhere, and the last one here holds only a CR, which counts as
    // empty too.
    QTest::newRow("good, empty lines between and after")
        << record1 + QStringLiteral("\n\n") + end + QStringLiteral("\n\n\r\n") << QString();
    QTest::newRow("good, lower-case digits") << record1.toLower() + u'\n' + end.toLower() << QString();
    QTest::newRow("good, only the end-of-file record") << end + u'\n' << QString();
    // Types 02, 04, 05 and 03, each with a matching checksum; data records are covered by the
    // other rows.
    QTest::newRow("good, every known record type")
        << QStringLiteral(":020000021000EC\n:020000040800F2\n:0400000508000131BD\n:0400000300003800C1\n") +
               end
        << QString();
    QTest::newRow("bad checksum on line 7")
        << QStringList(6, record3).join(u'\n') + u'\n' + QStringLiteral(":0300300002337A1F\n") + end + u'\n'
        << QStringLiteral("Line 7: the checksum does not match. This file is not a complete firmware file.");
    QTest::newRow("missing end record")
        << record1 + u'\n' + record2 + u'\n'
        << line(2, QStringLiteral("the file ends without the end-of-file record \":00000001FF\""));
    // 20 characters are enough to get past "too short", but the count 10 calls for 43.
    QTest::newRow("a download cut short in a record")
        << record1 + u'\n' + record2.left(20)
        << line(2, QStringLiteral("the record's length does not match "
                                  "its byte count"));
    QTest::newRow("data after the end record") << record1 + u'\n' + end + u'\n' + record2 + u'\n'
                                               << line(3, QStringLiteral("the file goes on after its "
                                                                         "end-of-file record"));
    QTest::newRow("text after the end record, past empty lines")
        << end + QStringLiteral("\n\n<html>\n")
        << line(3, QStringLiteral("the file goes on after its end-of-file record"));
    QTest::newRow("plain text") << QStringLiteral("Grocery list\nbuy charcoal\n")
                                << line(1, QStringLiteral("the line does not start with \":\""));
    QTest::newRow("an error page saved as the file")
        << QStringLiteral("<!DOCTYPE html>\n<title>404</title>\n")
        << line(1, QStringLiteral("the line does not start with \":\""));
    // With no line that holds text, the number falls back to 1.
    QTest::newRow("no line but empty ones")
        << QStringLiteral("\n\r\n\n")
        << line(1, QStringLiteral("the file ends without the end-of-file record \":00000001FF\""));
    QTest::newRow("empty last line after CR LF ends")
        << record3 + QStringLiteral("\r\n") + end + QStringLiteral("\r\n") << QString();
    QTest::newRow("not a hexadecimal digit")
        << record1 + u'\n' + QStringLiteral(":0300300002337G1E\n") + end
        << line(2, QStringLiteral("the record holds a character that is not a hexadecimal digit"));
    // The space also makes the record too long for its count, so this row fixes the order:
    // characters are checked before the length.
    QTest::newRow("a space at the end of a record")
        << record3 + QStringLiteral(" \n") + end
        << line(1, QStringLiteral("the record holds a character that is not a "
                                  "hexadecimal digit"));
    // Count, address and type are there but no checksum; the shortest record has 11 characters.
    QTest::newRow("too short") << QStringLiteral(":00000001\n") + end
                               << line(1, QStringLiteral("the record is too short"));
    QTest::newRow("one data byte more than its count")
        << QStringLiteral(":020030000233007A1E\n") + end
        << line(1, QStringLiteral("the record's length does not match its byte count"));
    QTest::newRow("an odd number of digits") << QStringLiteral(":0300300002337A1E0\n") + end
                                             << line(1, QStringLiteral("the record's length does not match "
                                                                       "its byte count"));
    // 06 + FA is 100 hex, so the checksum holds and the type is the only fault.
    QTest::newRow("unknown record type")
        << QStringLiteral(":00000006FA\n") + end << line(1, QStringLiteral("the record's type is unknown"));
    QTest::newRow("end record with data")
        << QStringLiteral(":0100000100FE\n") << line(1, QStringLiteral("the end-of-file record holds data"));
    // Without an LF all of this is one line. A CR is dropped only at its end, so the one in the
    // middle is a wrong character.
    QTest::newRow("a CR alone is no line end")
        << record3 + u'\r' + end + u'\r'
        << line(1, QStringLiteral("the record holds a character that is not a "
                                  "hexadecimal digit"));
}

void FirmwareRulesTest::intelHexCheck() {
    QFETCH(QString, text);
    QFETCH(QString, problem);
    const QString verdict = IntelHexCheck::firstProblem(FirmwareFile::cutIntoLines(text));
    QCOMPARE(verdict, problem);
    // QCOMPARE takes a null and an empty QString as equal, so null, the sign of a pass, needs its
    // own comparison.
    QCOMPARE(verdict.isNull(), problem.isNull());
}

// The sample file the demo ships is a complete Intel HEX file.
void FirmwareRulesTest::demoSampleFirmwarePasses() {
    const FirmwareFile::Reading reading = FirmwareFile::read(QStringLiteral(DEMO_SAMPLE_FIRMWARE));
    QCOMPARE(reading.problem, QString());
    // Five records and a final LF make six lines. This also guards at(4) below, since a failed
    // QCOMPARE leaves the test.
    QCOMPARE(reading.lines.size(), 6);
    QCOMPARE(reading.lines.at(4), end);
    QCOMPARE(IntelHexCheck::firstProblem(reading.lines), QString());
}

// At 9600 baud a character takes 1/960 s; every line is followed by its pause of 0.1 s, and costs 1 ms
// more.
void FirmwareRulesTest::timeLeft_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("linesSent");
    QTest::addColumn<int>("baud");
    // Qt Test wants each streamed value to have exactly its column's type, hence the qint64 casts
    // in the rows.
    QTest::addColumn<qint64>("milliseconds");
    // 43 + 11 characters and an empty last line: 54 bytes, three pauses.
    const QStringList file = {record1, end, QString()};
    QTest::newRow("before the first line") << file << 0 << 9600 << qint64(56 + 303);
    // The pause of the line just sent still counts in full: two lines to go and one pause begun
    // make three, as many as before the first line.
    QTest::newRow("one line sent, its pause begun") << file << 1 << 9600 << qint64(11 + 303);
    QTest::newRow("the last line sent: its pause") << file << 3 << 9600 << qint64(101);
    QTest::newRow("at 19200 baud") << file << 0 << 19200 << qint64(28 + 303);
    // 44 bytes take 45.8 ms, and the expected 45 shows that the time on the wire is rounded down.
    QTest::newRow("a CR is sent and counts") << QStringList{record1 + u'\r'} << 0 << 9600 << qint64(45 + 101);
    // Nothing sent means no pause begun either, so the extra pause must not be added here.
    QTest::newRow("no lines") << QStringList() << 0 << 9600 << qint64(0);
    // 300 lines of 43 bytes: 12,900 bytes (13.4 s) and 300 pauses; 33 sent: 11,481 bytes and 268 pauses.
    QTest::newRow("300 lines") << QStringList(300, record1) << 0 << 9600 << qint64(13437 + 30300);
    QTest::newRow("300 lines, 33 sent") << QStringList(300, record1) << 33 << 9600 << qint64(11959 + 27068);
}

void FirmwareRulesTest::timeLeft() {
    QFETCH(QStringList, lines);
    QFETCH(int, linesSent);
    QFETCH(int, baud);
    QFETCH(qint64, milliseconds);
    QCOMPARE(FirmwareProgress::timeLeft(lines, linesSent, baud, pause).count(), milliseconds);
}

void FirmwareRulesTest::progressText_data() {
    QTest::addColumn<int>("linesSent");
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<qint64>("milliseconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("seconds, rounded up")
        << 33 << 302 << qint64(39001) << QStringLiteral("33 of 302 lines · about 40 s left");
    QTest::newRow("whole seconds") << 33 << 302 << qint64(40000)
                                   << QStringLiteral("33 of 302 lines · about 40 s left");
    // Once all lines are out the text drops the time, even with 100 ms left.
    QTest::newRow("every line sent, the last pause to come")
        << 302 << 302 << qint64(100) << QStringLiteral("302 of 302 lines sent");
    QTest::newRow("less than a second")
        << 3 << 4 << qint64(120) << QStringLiteral("3 of 4 lines · about 1 s left");
    QTest::newRow("just under a minute")
        << 0 << 400 << qint64(59000) << QStringLiteral("0 of 400 lines · about 59 s left");
    // Seconds are rounded up before the unit is chosen: 59.5 s becomes 60 and so reads as a
    // minute.
    QTest::newRow("a minute") << 0 << 400 << qint64(59500)
                              << QStringLiteral("0 of 400 lines · about 1 min left");
    // Minutes go to the nearest, unlike seconds: 269 s is 4.48 min and shows 4, while 270 s is 4.5
    // and shows 5.
    QTest::newRow("minutes, to the nearest")
        << 0 << 2000 << qint64(269000) << QStringLiteral("0 of 2000 lines · about 4 min left");
    QTest::newRow("minutes, half up")
        << 0 << 2000 << qint64(270000) << QStringLiteral("0 of 2000 lines · about 5 min left");
}

void FirmwareRulesTest::progressText() {
    QFETCH(int, linesSent);
    QFETCH(int, lineCount);
    QFETCH(qint64, milliseconds);
    QFETCH(QString, text);
    // The type is written in full because the fetched variable hides the short name milliseconds.
    QCOMPARE(FirmwareProgress::text(linesSent, lineCount, std::chrono::milliseconds(milliseconds)), text);
}

// No application object is created, which is enough because these rules use neither widgets nor an
// event loop.
QTEST_APPLESS_MAIN(FirmwareRulesTest)
#include "tst_firmware_rules.moc"
