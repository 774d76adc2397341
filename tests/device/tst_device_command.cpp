// The command set's pure parts: reply tests, payload encodings, answer decodings, the device choice.

#include "AnswerDecoding.h"
#include "DeviceCommand.h"
#include "DeviceLink.h"
#include "HubDeviceChoice.h"
#include "ReplyTests.h"

#include <QTest>

class DeviceCommandTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void replyTests_data();
    void replyTests();
    void ssidSpacesTravelAsDollarSigns();
    void payloadPieces();
    void throttleCodes_data();
    void throttleCodes();
    void throttleDisplay_data();
    void throttleDisplay();
    void readNumber_data();
    void readNumber();
    void decodeUtf8_data();
    void decodeUtf8();
    void replyText_data();
    void replyText();
    void requestWithQueryNumber();
    void deviceChoice_data();
    void deviceChoice();
};

namespace {
// Rows name their reply test as text, so the table needs no metatype for it. A name that matches
// no branch gives acceptAtOnce(), so a new row's name must be spelled as it is here.
ReplyTest replyTestNamed(const QString &name) {
    if (name == QLatin1String("moreThan 3"))
        return ReplyTests::moreThan(3);
    if (name == QLatin1String("moreThan 18"))
        return ReplyTests::moreThan(18);
    if (name == QLatin1String("endsWithLfLfCr 4"))
        return ReplyTests::endsWithLfLfCr(4);
    if (name == QLatin1String("endsWithLfCr"))
        return ReplyTests::endsWithLfCr();
    return ReplyTests::acceptAtOnce();
}
} // namespace

void DeviceCommandTest::replyTests_data() {
    QTest::addColumn<QString>("test");
    QTest::addColumn<QByteArray>("buffer");
    QTest::addColumn<bool>("accepted");

    // moreThan(n) wants n + 1 bytes: with 3, the bare "OK\n" is refused and the complete 4-byte
    // "OK\n\r" is accepted.
    QTest::newRow("moreThan 3, nothing") << "moreThan 3" << QByteArray() << false;
    QTest::newRow("moreThan 3, 3 bytes") << "moreThan 3" << QByteArray("OK\n") << false;
    QTest::newRow("moreThan 3, 4 bytes") << "moreThan 3" << QByteArray("OK\n\r") << true;
    QTest::newRow("moreThan 18, 18 bytes") << "moreThan 18" << QByteArray(18, 'x') << false;
    QTest::newRow("moreThan 18, 19 bytes") << "moreThan 18" << QByteArray(19, 'x') << true;
    // The number is the least total length, ending included. With 4, an ending of 3 bytes needs
    // one character in front, so the ending alone doesn't pass.
    QTest::newRow("endsWithLfLfCr, LF LF CR alone") << "endsWithLfLfCr 4" << QByteArray("\n\n\r") << false;
    QTest::newRow("endsWithLfLfCr, one character and LF LF CR")
        << "endsWithLfLfCr 4" << QByteArray("x\n\n\r") << true;
    QTest::newRow("endsWithLfLfCr, only LF CR") << "endsWithLfLfCr 4" << QByteArray("abc\n\r") << false;
    QTest::newRow("endsWithLfLfCr, bytes after the end")
        << "endsWithLfLfCr 4" << QByteArray("ab\n\n\rx") << false;
    // This test also has a least length: 4 bytes pass, while 3 with the right ending don't. Order
    // counts as well, so CR LF is refused.
    QTest::newRow("endsWithLfCr, 4 bytes") << "endsWithLfCr" << QByteArray("OK\n\r") << true;
    QTest::newRow("endsWithLfCr, 3 bytes") << "endsWithLfCr" << QByteArray("K\n\r") << false;
    QTest::newRow("endsWithLfCr, CR LF") << "endsWithLfCr" << QByteArray("DONE\r\n") << false;
    QTest::newRow("endsWithLfCr, LF LF CR") << "endsWithLfCr" << QByteArray("a\n\n\r") << true;
    QTest::newRow("acceptAtOnce, nothing") << "acceptAtOnce" << QByteArray() << true;
    QTest::newRow("acceptAtOnce, anything") << "acceptAtOnce" << QByteArray("xyz") << true;
}

void DeviceCommandTest::replyTests() {
    QFETCH(QString, test);
    QFETCH(QByteArray, buffer);
    QFETCH(bool, accepted);
    QCOMPARE(replyTestNamed(test)(buffer), accepted);
}

