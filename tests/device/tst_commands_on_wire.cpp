// Every command of the hub's language as it goes out on the wire, and its answer coming back, over a
// link to the simulated hub.

#include "AnswerDecoding.h"
#include "DeviceCommand.h"
#include "DeviceCommandSenders.h"
#include "DeviceLink.h"
#include "DeviceLinkTestAccess.h"
#include "RecordingListener.h"
#include "SerialPort.h"
#include "SerialPortManager.h"
#include "SimulatedHub.h"

#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

namespace {
// The link is a member of its own listener, so the listener base, with its lists, is built before
// the link and outlives it. The query number starts as "x", a value that the senders below don't
// return, so that a row can prove it was left alone.
struct Pane : RecordingListener {
    DeviceLink link{*this};
    QString queryNumber = QStringLiteral("x");
};

using Sender = std::function<void(Pane &)>;
} // namespace

// Lets a test row carry a function through QVariant. The macro has to stand at global scope, which
// is why it comes after the unnamed namespace closes.
Q_DECLARE_METATYPE(Sender)

class CommandsOnWireTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void bytesOnTheWire_data();
    void bytesOnTheWire();
    void ssidReadBackWithSpaces();
    void throttleReadBack_data();
    void throttleReadBack();
    void temperatureUnitReadBack();
    void bootloaderExchange();
    void answersThatAreNotUtf8();

private:
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<SimulatedHub> hub;
    std::unique_ptr<Pane> pane;
};

void CommandsOnWireTest::init() {
    folder = std::make_unique<QTemporaryDir>();
    hub = std::make_unique<SimulatedHub>();
    QVERIFY(hub->start());
    // The path ends in dev/ttyUSB0 because the device choice recognises an adapter by such a path;
    // a link inside a temporary folder satisfies it without touching the real /dev.
    QVERIFY(hub->placeLinkAt(folder->filePath(QStringLiteral("dev/ttyUSB0"))));
    SerialPortManager::shared().useGivenDevices({hub->devicePath()});
    pane = std::make_unique<Pane>();
    pane->link.initializeSerialPortForCommunication();
    QVERIFY(DeviceLinkTestAccess::port(pane->link) && DeviceLinkTestAccess::port(pane->link)->isOpen());
}

// The pane goes first, while the hub at the other end of its port still exists. The shared manager
// outlives the test, so its list is emptied for the next one.
void CommandsOnWireTest::cleanup() {
    pane.reset();
    SerialPortManager::shared().useGivenDevices({});
    hub.reset();
    folder.reset();
}

