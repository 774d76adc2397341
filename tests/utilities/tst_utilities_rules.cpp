// The utilities pane's rules that need no widget: chunk routing, the accumulation of status answers, the
// answer displays, the settings' checks, the version comparison and the firmware file's lines.

#include "AnswerAccumulation.h"
#include "ChunkRouting.h"
#include "DeviceLink.h"
#include "FirmwareFile.h"
#include "FirmwareUpdateFlow.h"
#include "FirmwareVersionCheck.h"
#include "HubSettingRules.h"
#include "SettingsChecks.h"
#include "UtilitiesAnswers.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <limits>
#include <sys/stat.h>

// Exercises the pane's rules by calling them directly, with no window and no device attached. The
// tests are mostly tables: a slot ending in _data lists inputs and expected results, and Qt Test
// runs the slot of the same name once per row, where QFETCH picks the columns up by name. These
// declarations let the enum and struct types travel in such columns. State runs across calls in
// the accumulation, slice reading and firmware update tests, so there the order of calls is part
// of what is checked; the file tests make their own temporary folder for each row.
Q_DECLARE_METATYPE(ChunkRouting::Display)
Q_DECLARE_METATYPE(AnswerAccumulation::Step)
Q_DECLARE_METATYPE(FirmwareUpdateFlow::Stage)
Q_DECLARE_METATYPE(FirmwareUpdateFlow::Step)

namespace {
using Route = ChunkRouting::Display;
using Step = AnswerAccumulation::Step;

// The third member, holdsSecret, is left out and so is false: the text may be logged as it is.
Step logged(const QString &text) {
    return Step{false, text};
}
// The step that closes an answer: its text is the whole answer gathered so far, and the
// accumulator starts afresh after it.
Step alerted(const QString &text) {
    return Step{true, text};
}
// Steps whose text holds a chunk that may hold a secret.
Step loggedHidden(const QString &text) {
    return Step{false, text, true};
}
Step alertedHidden(const QString &text) {
    return Step{true, text, true};
}
} // namespace

class UtilitiesRulesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs slots by name, so a table slot and its test slot must be renamed together; a
    // test that fetches a column without its table fails.
    void routing_data();
    void routing();
    void accumulation_data();
    void accumulation();
    void accumulationLogLine_data();
    void accumulationLogLine();
    void versionDisplays_data();
    void versionDisplays();
    void temperatureUnitTitle_data();
    void temperatureUnitTitle();
    // This slot has no table and runs once, as does updateStagesWithoutAPort.
    void temperaturePopupOrderAndCodes();
    void ssidAndPasswordChecks_data();
    void ssidAndPasswordChecks();
    void throttleReading_data();
    void throttleReading();
    void majorVersion_data();
    void majorVersion();
    void latestVersionSlice_data();
    void latestVersionSlice();
    void versionComparison_data();
    void versionComparison();
    void lineCutting_data();
    void lineCutting();
    void characterWrites_data();
    void characterWrites();
    void fileReading_data();
    void fileReading();
    void fileReadInSlices_data();
    void fileReadInSlices();
    void bootloaderSteps_data();
    void bootloaderSteps();
    void updateStagesWithoutAPort();
};

// Each row gives the number read from the query text and the display chosen for it. Digits go by
// their leading number, letters by the exact character.
void UtilitiesRulesTest::routing_data() {
    QTest::addColumn<QString>("queryNumber");
    QTest::addColumn<long long>("value");
    QTest::addColumn<Route>("display");
    // Null and empty text read as 0, the same number as the real query "0", and 0 has no display.
    QTest::newRow("null") << QString() << 0LL << Route::Nothing;
    QTest::newRow("empty") << QStringLiteral("") << 0LL << Route::Nothing;
    QTest::newRow("0 power status") << QStringLiteral("0") << 0LL << Route::Nothing;
    QTest::newRow("1 ADC") << QStringLiteral("1") << 1LL << Route::ADCNumber;
    QTest::newRow("2 connection") << QStringLiteral("2") << 2LL << Route::NetworkConnectivity;
    // A known query may well have nothing to show; the MAC address is one of them.
    QTest::newRow("3 MAC address") << QStringLiteral("3") << 3LL << Route::Nothing;
    QTest::newRow("4 firmware") << QStringLiteral("4") << 4LL << Route::FirmwareVersion;
    QTest::newRow("5 Wi-Fi firmware") << QStringLiteral("5") << 5LL << Route::WifiFirmwareVersion;
    QTest::newRow("8 set SSID") << QStringLiteral("8") << 8LL << Route::Nothing;
    QTest::newRow("9 set password") << QStringLiteral("9") << 9LL << Route::Nothing;
    // Letters have the number value 0, so the number cannot tell "c" from "h". The choice has to
    // look at the text itself for these.
    QTest::newRow("c read SSID") << QStringLiteral("c") << 0LL << Route::Nothing;
    QTest::newRow("d read password") << QStringLiteral("d") << 0LL << Route::Nothing;
    QTest::newRow("e set throttle") << QStringLiteral("e") << 0LL << Route::Nothing;
    QTest::newRow("f read throttle") << QStringLiteral("f") << 0LL << Route::Nothing;
    // Setting the unit and reading it lead to different displays: an alert for "g", the unit
    // itself for "h".
    QTest::newRow("g set unit") << QStringLiteral("g") << 0LL << Route::TemperatureUnitSetAlert;
    QTest::newRow("h read unit") << QStringLiteral("h") << 0LL << Route::TemperatureUnit;
    // Letters are matched by case.
    QTest::newRow("H is not h") << QStringLiteral("H") << 0LL << Route::Nothing;
    // Reading stops at the first character that is no digit, so "4x" gives 4 and shows the
    // firmware version just as "4" does.
    QTest::newRow("leading digits: 4x") << QStringLiteral("4x") << 4LL << Route::FirmwareVersion;
    // The whole number counts, not its first digit.
    QTest::newRow("12 is not 1") << QStringLiteral("12") << 12LL << Route::Nothing;
    // A number beyond the range stops at the largest long long. Wrapping round could land on a
    // small number that has a display.
    QTest::newRow("too large") << QStringLiteral("99999999999999999999999")
                               << std::numeric_limits<long long>::max() << Route::Nothing;
}