void DeviceCommandTest::ssidSpacesTravelAsDollarSigns() {
    using namespace DeviceCommand;
    QCOMPARE(replaceSSIDSpacesWithDollarSign(QStringLiteral("My Home Net")), QStringLiteral("My$Home$Net"));
    // The exchange is one for one: leading, trailing and doubled spaces each give a $, so the
    // length is kept.
    QCOMPARE(replaceSSIDSpacesWithDollarSign(QStringLiteral(" two  spaces ")),
             QStringLiteral("$two$$spaces$"));
    QCOMPARE(replaceSSIDSpacesWithDollarSign(QStringLiteral("NoSpaces")), QStringLiteral("NoSpaces"));
    QCOMPARE(replaceDollarSignWithSpaces(QStringLiteral("My$Home$Net\n\n\r")),
             QStringLiteral("My Home Net\n\n\r"));
    QCOMPARE(replaceDollarSignWithSpaces(QStringLiteral("plain")), QStringLiteral("plain"));
}

void DeviceCommandTest::payloadPieces() {
    using namespace DeviceCommand;
    QCOMPARE(commandByte(setSSID), QByteArray("8"));
    QCOMPARE(commandByte(getTemperatureUnit), QByteArray("h"));
    QCOMPARE(queryText(getSSID), QStringLiteral("c"));
    // Built with a count, because QByteArray("\0") would be taken as an empty string.
    QCOMPARE(terminator(), QByteArray(1, '\0'));
    QCOMPARE(codePayload(0), QByteArray(1, '\0'));
    QCOMPARE(codePayload(8), QByteArray("\x08"));
    // A code travels as its raw byte: 0x3C is one byte of value 60, not the digits 6 and 0.
    QCOMPARE(codePayload(0x3C), QByteArray("\x3C"));
    QCOMPARE(textPayload(QStringLiteral("caf\u00e9 net")), QByteArray("caf\xC3\xA9 net"));
}

// Two thirds of the value, fraction dropped: 50 gives 33.33 and so 33. The 52 row tells dropping
// from rounding, since 34.67 would round to 35.
void DeviceCommandTest::throttleCodes_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("code");
    QTest::newRow("21") << 21 << 0x0E;
    QTest::newRow("50") << 50 << 33;
    QTest::newRow("52") << 52 << 0x22;
    QTest::newRow("90") << 90 << 0x3C;
}

void DeviceCommandTest::throttleCodes() {
    QFETCH(int, value);
    QFETCH(int, code);
    QCOMPARE(DeviceCommand::throttleCode(value), code);
}

// The display takes 1.5 times the code and rounds halves away from zero: 34 gives 51, 33 gives
// 49.5 and so 50, and -1 gives -1.5 and so -2.
void DeviceCommandTest::throttleDisplay_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("shown");
    QTest::newRow("34 reads back as 51") << QStringLiteral("34\n\r") << QStringLiteral("51");
    QTest::newRow("33: 49.5 rounds up") << QStringLiteral("33\n\r") << QStringLiteral("50");
    QTest::newRow("14") << QStringLiteral("14\n\r") << QStringLiteral("21");
    QTest::newRow("60") << QStringLiteral("60\n\r") << QStringLiteral("90");
    QTest::newRow("-1: -1.5 rounds away from zero") << QStringLiteral("-1") << QStringLiteral("-2");
    QTest::newRow("-0") << QStringLiteral("-0") << QStringLiteral("0");
    // Text without a number, and the null string that stands for undecodable bytes, both read as 0
    // and show as a value, not as an error.
    QTest::newRow("no number") << QStringLiteral("ERR\n\r") << QStringLiteral("0");
    QTest::newRow("null (not UTF-8)") << QString() << QStringLiteral("0");
}

void DeviceCommandTest::throttleDisplay() {
    QFETCH(QString, answer);
    QFETCH(QString, shown);
    QCOMPARE(AnswerDecoding::throttleDisplayText(answer), shown);
}