void CommandsOnWireTest::bytesOnTheWire_data() {
    using namespace DeviceCommand;
    QTest::addColumn<Sender>("send");
    QTest::addColumn<QByteArray>("wire");
    QTest::addColumn<QString>("queryNumber");
    QTest::addColumn<QByteArray>("reply"); // empty: the answer comes only as chunks
    QTest::addColumn<QByteArray>("answer");

    // Ordinary text can be passed as a literal, but a wire value holding a zero byte needs
    // QByteArray with an explicit length, since conversion from const char * stops at the first
    // zero.
    const auto row = [](const char *name, const Sender &send, const QByteArray &wire, const char *queryNumber,
                        const QByteArray &reply, const QByteArray &answer) {
        QTest::newRow(name) << send << wire << QString::fromLatin1(queryNumber) << reply << answer;
    };
    const char *unchanged = "x";
    const QByteArray none;

    row(
        "0 power status", [](Pane &p) { p.queryNumber = queryPowerStatus(p.link); }, "0", "0", "POWER OK\n\r",
        "POWER OK\n\r");
    // The answer is expected as data only, unlike the row above, where the same bytes also
    // complete a request.
    row(
        "1 ADC number", [](Pane &p) { p.queryNumber = queryADCNumber(p.link).queryNumber; }, "1", "1", none,
        "ADC 0512\n\r");
    row(
        "2 from utilities", [](Pane &p) { p.queryNumber = queryNetworkConnectivity(p.link).queryNumber; },
        "2", "2", none, "CONNECTED\n\r");
    row(
        "2 from Wi-Fi", [](Pane &p) { p.queryNumber = checkNetworkConnection(p.link); }, "2", "2",
        "CONNECTED\n\r", "CONNECTED\n\r");
    row(
        "3 MAC address", [](Pane &p) { p.queryNumber = queryMacAddress(p.link); }, "3", "3",
        "AC:67:B2:1F:3C:90\n\r", "AC:67:B2:1F:3C:90\n\r");
    row(
        "4 firmware version", [](Pane &p) { p.queryNumber = queryFirmwareVersion(p.link).queryNumber; }, "4",
        "4", none, "10.5\n\r");
    row(
        "5 Wi-Fi firmware version",
        [](Pane &p) { p.queryNumber = queryWifiFirmwareVersion(p.link).queryNumber; }, "5", "5", none,
        "WIFI FW 2.4.1\n\r");
    row(
        "6 reset modem", [](Pane &p) { resetHubModem(p.link); }, "6", unchanged, none, "MODEM RESET\n\r");
    row(
        "7 reset", [](Pane &p) { resetHub(p.link); }, "7", unchanged, none, none);
    row(
        "7 then b: bootloader", [](Pane &p) { enterBootloader(p.link); }, "7b", unchanged, none, ">");
    // Spaces travel as $ and a zero byte ends the name: the command, 11 characters and the
    // terminator make 13 bytes.
    row(
        "8 My Home Net", [](Pane &p) { p.queryNumber = sendSSID(p.link, QStringLiteral("My Home Net")); },
        QByteArray("8My$Home$Net\0", 13), "8", "SSID SAVED\n\r", "SSID SAVED\n\r");
    // The length counts UTF-8 bytes, not characters: the é takes two, so 1 + 8 + 1 gives 10.
    row(
        "8 UTF-8 name", [](Pane &p) { p.queryNumber = sendSSID(p.link, QStringLiteral("Caf\u00e9 5G")); },
        QByteArray("8Caf\xC3\xA9$5G\0", 10), "8", "SSID SAVED\n\r", "SSID SAVED\n\r");
    // A password is sent as typed. Unlike the network name it keeps its spaces, so a $ in it stays
    // distinct from a space.
    row(
        "9 password with spaces",
        [](Pane &p) { p.queryNumber = sendNetworkPassword(p.link, QStringLiteral("open $esame 1")); },
        QByteArray("9open $esame 1\0", 15), "9", "PASSWORD SAVED\n\r", "PASSWORD SAVED\n\r");
    row(
        "9 empty password", [](Pane &p) { p.queryNumber = sendNetworkPassword(p.link, QString()); },
        QByteArray("9\0", 2), "9", "PASSWORD SAVED\n\r", "PASSWORD SAVED\n\r");
    // The code is one raw byte with no terminator after it. The next row's code is zero, which
    // looks like a terminator but is the payload itself.
    row(
        "a WEP-64", [](Pane &p) { p.queryNumber = sendSecurityType(p.link, 8); }, "a\x08", "a",
        "SECURITY SAVED\n\r", "SECURITY SAVED\n\r");
    row(
        "a Open", [](Pane &p) { p.queryNumber = sendSecurityType(p.link, 0); }, QByteArray("a\0", 2), "a",
        "SECURITY SAVED\n\r", "SECURITY SAVED\n\r");
    row(
        "b WEP key", [](Pane &p) { p.queryNumber = sendWEPKey(p.link, QStringLiteral("AB CD 12")); },
        QByteArray("bAB CD 12\0", 10), "b", "KEY SAVED\n\r", "KEY SAVED\n\r");
    row(
        "c stored SSID", [](Pane &p) { p.queryNumber = queryStoredSSID(p.link); }, "c", "c", "Home$Net\n\n\r",
        "Home$Net\n\n\r");
    row(
        "d stored password", [](Pane &p) { p.queryNumber = queryStoredNetworkPassword(p.link); }, "d", "d",
        "pa$$ word\n\n\r", "pa$$ word\n\n\r");
    // The code is two thirds of the value with the fraction dropped: 21 gives 14 (0x0E), 52 gives
    // 34.67 and so 34 (0x22), and 90 gives 60 (0x3C).
    row(
        "e throttle 21", [](Pane &p) { p.queryNumber = sendThrottle(p.link, 21); }, "e\x0E", "e",
        "THROTTLE SAVED\n\r", "THROTTLE SAVED\n\r");
    row(
        "e throttle 52", [](Pane &p) { p.queryNumber = sendThrottle(p.link, 52); }, "e\x22", "e",
        "THROTTLE SAVED\n\r", "THROTTLE SAVED\n\r");
    row(
        "e throttle 90", [](Pane &p) { p.queryNumber = sendThrottle(p.link, 90); }, "e\x3C", "e",
        "THROTTLE SAVED\n\r", "THROTTLE SAVED\n\r");
    // The answer is the hub's stored code in decimal digits, here its starting value of 30, and
    // not the raw byte that command e sends.
    row(
        "f throttle", [](Pane &p) { p.queryNumber = queryThrottle(p.link); }, "f", "f", "30\n\r", "30\n\r");
    row(
        "g Celsius", [](Pane &p) { p.queryNumber = sendTemperatureUnit(p.link, celsiusCode).queryNumber; },
        "g\x01", "g", none, "OK\n\r");
    row(
        "g Fahrenheit",
        [](Pane &p) { p.queryNumber = sendTemperatureUnit(p.link, fahrenheitCode).queryNumber; },
        QByteArray("g\0", 2), "g", none, "OK\n\r");
    row(
        "h temperature unit", [](Pane &p) { p.queryNumber = queryTemperatureUnit(p.link).queryNumber; }, "h",
        "h", none, "0\n\r");
}