void UtilitiesRulesTest::routing() {
    QFETCH(QString, queryNumber);
    QFETCH(long long, value);
    QFETCH(Route, display);
    // The two functions are checked separately, so a failure tells whether the reading or the
    // choice went wrong.
    QCOMPARE(ChunkRouting::queryNumberValue(queryNumber), value);
    QCOMPARE(ChunkRouting::displayFor(queryNumber), display);
}

// Chunks in order, through one accumulator, and what each brings.
void UtilitiesRulesTest::accumulation_data() {
    // One row is one conversation: step n is what chunk n must bring, given all the chunks before
    // it.
    QTest::addColumn<QStringList>("chunks");
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<QList<qsizetype>>("secretChunks"); // the indexes of the chunks that may hold a secret
    // The mark is a zero, then LF, then CR. A later chunk holding it keeps the answer open instead
    // of closing it.
    const QString mark = QStringLiteral("0\n\r");
    // With nothing gathered yet, a chunk is stored and logged but raises no alert.
    QTest::newRow("first chunk only logged")
        << QStringList{QStringLiteral("ADC 05")} << QList<Step>{logged(QStringLiteral("ADC 05"))}
        << QList<qsizetype>{};
    // "12\n\r" ends in 2, LF, CR, which is not the mark, so the second chunk closes the answer and
    // the alert shows "ADC 05" and "12\n\r" joined.
    QTest::newRow("second without the mark brings both")
        << QStringList{QStringLiteral("ADC 05"), QStringLiteral("12\n\r")}
        << QList<Step>{logged(QStringLiteral("ADC 05")), alerted(QStringLiteral("ADC 0512\n\r"))}
        << QList<qsizetype>{};
    // "ECTED 10\n\r" holds the mark, so the joined text is only logged. "!" lacks it and brings
    // the alert with all three parts.
    QTest::newRow("a chunk with the mark only adds to the log")
        << QStringList{QStringLiteral("CONN"), QStringLiteral("ECTED 10\n\r"), QStringLiteral("!")}
        << QList<Step>{logged(QStringLiteral("CONN")), logged(QStringLiteral("CONNECTED 10\n\r")),
                       alerted(QStringLiteral("CONNECTED 10\n\r!"))}
        << QList<qsizetype>{};
    // The alert empties the accumulator. If it did not, "C" would come out as an alert reading
    // "ABC".
    QTest::newRow("after the alert the next chunk is first again")
        << QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")}
        << QList<Step>{logged(QStringLiteral("A")), alerted(QStringLiteral("AB")),
                       logged(QStringLiteral("C")), alerted(QStringLiteral("CD"))}
        << QList<qsizetype>{};
    // A first chunk is only logged, whatever it holds. The mark is then looked for in the new
    // chunk, not in the gathered text: "0\n\rX" contains it, yet "X" still brings the alert.
    QTest::newRow("the mark in a first chunk changes nothing")
        << QStringList{mark, QStringLiteral("X")}
        << QList<Step>{logged(mark), alerted(mark + QStringLiteral("X"))} << QList<qsizetype>{};
    // A null chunk adds nothing, so "A" after it still counts as first. The null chunk after "A"
    // has no mark and therefore closes the answer with "A" alone.
    QTest::newRow("a chunk that is no text leaves the accumulator empty")
        << QStringList{QString(), QStringLiteral("A"), QString()}
        << QList<Step>{logged(QString()), logged(QStringLiteral("A")), alerted(QStringLiteral("A"))}
        << QList<qsizetype>{};
    // Secrecy changes only the third member of the step; the text is still carried whole, and
    // hiding it is left to logLine.
    QTest::newRow("a secret first chunk: logged hidden")
        << QStringList{QStringLiteral("S3cret-pw\n\n\r")}
        << QList<Step>{loggedHidden(QStringLiteral("S3cret-pw\n\n\r"))} << QList<qsizetype>{0};
    // Only chunk 1 is marked secret, but the text gathered after it contains that chunk, so the
    // steps for the plain chunks 2 and 3 must be hidden too. The step before it stays plain.
    QTest::newRow("a secret chunk with the mark: the whole stays hidden until the alert")
        << QStringList{QStringLiteral("CONNECTED\n\r"), QStringLiteral("pw0\n\r"), QStringLiteral("0\n\r"),
                       QStringLiteral("!")}
        << QList<Step>{logged(QStringLiteral("CONNECTED\n\r")),
                       loggedHidden(QStringLiteral("CONNECTED\n\rpw0\n\r")),
                       loggedHidden(QStringLiteral("CONNECTED\n\rpw0\n\r0\n\r")),
                       alertedHidden(QStringLiteral("CONNECTED\n\rpw0\n\r0\n\r!"))}
        << QList<qsizetype>{1};
    // Secrecy is dropped together with the text at the alert. Otherwise one password would hide
    // every later answer from the log.
    QTest::newRow("after the alert, plain chunks are logged again")
        << QStringList{QStringLiteral("pw"), QStringLiteral("x"), QStringLiteral("C")}
        << QList<Step>{loggedHidden(QStringLiteral("pw")), alertedHidden(QStringLiteral("pwx")),
                       logged(QStringLiteral("C"))}
        << QList<qsizetype>{0};
    // The step for the empty secret chunk is itself hidden, but as nothing was gathered, no
    // secrecy carries over to "A".
    QTest::newRow("a secret chunk that is no text leaves the accumulator empty")
        << QStringList{QString(), QStringLiteral("A")}
        << QList<Step>{loggedHidden(QString()), logged(QStringLiteral("A"))} << QList<qsizetype>{0};
}