// The number is read from the front: white space is skipped, then one sign, digits and one point
// are taken, and reading stops at the first character that doesn't fit. The rest is ignored, and
// with no digits at all the result is 0.
void DeviceCommandTest::readNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");
    QTest::newRow("digits then text") << QStringLiteral("42abc") << 42.0;
    QTest::newRow("leading white space") << QStringLiteral(" \t\n\r12") << 12.0;
    QTest::newRow("version with line end") << QStringLiteral("10.5\n\r") << 10.5;
    QTest::newRow("negative decimal") << QStringLiteral("-3.25x") << -3.25;
    QTest::newRow("plus sign") << QStringLiteral("+7") << 7.0;
    QTest::newRow("fraction only") << QStringLiteral(".5") << 0.5;
    QTest::newRow("point without fraction") << QStringLiteral("5.") << 5.0;
    QTest::newRow("second point ends it") << QStringLiteral("1.2.3") << 1.2;
    // The e ends the number, so this is 1 and not 100000. In the next row the x does the same
    // after the 0.
    QTest::newRow("no exponent") << QStringLiteral("1e5") << 1.0;
    QTest::newRow("no hexadecimal") << QStringLiteral("0x1A") << 0.0;
    QTest::newRow("no inf") << QStringLiteral("inf") << 0.0;
    QTest::newRow("no nan") << QStringLiteral("nan") << 0.0;
    QTest::newRow("sign alone") << QStringLiteral("-") << 0.0;
    QTest::newRow("point alone") << QStringLiteral(".") << 0.0;
    QTest::newRow("space between sign and digits") << QStringLiteral("- 5") << 0.0;
    // Unicode calls these characters digits as well, so a check such as QChar::isDigit() would let
    // them through.
    QTest::newRow("not ASCII digits") << QStringLiteral("\u0661\u0662") << 0.0;
    QTest::newRow("empty") << QString() << 0.0;
}

void DeviceCommandTest::readNumber() {
    QFETCH(QString, text);
    QFETCH(double, number);
    QCOMPARE(AnswerDecoding::readNumber(text), number);
}

// Decoding is all or nothing: one bad sequence gives a null string, with no replacement characters
// and no partial text. Empty input is valid and gives an empty string that isn't null.
void DeviceCommandTest::decodeUtf8_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNull");
    QTest::newRow("ASCII with line ends kept") << QByteArray("OK\n\r") << QStringLiteral("OK\n\r") << false;
    QTest::newRow("two-byte character") << QByteArray("caf\xC3\xA9") << QStringLiteral("caf\u00e9") << false;
    // Qt's own UTF-8 decoding drops a leading byte-order mark by default; here it stays, as does
    // the zero byte in the next row, so that the text matches the bytes.
    QTest::newRow("byte-order mark kept")
        << QByteArray("\xEF\xBB\xBFx") << QStringLiteral("\ufeffx") << false;
    QTest::newRow("zero byte is text")
        << QByteArray("a\0b", 3) << QStringView(u"a\0b", 3).toString() << false;
    QTest::newRow("empty is empty text") << QByteArray("") << QStringLiteral("") << false;
    QTest::newRow("0xFF") << QByteArray("\xFF"
                                        "C:67")
                          << QString() << true;
    QTest::newRow("character cut at the end") << QByteArray("caf\xC3") << QString() << true;
    QTest::newRow("overlong encoding") << QByteArray("\xC0\xAF") << QString() << true;
    QTest::newRow("encoded surrogate") << QByteArray("\xED\xA0\x80") << QString() << true;
}

void DeviceCommandTest::decodeUtf8() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(bool, isNull);
    const QString decoded = AnswerDecoding::decodeUtf8(bytes);
    // QCOMPARE treats a null and an empty QString as equal, so nullness needs a check of its own.
    QCOMPARE(decoded.isNull(), isNull);
    QCOMPARE(decoded, text);
}

// What the panes show of a reply: the stored network name with its spaces back, every other reply as it
// came, and no text for bytes that are not UTF-8.
void DeviceCommandTest::replyText_data() {
    QTest::addColumn<QString>("queryNumber");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("text");
    QTest::newRow("network name") << QStringLiteral("c") << QByteArray("My$Home$Net\n\n\r")
                                  << QStringLiteral("My Home Net\n\n\r");
    // A $ in a password is a real $, so the replacement depends on the query number and not on the
    // look of the reply.
    QTest::newRow("network password keeps its $")
        << QStringLiteral("d") << QByteArray("pa$s\n\n\r") << QStringLiteral("pa$s\n\n\r");
    QTest::newRow("no query") << QString() << QByteArray("a$b") << QStringLiteral("a$b");
    // Null has to survive the replacement of $, so that a pane can tell unreadable bytes from the
    // empty name in the next row.
    QTest::newRow("network name not UTF-8") << QStringLiteral("c") << QByteArray("My$\xFF") << QString();
    QTest::newRow("empty network name") << QStringLiteral("c") << QByteArray("") << QStringLiteral("");
}