void CommandsOnWireTest::bytesOnTheWire() {
    QFETCH(Sender, send);
    QFETCH(QByteArray, wire);
    QFETCH(QString, queryNumber);
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, answer);
    // The rows for c and d read these back, so they are set before the send: the hub answers from
    // what it holds when the command arrives.
    hub->settings().ssid = "Home$Net";
    hub->settings().networkPassword = "pa$$ word";

    send(*pane);
    QCOMPARE(pane->queryNumber, queryNumber);
    QTRY_COMPARE(hub->received(), wire);
    QTRY_COMPARE(pane->receivedData(), answer);
    if (reply.isEmpty()) {
        // A reply that must not come can't be polled for, so the loop runs for 100 ms to give a
        // wrong one the chance to arrive.
        QTest::qWait(100);
        QVERIFY(pane->replies.isEmpty());
    } else {
        QTRY_COMPARE(pane->replies, QList<QByteArray>{reply});
    }
    QCOMPARE(pane->timeOuts, 0);
    QVERIFY(!DeviceLinkTestAccess::port(pane->link)->hasPendingRequest());
}

void CommandsOnWireTest::ssidReadBackWithSpaces() {
    pane->queryNumber = DeviceCommand::sendSSID(pane->link, QStringLiteral("My Home Net"));
    QTRY_COMPARE(pane->replies.size(), 1);
    QCOMPARE(hub->settings().ssid, QByteArray("My$Home$Net"));

    pane->queryNumber = DeviceCommand::queryStoredSSID(pane->link);
    QTRY_COMPARE(pane->replies.size(), 2);
    QCOMPARE(pane->replies.last(), QByteArray("My$Home$Net\n\n\r"));
    // Spaces come back in this display step alone; a $ that was in the name from the start would
    // turn into a space too.
    const QString shown =
        DeviceCommand::replaceDollarSignWithSpaces(AnswerDecoding::decodeUtf8(pane->replies.last()));
    QCOMPARE(shown, QStringLiteral("My Home Net\n\n\r"));
}

// The display multiplies the stored code by 1.5, so the dropped fraction can show: 52 is stored as
// 34 and reads 51, while 50 is stored as 33 and 49.5 rounds up to 50.
void CommandsOnWireTest::throttleReadBack_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("52 reads back as 51") << 52 << QStringLiteral("51");
    QTest::newRow("50 reads back as 50") << 50 << QStringLiteral("50");
    QTest::newRow("21") << 21 << QStringLiteral("21");
}