void UtilitiesRulesTest::accumulation() {
    QFETCH(QStringList, chunks);
    QFETCH(QList<Step>, steps);
    QFETCH(QList<qsizetype>, secretChunks);
    // One accumulator serves the whole row, since what a chunk brings depends on what earlier
    // chunks left in it.
    AnswerAccumulation::Accumulator accumulator;
    QList<Step> seen;
    for (qsizetype index = 0; index < chunks.size(); ++index) {
        // Chunks whose index is not listed are passed as plain.
        seen.append(AnswerAccumulation::accumulate(accumulator, chunks.at(index),
                                                   secretChunks.contains(index) ? ChunkSecrecy::MayHoldSecret
                                                                                : ChunkSecrecy::Plain));
    }
    // The counts are compared first: QCOMPARE leaves the function on failure, so the loop below
    // never indexes past the end of the shorter list.
    QCOMPARE(seen.size(), steps.size());
    for (qsizetype index = 0; index < steps.size(); ++index) {
        // Comparing member by member makes a failure name the member that differs.
        QCOMPARE(seen.at(index).showsAlert, steps.at(index).showsAlert);
        QCOMPARE(seen.at(index).text, steps.at(index).text);
        QCOMPARE(seen.at(index).holdsSecret, steps.at(index).holdsSecret);
    }
}

// The text only when no chunk of it may hold a secret; else its length in UTF-8 bytes.
void UtilitiesRulesTest::accumulationLogLine_data() {
    QTest::addColumn<Step>("step");
    QTest::addColumn<QString>("line");
    QTest::newRow("plain") << logged(QStringLiteral("ADC 05")) << QStringLiteral("The string is ADC 05");
    // A plain step without text still gives the full opening words, not an empty line.
    QTest::newRow("plain, empty") << logged(QString()) << QStringLiteral("The string is ");
    // The nine characters of "S3cret-pw" and the three line end characters make 12 bytes. The line
    // tells the length, so that the log stays useful, and nothing of the text.
    QTest::newRow("secret") << loggedHidden(QStringLiteral("S3cret-pw\n\n\r"))
                            << QStringLiteral("The string is (hidden, 12 bytes)");
    // "café" has four characters, but é takes two bytes in UTF-8: 3 + 2 = 5.
    QTest::newRow("secret, counted in UTF-8 bytes")
        << loggedHidden(QStringLiteral("caf\u00e9")) << QStringLiteral("The string is (hidden, 5 bytes)");
    // One byte takes the singular.
    QTest::newRow("secret of one byte")
        << loggedHidden(QStringLiteral("x")) << QStringLiteral("The string is (hidden, 1 byte)");
}

void UtilitiesRulesTest::accumulationLogLine() {
    QFETCH(Step, step);
    QFETCH(QString, line);
    QCOMPARE(AnswerAccumulation::logLine(step), line);
}

// The rows' names give the chunk's length in characters. The firmware version shows from 6 on and
// the Wi-Fi firmware version from 13 on, so each limit has a row on either side.
void UtilitiesRulesTest::versionDisplays_data() {
    QTest::addColumn<QString>("chunk");
    QTest::addColumn<bool>("firmware");
    QTest::addColumn<bool>("wifiFirmware");
    QTest::newRow("10.5 LF CR: 6") << QStringLiteral("10.5\n\r") << true << false;
    // The first half of a split answer is too short and must not be shown as a version.
    QTest::newRow("half of it: 3") << QStringLiteral("10.") << false << false;
    QTest::newRow("5") << QStringLiteral("10.5\n") << false << false;
    // Twelve characters are enough for the firmware display and one too few for the Wi-Fi one,
    // although the text speaks of Wi-Fi: the wording does not help it over the limit.
    QTest::newRow("12") << QStringLiteral("WIFI 2.4.1\n\r") << true << false;
    QTest::newRow("13") << QStringLiteral("WIFI FW 2.4\n\r") << true << true;
    QTest::newRow("not UTF-8 (null)") << QString() << false << false;
}

void UtilitiesRulesTest::versionDisplays() {
    QFETCH(QString, chunk);
    QFETCH(bool, firmware);
    QFETCH(bool, wifiFirmware);
    QCOMPARE(UtilitiesAnswers::showsFirmwareVersion(chunk), firmware);
    QCOMPARE(UtilitiesAnswers::showsWifiFirmwareVersion(chunk), wifiFirmware);
}

// A title is given only for the exact answer: the digit, then LF, then CR. Other forms give a null
// string.
void UtilitiesRulesTest::temperatureUnitTitle_data() {
    QTest::addColumn<QString>("chunk");
    QTest::addColumn<QString>("title");
    QTest::newRow("0 LF CR") << QStringLiteral("0\n\r") << QStringLiteral("Fahrenheit");
    QTest::newRow("1 LF CR") << QStringLiteral("1\n\r") << QStringLiteral("Celsius");
    // The same two line end characters in the usual order do not match.
    QTest::newRow("1 CR LF") << QStringLiteral("1\r\n") << QString();
    QTest::newRow("1 alone") << QStringLiteral("1") << QString();
    QTest::newRow("not UTF-8") << QString() << QString();
}

void UtilitiesRulesTest::temperatureUnitTitle() {
    QFETCH(QString, chunk);
    QFETCH(QString, title);
    const QString shown = UtilitiesAnswers::temperatureUnitTitle(chunk);
    QCOMPARE(shown, title);
    // QCOMPARE takes a null and an empty QString as equal, so null, which stands for "no title",
    // is checked on its own.
    QCOMPARE(shown.isNull(), title.isNull());
    // An answer to reading the unit must never pass for the confirmation of setting it, whichever
    // row is run.
    QCOMPARE(UtilitiesAnswers::confirmsTemperatureUnit(chunk), false);
}