void DeviceCommandTest::replyText() {
    QFETCH(QString, queryNumber);
    QFETCH(QByteArray, reply);
    QFETCH(QString, text);
    const QString shown = AnswerDecoding::replyText(queryNumber, reply);
    QCOMPARE(shown, text);
    QCOMPARE(shown.isNull(), text.isNull());
}

// The call has two results: it puts the query number in the caller's variable, and it returns a
// request whose payload is that same text and whose reply test wants LF LF CR at the end and the
// given least length.
void DeviceCommandTest::requestWithQueryNumber() {
    QString queryNumber = QStringLiteral("0");
    const DeviceRequest four = DeviceCommand::requestWithQueryNumber(queryNumber, QStringLiteral("c"), 4);
    QCOMPARE(queryNumber, QStringLiteral("c"));
    QCOMPARE(four.payload, QByteArray("c"));
    QVERIFY(!four.replyTest("\n\n\r"));
    QVERIFY(four.replyTest("x\n\n\r"));

    const DeviceRequest six = DeviceCommand::requestWithQueryNumber(queryNumber, QStringLiteral("d"), 6);
    QCOMPARE(queryNumber, QStringLiteral("d"));
    // With 6, at least three characters must come before the ending: 5 bytes fail, 6 pass.
    QVERIFY(!six.replyTest("ab\n\n\r"));
    QVERIFY(six.replyTest("abc\n\n\r"));
}

// The result is an index into paths, or -1 for none. A choice of the user that is in the list
// wins; otherwise the first path holding the adapter pattern is taken, and a list without one
// gives -1 even if it has devices.
void DeviceCommandTest::deviceChoice_data() {
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QString>("userChoice");
    QTest::addColumn<int>("index");
    const QString none;
    QTest::newRow("a serial device, then the adapter")
        << QStringList{QStringLiteral("/dev/rfcomm0"), QStringLiteral("/dev/ttyUSB0")} << none << 1;
    QTest::newRow("no adapter: none chosen")
        << QStringList{QStringLiteral("/dev/rfcomm0"), QStringLiteral("/dev/ttyACM0")} << none << -1;
    QTest::newRow("no device at all") << QStringList{} << none << -1;
    // List order decides, not the number in the name: ttyUSB3 comes before ttyUSB0 here and is
    // taken.
    QTest::newRow("two adapters: the first")
        << QStringList{QStringLiteral("/dev/ttyS0"), QStringLiteral("/dev/ttyUSB3"),
                       QStringLiteral("/dev/ttyUSB0")}
        << none << 1;
    QTest::newRow("case-sensitive") << QStringList{QStringLiteral("/dev/ttyS0"),
                                                   QStringLiteral("/dev/TTYUSB1"),
                                                   QStringLiteral("/dev/ttyUSB2")}
                                    << none << 2;
    QTest::newRow("a link whose path holds the pattern")
        << QStringList{QStringLiteral("/dev/ttyS0"), QStringLiteral("/run/hub/dev/ttyUSB0")} << none << 1;
    QTest::newRow("the user's choice over the adapter")
        << QStringList{QStringLiteral("/dev/ttyUSB0"), QStringLiteral("/dev/ttyUSB1")}
        << QStringLiteral("/dev/ttyUSB1") << 1;
    QTest::newRow("the user's choice without the pattern")
        << QStringList{QStringLiteral("/dev/ttyS0"), QStringLiteral("/dev/ttyACM0")}
        << QStringLiteral("/dev/ttyACM0") << 1;
    // The missing choice is ttyUSB1, but index 1 is ttyUSB0: a choice that is gone falls back to
    // the pattern and isn't an error.
    QTest::newRow("the user's choice gone: the rule")
        << QStringList{QStringLiteral("/dev/ttyS0"), QStringLiteral("/dev/ttyUSB0")}
        << QStringLiteral("/dev/ttyUSB1") << 1;
    QTest::newRow("the user's choice gone, no adapter: none")
        << QStringList{QStringLiteral("/dev/ttyS0")} << QStringLiteral("/dev/ttyACM0") << -1;
}

void DeviceCommandTest::deviceChoice() {
    QFETCH(QStringList, paths);
    QFETCH(QString, userChoice);
    QFETCH(int, index);
    QCOMPARE(indexOfChosenDevice(paths, userChoice), index);
}

QTEST_GUILESS_MAIN(DeviceCommandTest)
#include "tst_device_command.moc"