void CommandsOnWireTest::throttleReadBack() {
    QFETCH(int, value);
    QFETCH(QString, shown);
    pane->queryNumber = DeviceCommand::sendThrottle(pane->link, value);
    // Queued straight behind the first request, so two replies are awaited and the last of them is
    // the stored code.
    pane->queryNumber = DeviceCommand::queryThrottle(pane->link);
    QTRY_COMPARE(pane->replies.size(), 2);
    QCOMPARE(AnswerDecoding::throttleDisplayText(AnswerDecoding::decodeUtf8(pane->replies.last())), shown);
}

void CommandsOnWireTest::temperatureUnitReadBack() {
    pane->queryNumber =
        DeviceCommand::sendTemperatureUnit(pane->link, DeviceCommand::celsiusCode).queryNumber;
    QTRY_COMPARE(pane->receivedData(), QByteArray("OK\n\r"));
    QCOMPARE(hub->settings().temperatureUnit, 1);
    pane->queryNumber = DeviceCommand::queryTemperatureUnit(pane->link).queryNumber;
    QTRY_COMPARE(pane->receivedData(), QByteArray("OK\n\r1\n\r"));
}

void CommandsOnWireTest::bootloaderExchange() {
    QVERIFY(DeviceCommand::enterBootloader(pane->link));
    // Each step waits for the prompt before it: > shows that the hub is in its bootloader, and U
    // that it takes the upload.
    QTRY_COMPARE(pane->chunks, QList<QByteArray>{">"});
    QVERIFY(DeviceCommand::beginFirmwareUpload(pane->link));
    QTRY_COMPARE(pane->chunks, (QList<QByteArray>{">", "U"}));

    // An Intel HEX data record and the end-of-file record. The upload goes out one byte at a time,
    // and after the last one the hub leaves its bootloader.
    const QByteArray firmware = ":10000000000102030405060708090A0B0C0D0E0F78\r:00000001FF";
    for (const char character : firmware)
        QVERIFY(pane->link.sendBytes(QByteArray(1, character)));
    QTRY_COMPARE(hub->firmwareUpload(), firmware);
    QVERIFY(!hub->inBootloader());
    QCOMPARE(hub->received(), "7bu" + firmware);

    // Back in its firmware, the hub answers commands again.
    pane->queryNumber = DeviceCommand::queryFirmwareVersion(pane->link).queryNumber;
    QTRY_COMPARE(pane->chunks.last(), QByteArray("10.5\n\r"));
}

void CommandsOnWireTest::answersThatAreNotUtf8() {
    hub->faults().notUtf8 = true;
    pane->queryNumber = DeviceCommand::queryMacAddress(pane->link);
    QTRY_COMPARE(pane->replies.size(), 1);
    const QByteArray reply = pane->replies.first();
    // The literal is split because C is a hexadecimal digit, and "\xFFC" would be read as a single
    // escape.
    QCOMPARE(reply, QByteArray("\xFF"
                               "C:67:B2:1F:3C:90\n\r"));
    QVERIFY(AnswerDecoding::decodeUtf8(reply).isNull());
    QVERIFY(AnswerDecoding::decodeUtf8(pane->chunks.first()).isNull());

    // A character cut between two chunks: each chunk alone is not UTF-8, and the link carries on.
    hub->faults().notUtf8 = false;
    hub->sendUnprompted("caf\xC3");
    // The first half has to arrive before the second is sent, or the two could merge into one
    // chunk that is valid UTF-8.
    QTRY_COMPARE(pane->chunks.size(), 2);
    hub->sendUnprompted("\xA9");
    QTRY_COMPARE(pane->chunks.size(), 3);
    QVERIFY(AnswerDecoding::decodeUtf8(pane->chunks.at(1)).isNull());
    QVERIFY(AnswerDecoding::decodeUtf8(pane->chunks.at(2)).isNull());
    pane->queryNumber = DeviceCommand::queryPowerStatus(pane->link);
    QTRY_COMPARE(pane->replies.size(), 2);
    QCOMPARE(AnswerDecoding::decodeUtf8(pane->replies.last()), QStringLiteral("POWER OK\n\r"));
}

QTEST_GUILESS_MAIN(CommandsOnWireTest)
#include "tst_commands_on_wire.moc"