void UtilitiesRulesTest::temperaturePopupOrderAndCodes() {
    const QMap<QString, int> dictionary = UtilitiesAnswers::temperatureDisplayDictionary();
    // A QMap keeps its keys sorted, so Celsius comes before Fahrenheit although its code, 1, is
    // the higher one. Code that takes a list position for the unit code would swap the two.
    QCOMPARE(dictionary.keys(), (QStringList{QStringLiteral("Celsius"), QStringLiteral("Fahrenheit")}));
    QCOMPARE(UtilitiesAnswers::temperatureUnitCode(dictionary, QStringLiteral("Celsius")), 1);
    QCOMPARE(UtilitiesAnswers::temperatureUnitCode(dictionary, QStringLiteral("Fahrenheit")), 0);
    // An unknown title falls back to 0, which is also the code for Fahrenheit, so the result alone
    // does not tell the two apart.
    QCOMPARE(UtilitiesAnswers::temperatureUnitCode(dictionary, QStringLiteral("Kelvin")), 0);
    // The confirmation is matched whole, again with LF before CR.
    QVERIFY(UtilitiesAnswers::confirmsTemperatureUnit(QStringLiteral("OK\n\r")));
    QVERIFY(!UtilitiesAnswers::confirmsTemperatureUnit(QStringLiteral("OK\r\n")));
}

// One table serves both checks, with isSSID choosing between them. A null problem means that the
// text is accepted.
void UtilitiesRulesTest::ssidAndPasswordChecks_data() {
    QTest::addColumn<bool>("isSSID");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("problem");
    const QString ssidTooLong = QStringLiteral("Network SSID cannot be greater than 32 characters");
    const QString passwordTooLong = QStringLiteral("Passwod cannot be greater than 64 characters");
    // An empty SSID is refused, whereas an empty password further down is accepted.
    QTest::newRow("SSID empty") << true << QString() << QStringLiteral("Please enter a valid SSID");
    // The limit itself is allowed: 32 passes and 33 is refused.
    QTest::newRow("SSID of 32") << true << QString(32, u'n') << QString();
    QTest::newRow("SSID of 33") << true << QString(33, u'n') << ssidTooLong;
    // Length is counted in UTF-16 code units. An emoji takes two, so 16 of them make 32 and just
    // fit, although they are 64 bytes in UTF-8.
    QTest::newRow("SSID of 16 emoji: 32 code units")
        << true << QString::fromUtf8("🔥").repeated(16) << QString();
    // 31 + 2 = 33 code units, one too many, although a reader would count 32 characters.
    QTest::newRow("SSID of 31 and an emoji: 33 code units")
        << true << QString(31, u'n') + QString::fromUtf8("🔥") << ssidTooLong;
    QTest::newRow("SSID with spaces") << true << QStringLiteral("My Home Net") << QString();
    QTest::newRow("SSID with $")
        << true << QStringLiteral("My$Net")
        << QStringLiteral(
               "SSID cannot have a '$' sign. You will need to change your routers Wifi SSID to not "
               "include the '$' sign");
    // This text breaks both rules, and only one problem can be returned: the length is tested
    // before the '$' sign.
    QTest::newRow("SSID too long and with $: length first") << true << QString(33, u'$') << ssidTooLong;
    QTest::newRow("password empty") << false << QString() << QString();
    // The password's limit is 64, and it is allowed too.
    QTest::newRow("password of 64") << false << QString(64, u'p') << QString();
    QTest::newRow("password of 65") << false << QString(65, u'p') << passwordTooLong;
    // The '$' sign is refused in an SSID only.
    QTest::newRow("password with $ and space") << false << QStringLiteral("a$ b") << QString();
}

void UtilitiesRulesTest::ssidAndPasswordChecks() {
    QFETCH(bool, isSSID);
    QFETCH(QString, text);
    QFETCH(QString, problem);
    const QString found = isSSID ? HubSettingRules::ssidRefusal(text) : SettingsChecks::passwordProblem(text);
    QCOMPARE(found, problem);
    // An empty but non-null string would pass the comparison above, yet callers that test for null
    // would take it for a refusal.
    QCOMPARE(found.isNull(), problem.isNull());
}

// Each row gives the number read and whether that number is accepted. The accepted range is 21 to
// 90, both ends included.
void UtilitiesRulesTest::throttleReading_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("20") << QStringLiteral("20") << 20 << false;
    QTest::newRow("21") << QStringLiteral("21") << 21 << true;
    QTest::newRow("90") << QStringLiteral("90") << 90 << true;
    QTest::newRow("91") << QStringLiteral("91") << 91 << false;
    // Reading stops at the first character that does not belong to a whole number, and the rest is
    // ignored.
    QTest::newRow("50abc") << QStringLiteral("50abc") << 50 << true;
    // Text without a number reads as 0, which lies outside the range, so it is refused without a
    // check of its own.
    QTest::newRow("empty") << QString() << 0 << false;
    QTest::newRow("no digits") << QStringLiteral("abc") << 0 << false;
    // Leading white space and a plus sign are skipped.
    QTest::newRow("white space and sign") << QStringLiteral(" \t+30") << 30 << true;
    QTest::newRow("negative") << QStringLiteral("-30") << -30 << false;
    // The fraction is dropped, not rounded: 21.9 reads as 21 and is accepted.
    QTest::newRow("decimal point stops it") << QStringLiteral("21.9") << 21 << true;
    // Too large a number stops at the int's limit and so stays refused. Wrapping round could turn
    // it into a value between 21 and 90.
    QTest::newRow("huge stays huge") << QStringLiteral("99999999999999999999")
                                     << std::numeric_limits<int>::max() << false;
    QTest::newRow("huge negative") << QStringLiteral("-99999999999999999999")
                                   << std::numeric_limits<int>::min() << false;
}

void UtilitiesRulesTest::throttleReading() {
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(bool, accepted);
    QCOMPARE(SettingsChecks::readThrottle(text), value);
    // This takes the table's value, not the one just read, so the range check is tested apart from
    // the reading.
    QCOMPARE(SettingsChecks::isAcceptedThrottle(value), accepted);
}

// The answer is first read as a number, then rounded down to a whole one, then written as text.
void UtilitiesRulesTest::majorVersion_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<long long>("major");
    QTest::addColumn<QString>("segment");
    QTest::newRow("10.9") << QStringLiteral("10.9\n\r") << 10LL << QStringLiteral("10");
    QTest::newRow("11.25") << QStringLiteral("11.25\n\r") << 11LL << QStringLiteral("11");
    // An answer without a number counts as version 0 and still gives a usable text.
    QTest::newRow("no number") << QStringLiteral("V?\n\r") << 0LL << QStringLiteral("0");
    // Rounding down takes -0.5 to -1; merely cutting off the fraction would give 0.
    QTest::newRow("negative rounds down") << QStringLiteral("-0.5") << -1LL << QStringLiteral("-1");
    // Four hundred nines exceed even the range of a double. The result has to be limited to the
    // largest long long, since converting such a value directly is undefined in C++.
    QTest::newRow("beyond the range") << QString(400, u'9') << std::numeric_limits<long long>::max()
                                      << QStringLiteral("9223372036854775807");
}

void UtilitiesRulesTest::majorVersion() {
    QFETCH(QString, answer);
    QFETCH(long long, major);
    QFETCH(QString, segment);
    const long long found = FirmwareVersionCheck::majorVersion(FirmwareVersionCheck::hubVersion(answer));
    QCOMPARE(found, major);
    QCOMPARE(FirmwareVersionCheck::majorVersionSegment(found), segment);
}

// The slice starts at character 27 of the reply, just after the prefix. Its width depends on the
// hub's major version passed in, not on the reply: four characters for 9 and 10, five for 11.
void UtilitiesRulesTest::latestVersionSlice_data() {
    QTest::addColumn<QString>("reply");
    QTest::addColumn<long long>("major");
    QTest::addColumn<QString>("slice");
    const QString prefix = QStringLiteral("{\"GetLatestFirmwareResult\":");
    // The rows below rely on this length. If the prefix were edited, this would fail here instead
    // of in slices that are shifted by a character.
    QCOMPARE(prefix.size(), 27);
    QTest::newRow("10: 4 units") << prefix + QStringLiteral("10.95}") << 10LL << QStringLiteral("10.9");
    QTest::newRow("11: 5 units") << prefix + QStringLiteral("11.25}") << 11LL << QStringLiteral("11.25");
    // A short version leaves room for the closing brace, which stays in the slice. The row "slice
    // with the brace" of the comparison table shows that the number is still read from it.
    QTest::newRow("9: 4 units") << prefix + QStringLiteral("9.5}") << 9LL << QStringLiteral("9.5}");
    // A reply that ends early gives fewer characters than the width.
    QTest::newRow("short: what is there") << prefix + QStringLiteral("9") << 9LL << QStringLiteral("9");
    // With nothing at or after position 27 the slice is empty. The same holds for shorter replies
    // and for the null text of a failed request.
    QTest::newRow("ends at 27") << prefix << 10LL << QString();
    QTest::newRow("shorter than 27") << QStringLiteral("{}") << 10LL << QString();
    QTest::newRow("failed request (null)") << QString() << 10LL << QString();
}

void UtilitiesRulesTest::latestVersionSlice() {
    QFETCH(QString, reply);
    QFETCH(long long, major);
    QFETCH(QString, slice);
    QCOMPARE(FirmwareVersionCheck::latestVersionSlice(reply, major), slice);
}

// Both sides are turned into numbers before they are compared, and only equal numbers count as the
// latest version.
void UtilitiesRulesTest::versionComparison_data() {
    QTest::addColumn<QString>("hubAnswer");
    QTest::addColumn<QString>("slice");
    QTest::addColumn<bool>("latest");
    QTest::newRow("10.5 and 10.5") << QStringLiteral("10.5\n\r") << QStringLiteral("10.5") << true;
    QTest::newRow("10.5 and 10.6") << QStringLiteral("10.5\n\r") << QStringLiteral("10.6") << false;
    // A hub ahead of the published version is not "latest" either: the check is for equality, not
    // for order.
    QTest::newRow("10.6 and 10.5") << QStringLiteral("10.6\n\r") << QStringLiteral("10.5") << false;
    // As text these two differ; as numbers they are equal.
    QTest::newRow("10.50 and 10.5") << QStringLiteral("10.50\n\r") << QStringLiteral("10.5") << true;
    QTest::newRow("slice with the brace") << QStringLiteral("9.5\n\r") << QStringLiteral("9.5}") << true;
    // Neither side holds a number, so both read alike and compare as equal.
    QTest::newRow("no number and an empty slice") << QStringLiteral("?") << QString() << true;
    QTest::newRow("10.5 and an empty slice") << QStringLiteral("10.5\n\r") << QString() << false;
}

void UtilitiesRulesTest::versionComparison() {
    QFETCH(QString, hubAnswer);
    QFETCH(QString, slice);
    QFETCH(bool, latest);
    QCOMPARE(FirmwareVersionCheck::isLatestVersion(FirmwareVersionCheck::hubVersion(hubAnswer),
                                                   FirmwareVersionCheck::latestVersion(slice)),
             latest);
}

// Text is cut at each LF, which is itself removed, so n line feeds always give n + 1 lines.
void UtilitiesRulesTest::lineCutting_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    // A final LF leaves an empty last line, and code that counts lines must reckon with it.
    QTest::newRow("LF line ends") << QStringLiteral(":10\n:00\n")
                                  << QStringList{QStringLiteral(":10"), QStringLiteral(":00"), QString()};
    // Only the LF goes. The CR remains part of the line and is written along with it, as the row
    // "ASCII with CR" of the next table shows.
    QTest::newRow("CR LF: the CR stays")
        << QStringLiteral(":10\r\n:00\r\n")
        << QStringList{QStringLiteral(":10\r"), QStringLiteral(":00\r"), QString()};
    QTest::newRow("three lines and a final LF: four lines")
        << QStringLiteral("a\nb\nc\n")
        << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QString()};
    QTest::newRow("no final LF") << QStringLiteral("a\nb")
                                 << QStringList{QStringLiteral("a"), QStringLiteral("b")};
    QTest::newRow("an empty line inside")
        << QStringLiteral("a\n\nb") << QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")};
    QTest::newRow("a lone CR is no line end")
        << QStringLiteral("a\rb") << QStringList{QStringLiteral("a\rb")};
    // One LF has an empty line before it and another after it.
    QTest::newRow("only LF") << QStringLiteral("\n") << QStringList{QString(), QString()};
}

void UtilitiesRulesTest::lineCutting() {
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(FirmwareFile::cutIntoLines(text), lines);
}

// A line becomes one write for each character, holding that character's UTF-8 bytes.
void UtilitiesRulesTest::characterWrites_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QList<QByteArray>>("writes");
    QTest::newRow("ASCII with CR") << QStringLiteral(":0A\r") << QList<QByteArray>{":", "0", "A", "\r"};
    // An empty line, such as the one after a final LF, brings no write at all.
    QTest::newRow("empty") << QString() << QList<QByteArray>{};
    // The é is two bytes, which stay together in one write.
    QTest::newRow("two-byte character") << QString::fromUtf8("aé") << QList<QByteArray>{"a", "\xC3\xA9"};
    // The emoji is two code units in a QString. They have to be encoded together, as half a
    // surrogate pair has no valid UTF-8 form; the result is one write of four bytes.
    QTest::newRow("surrogate pair is one character")
        << QString::fromUtf8("🔥a") << QList<QByteArray>{"\xF0\x9F\x94\xA5", "a"};
}

void UtilitiesRulesTest::characterWrites() {
    QFETCH(QString, line);
    QFETCH(QList<QByteArray>, writes);
    QCOMPARE(FirmwareFile::characterWrites(line), writes);
}

void UtilitiesRulesTest::fileReading_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content"); // null: do not make the file
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("problem");
    // The lines keep their CR, and the final LF gives the empty third line, just as cutIntoLines
    // does.
    QTest::newRow("HEX with CR LF") << QStringLiteral("grillora.hex") << QByteArray(":0A\r\n:00000001FF\r\n")
                                    << QStringList{QStringLiteral(":0A\r"), QStringLiteral(":00000001FF\r"),
                                                   QString()}
                                    << QString();
    QTest::newRow("missing") << QStringLiteral("missing.hex") << QByteArray() << QStringList()
                             << QStringLiteral("The firmware file could not be read.");
    // Folder, device and pipe share this refusal, which depends on the kind of item and not on its
    // content.
    const QString notAFile =
        QStringLiteral("The chosen item is not a file of its own (it is a folder, a device "
                       "or a pipe). Choose the firmware file (grillora.hex).");
    QTest::newRow("a folder") << QStringLiteral("folder.hex") << QByteArray() << QStringList() << notAFile;
    // This device delivers zeros without end, so it has to be refused by its kind; waiting for its
    // end would never finish.
    QTest::newRow("a device that never ends")
        << QStringLiteral("/dev/zero") << QByteArray() << QStringList() << notAFile;
    // An ordinary open for reading waits on a pipe until somebody opens it for writing. Nobody
    // does here, so the kind must be checked before such an open, or the test would hang.
    QTest::newRow("a pipe without a writer")
        << QStringLiteral("pipe.hex") << QByteArray() << QStringList() << notAFile;
    QTest::newRow("a byte over the bound")
        << QStringLiteral("large.hex") << QByteArray() << QStringList()
        << QStringLiteral(
               "The chosen file is larger than 16 MiB, much larger than a firmware file. Choose the "
               "firmware file (grillora.hex).");
    // QByteArray("") is empty but not null, so the file is made, unlike with the QByteArray() of
    // the rows above.
    QTest::newRow("empty") << QStringLiteral("empty.hex") << QByteArray("") << QStringList()
                           << QStringLiteral("The firmware file is empty.");
    // The byte E9 opens a three-byte character in UTF-8, but an LF follows where a continuation
    // byte is due.
    QTest::newRow("not UTF-8") << QStringLiteral("latin1.hex") << QByteArray(":0A\xE9\n") << QStringList()
                               << QStringLiteral("The firmware file is not UTF-8 text.");
    // C3 waits for a second byte that never comes. Nothing wrong has been met up to then, so this
    // shows only if the decoder is asked at the end whether a character is unfinished.
    QTest::newRow("cut UTF-8 at the end")
        << QStringLiteral("cut.hex") << QByteArray(":0A\xC3") << QStringList()
        << QStringLiteral("The firmware file is not UTF-8 text.");
}

void UtilitiesRulesTest::fileReading() {
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QStringList, lines);
    QFETCH(QString, problem);
    QTemporaryDir folder;
    // The device's absolute name is used as it stands; the other names are placed in the temporary
    // folder, which is removed with its content at the end of the row.
    const QString path = QDir::isAbsolutePath(name) ? name : folder.filePath(name);
    if (name == QStringLiteral("folder.hex")) {
        QVERIFY(QDir().mkpath(path));
    } else if (name == QStringLiteral("pipe.hex")) {
        // The pipe is made with the POSIX call, which takes the path in the file system's own
        // encoding.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (name == QStringLiteral("large.hex")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Setting the size gives a file one byte over the bound without writing its content.
        QVERIFY(file.resize(FirmwareFile::largestFile + 1));
    } else if (!content.isNull()) {
        // The file object ends with this block, which closes it and writes out what is buffered
        // before the reading starts.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    }
    const FirmwareFile::Reading reading = FirmwareFile::read(path);
    QCOMPARE(reading.problem, problem);
    // Null means "no problem", and the comparison above cannot tell null from empty.
    QCOMPARE(reading.problem.isNull(), problem.isNull());
    // This holds for refused files as well: their list of lines must be empty, with no part of the
    // content left in it.
    QCOMPARE(reading.lines, lines);
    if (problem.isNull()) {
        // The remaining members are checked only for a file that was accepted.
        QCOMPARE(reading.path, QFileInfo(path).absoluteFilePath());
        QCOMPARE(reading.size, content.size());
        QCOMPARE(reading.sha256, QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex());
        // The file has not changed since, so hashing it again must give the same text. That
        // equality is what makes a later change detectable.
        QCOMPARE(FirmwareFile::currentSha256(path), reading.sha256);
    }
}

// A file is read a slice at a time; a character, a line end or a line across slices reads as it does in
// one piece.
void UtilitiesRulesTest::fileReadInSlices_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("problem");
    // The contents are built from the slice size itself, so the boundaries still fall in the
    // intended places if it changes.
    const qsizetype slice = FirmwareFile::sliceSize;
    const QString notUtf8 = QStringLiteral("The firmware file is not UTF-8 text.");
    // C3 is the last byte of the first slice and A9 the first of the second. Decoding each slice
    // on its own would reject both halves.
    QTest::newRow("a two-byte character across two slices")
        << QByteArray(slice - 1, 'a') + "\xC3\xA9\nb" << QString();
    // Here two of the three bytes, E2 82, end the first slice and AC opens the second.
    QTest::newRow("a three-byte character across two slices") << QByteArray(slice - 2, 'a') + "\xE2\x82\xAC\n"
                                                              << QString();
    // One byte of four lies before the boundary, so the decoder has to hold on to it and wait for
    // three more.
    QTest::newRow("a four-byte character across two slices")
        << QByteArray(slice - 1, 'a') + "\xF0\x9F\x94\xA5" << QString();
    // The CR ends the first slice and the LF opens the second; the line must still keep its CR.
    QTest::newRow("CR LF across two slices") << QByteArray(slice - 1, 'a') + "\r\nb\r\n" << QString();
    // The first line ends exactly with the slice, so nothing of it may be carried into the next
    // one.
    QTest::newRow("LF the slice's last byte") << QByteArray(slice - 1, 'a') + "\nb\n" << QString();
    // The line fills two slices and goes on for 7 bytes in the third, so its beginning has to be
    // kept over more than one boundary.
    QTest::newRow("a line over three slices") << QByteArray(2 * slice + 7, 'a') + "\n:" << QString();
    QTest::newRow("exactly one slice") << QByteArray(slice - 1, 'a') + "\n" << QString();
    // The literal is split because a hex escape takes in every hex digit that follows: "\xE9a"
    // would be read as one escape.
    QTest::newRow("no UTF-8 in the second slice") << QByteArray(slice + 10, 'a') + "\xE9"
                                                                                   "a\n"
                                                  << notUtf8;
    // The content is exactly one slice long, so the unfinished character comes to light only at
    // the end of the file.
    QTest::newRow("a character cut at the end of the last slice")
        << QByteArray(slice - 1, 'a') + "\xC3" << notUtf8;
    // A continuation byte is valid only after an opening byte, and the slice before ends with a
    // complete "a".
    QTest::newRow("a lone continuation byte opening a slice") << QByteArray(slice, 'a') + "\xA9"
                                                                                          "a"
                                                              << notUtf8;
}

void UtilitiesRulesTest::fileReadInSlices() {
    QFETCH(QByteArray, content);
    QFETCH(QString, problem);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("grillora.hex"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
    // Closing writes out the buffer, so that the reader finds the file at its full size.
    file.close();

    FirmwareFile::SlicedReading reading(path);
    QCOMPARE(reading.size(), content.size());
    // The first slice must succeed in every row, even where it ends inside a character: at that
    // point the rest may still come.
    QVERIFY(reading.readNextSlice());
    // Each content is at least one slice long, so the first read fills a whole slice.
    QCOMPARE(reading.bytesRead(), FirmwareFile::sliceSize);
    // A false return ends the loop for a finished file and for a refused one alike. The result,
    // asked for afterwards, tells which it was.
    while (reading.readNextSlice()) {
    }
    QVERIFY(reading.hasEnded());
    const FirmwareFile::Reading read = reading.result();
    QCOMPARE(read.problem, problem);
    if (!problem.isNull()) {
        QCOMPARE(read.lines, QStringList());
        return;
    }
    // Cutting the whole text in one piece serves as the reference for what the slices must add up
    // to.
    QCOMPARE(read.lines, FirmwareFile::cutIntoLines(QString::fromUtf8(content)));
    QCOMPARE(read.size, content.size());
    QCOMPARE(read.sha256, QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex());
}

// What the bootloader's answer leads to at each stage of the firmware update, and the stage as the pane
// tells it.
void UtilitiesRulesTest::bootloaderSteps_data() {
    using Stage = FirmwareUpdateFlow::Stage;
    using Step = FirmwareUpdateFlow::Step;
    // Within this function Step means the update's step and hides the file-wide alias for the
    // accumulation's step.
    QTest::addColumn<Stage>("stage");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<Step>("step");
    QTest::addColumn<QString>("stageText");
    QTest::addColumn<bool>("awaitsAnswer");
    // An answer that arrives while nothing is awaited leads to no step, even if it is the right
    // prompt. Idle has no stage text, which is a null string.
    QTest::newRow("idle: nothing awaited")
        << Stage::Idle << QStringLiteral(">") << Step::None << QString() << false;
    // The text belongs to the stage that was passed in, not to the one that the step leads to: "1"
    // here, although the upload start comes next.
    QTest::newRow("prompt") << Stage::AwaitingPrompt << QStringLiteral(">") << Step::SendUploadStart
                            << QStringLiteral("1") << true;
    // The answer has to be the single character; a line end after it already makes it a wrong
    // answer.
    QTest::newRow("prompt with a line end is no prompt")
        << Stage::AwaitingPrompt << QStringLiteral(">\r") << Step::NotInBootloader << QStringLiteral("1")
        << true;
    // "U" is right only at its own stage. At this one it is a wrong answer.
    QTest::newRow("upload start while the prompt is awaited")
        << Stage::AwaitingPrompt << QStringLiteral("U") << Step::NotInBootloader << QStringLiteral("1")
        << true;
    // An answer that is no text counts as a wrong answer and is not passed over, so the update
    // does not go on waiting.
    QTest::newRow("no text while the prompt is awaited")
        << Stage::AwaitingPrompt << QString() << Step::NotInBootloader << QStringLiteral("1") << true;
    QTest::newRow("upload start") << Stage::AwaitingUploadStart << QStringLiteral("U") << Step::StartUpload
                                  << QStringLiteral("2") << true;
    // Case matters here as well.
    QTest::newRow("lower-case u is no upload start") << Stage::AwaitingUploadStart << QStringLiteral("u")
                                                     << Step::UploadNotStarted << QStringLiteral("2") << true;
    QTest::newRow("prompt again while the upload start is awaited")
        << Stage::AwaitingUploadStart << QStringLiteral(">") << Step::UploadNotStarted << QStringLiteral("2")
        << true;
    // While the lines are being sent, answers are ignored; the stage still has its text, "3".
    QTest::newRow("uploading: nothing awaited")
        << Stage::Uploading << QStringLiteral("U") << Step::None << QStringLiteral("3") << false;
}

void UtilitiesRulesTest::bootloaderSteps() {
    // The full name is needed, since plain Step means the accumulation's step here.
    QFETCH(FirmwareUpdateFlow::Stage, stage);
    QFETCH(QString, answer);
    QFETCH(FirmwareUpdateFlow::Step, step);
    QFETCH(QString, stageText);
    QFETCH(bool, awaitsAnswer);
    QCOMPARE(FirmwareUpdateFlow::stepFor(stage, answer), step);
    QCOMPARE(FirmwareUpdateFlow::stageText(stage), stageText);
    // The pane can tell "no stage" only by null, so null is checked apart from the text.
    QCOMPARE(FirmwareUpdateFlow::stageText(stage).isNull(), stageText.isNull());
    QCOMPARE(FirmwareUpdateFlow::awaitsAnswer(stage), awaitsAnswer);
}

// A link without a port: every step that needs the port fails and holds nothing, and the stage moves on
// as the pane reports it.
void UtilitiesRulesTest::updateStagesWithoutAPort() {
    using Stage = FirmwareUpdateFlow::Stage;
    // The link refers to the listener and the flow to the link, so they are made in this order and
    // destroyed in the reverse one.
    DeviceLinkListener pane;
    DeviceLink link(pane);
    FirmwareUpdateFlow flow(link);
    QList<bool> holdChanges;
    // Signal and slot are in one thread, so the lambda runs at once during the emit and needs no
    // event loop.
    connect(&flow, &FirmwareUpdateFlow::portHoldChanged, this, [&](bool held) { holdChanges.append(held); });
    QCOMPARE(flow.stage(), Stage::Idle);

    // Beginning takes the lines and moves the stage on, but does not touch the port yet, so it
    // works without one.
    flow.begin({QStringLiteral(":10"), QStringLiteral(":00")});
    QCOMPARE(flow.stage(), Stage::AwaitingPrompt);
    QCOMPARE(flow.lineCount(), 2);
    // The failure leaves the stage where it was, so the pane can still tell at which stage the
    // update stopped.
    QVERIFY(!flow.enterBootloader());
    QCOMPARE(flow.stage(), Stage::AwaitingPrompt);
    // This stage is entered although the request fails: the stage names what was being attempted,
    // not what has succeeded.
    QVERIFY(!flow.requestUploadStart());
    QCOMPARE(flow.stage(), Stage::AwaitingUploadStart);
    // The return value is the stage that was left, while the flow itself goes back to idle. The
    // caller has to use it for its report, as the stage can no longer be asked for.
    QCOMPARE(flow.abandon(), Stage::AwaitingUploadStart);
    QCOMPARE(flow.stage(), Stage::Idle);
    // The stage is set even from idle; the earlier stages are not demanded here.
    QVERIFY(!flow.enterUploadStage());
    QCOMPARE(flow.stage(), Stage::Uploading);
    QVERIFY(!flow.holdsPort());
    // The stage says Uploading, yet no upload is running, so the two must not be used in place of
    // each other.
    QVERIFY(!flow.isUploading());
    // The signal tells of real changes only: the port was never held, so neither the failed steps
    // nor abandon may emit it.
    QVERIFY(holdChanges.isEmpty());
}

// No application object is made, so nothing tested here may depend on one or on a running event
// loop. The generated file is included afterwards because a Q_OBJECT class defined in a source
// file needs its meta-object code in the same unit.
QTEST_APPLESS_MAIN(UtilitiesRulesTest)
#include "tst_utilities_rules.moc"
