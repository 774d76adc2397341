// The hub traffic log: chunks written as text, the secrets hidden by what the requests say of them (a
// network password or WEP key sent, the network password read back) and never by the bytes, everything
// else as sent; the line layout; the bound of the newest 10,000 lines; and, through the real port on a
// simulated hub, each device watching its own answers.

#include "DeviceCommand.h"
#include "DeviceCommandSenders.h"
#include "DeviceLink.h"
#include "DeviceLinkTestAccess.h"
#include "HubTrafficLog.h"
#include "HubTrafficText.h"
#include "RecordingListener.h"
#include "SerialPort.h"
#include "SerialPortManager.h"
#include "SimulatedHub.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTime>

using HubTraffic::Direction;

namespace {
// One chunk of a device's traffic as its port reports it: "> " a request written, "# " a request whose
// payload is a secret, "? " a request whose answer is a secret, "! " a plain send, "< " a chunk read.
QStringList maskedTexts(const QList<QByteArray> &chunks) {
    // One watch serves the whole row, because whether a chunk read is hidden depends on the
    // requests written before it and on the answer bytes already seen.
    HubTraffic::SecretAnswerWatch watch;
    QStringList texts;
    for (const QByteArray &chunk : chunks) {
        // Drops the mark and the space after it, so only the device's own bytes count towards the
        // sizes in the expected text.
        const QByteArray bytes = chunk.mid(2);
        // The mark is tested on the whole chunk, not on the bytes, so an answer such as ">" in "<
        // >" is still taken as read.
        if (chunk.startsWith("<")) {
            texts.append(HubTraffic::chunkText(bytes, watch.received(bytes)));
            continue;
        }
        const DeviceRequest request{bytes,
                                    {},
                                    chunk.startsWith("#")   ? DeviceRequest::Secret::Payload
                                    : chunk.startsWith("?") ? DeviceRequest::Secret::Answer
                                                            : DeviceRequest::Secret::None};
        // A plain send never reaches the watch, so it cannot start the hiding of an answer.
        if (!chunk.startsWith("!"))
            watch.requestWritten(request);
        // Only a secret payload hides the request itself. A request with a secret answer is shown
        // as sent, such as "d", and the hiding begins with the chunks read after it.
        texts.append(HubTraffic::chunkText(bytes, request.secret == DeviceRequest::Secret::Payload
                                                      ? ChunkSecrecy::MayHoldSecret
                                                      : ChunkSecrecy::Plain));
    }
    return texts;
}

// Expected texts hold escapes as visible characters: "\\x00" here is four characters, not a NUL
// byte.
QStringList texts(std::initializer_list<const char *> lines) {
    QStringList list;
    for (const char *line : lines)
        list.append(QString::fromUtf8(line));
    return list;
}

// Building a QByteArray from a C string stops at the first NUL, so the terminator that ends a
// payload on the wire has to be appended separately.
QByteArray withNul(const char *text) {
    QByteArray bytes(text);
    bytes.append('\0');
    return bytes;
}
} // namespace

// The tests of text, hiding and layout need no device. The others go through the one shared log,
// so each clears it before counting lines and again at the end.
class HubTrafficTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void bytesAsText_data();
    void bytesAsText();
    void secretsHidden_data();
    void secretsHidden();
    void lineLayout();
    void keepsTheNewestLines();
    void secretsOfTheCommandsOnTheWire();
    void eachDeviceWatchesItsOwnAnswers();
};

void HubTrafficTest::bytesAsText_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("printable, $ kept") << QByteArray("Home$Network 9") << QStringLiteral("Home$Network 9");
    QTest::newRow("answer end LF CR")
        << QByteArray("SSID SAVED\n\r") << QStringLiteral("SSID SAVED\\x0A\\x0D");
    // The length is given because a QByteArray made from this literal alone would be empty.
    QTest::newRow("NUL") << QByteArray("\0", 1) << QStringLiteral("\\x00");
    // Escaping goes byte by byte: C3 A9 would be one letter in UTF-8, yet it gives two escapes.
    QTest::newRow("tab, DEL, high bytes")
        << QByteArray("\t\x7f\xc3\xa9\xff") << QStringLiteral("\\x09\\x7F\\xC3\\xA9\\xFF");
    // A backslash is not doubled, so a backslash in the text may be a sent byte or the start of an
    // escape.
    QTest::newRow("backslash and tilde as they are") << QByteArray("a\\x~") << QStringLiteral("a\\x~");
    QTest::newRow("empty") << QByteArray() << QString();
}

void HubTrafficTest::bytesAsText() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(HubTraffic::bytesAsText(bytes), text);
}

void HubTrafficTest::secretsHidden_data() {
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("network password sent")
        << QList<QByteArray>{"> 9", "# smoke signals", "> " + withNul(""), "< PASSWORD SAVED\n\r"}
        << texts({"9", "(hidden, 13 bytes)", "\\x00", "PASSWORD SAVED\\x0A\\x0D"});
    QTest::newRow("WEP key sent") << QList<QByteArray>{"> b", "# 0123456789", "> " + withNul(""),
                                                       "< KEY SAVED\n\r"}
                                  << texts({"b", "(hidden, 10 bytes)", "\\x00", "KEY SAVED\\x0A\\x0D"});
    // The size has its own singular form, "1 byte".
    QTest::newRow("a password of one byte")
        << QList<QByteArray>{"> 9", "# x", "> " + withNul("")} << texts({"9", "(hidden, 1 byte)", "\\x00"});
    QTest::newRow("a secret payload with a NUL in it: all of it hidden")
        << QList<QByteArray>{"# " + withNul("ab") + "cd"} << texts({"(hidden, 5 bytes)"});
    QTest::newRow("after a 9 that was written, only what the requests mark is hidden")
        << QList<QByteArray>{"> 9", "> abc", "> " + withNul("")} << texts({"9", "abc", "\\x00"});
    // The ending LF LF CR is split over two chunks here, so the watch must join what it has read:
    // 3, 11 and 2 bytes are hidden, and only then is the answer over. The answer to "c" has the
    // same ending but is shown.
    QTest::newRow("network password read back in pieces")
        << QList<QByteArray>{"? d", "< smo", "< ke signals\n", "< \n\r", "> c", "< Home$Network\n\n\r"}
        << texts({"d", "(hidden, 3 bytes)", "(hidden, 11 bytes)", "(hidden, 2 bytes)", "c",
                  "Home$Network\\x0A\\x0A\\x0D"});
    QTest::newRow("read back: hidden until its end, whatever is sent meanwhile")
        << QList<QByteArray>{"? d", "> 0", "< pw\n\n\r", "< POWER OK\n\r"}
        << texts({"d", "0", "(hidden, 5 bytes)", "POWER OK\\x0A\\x0D"});
    // The first chunk is nothing but the three ending bytes, so hiding goes on. The next ends in
    // LF LF CR with more before it, which ends the answer, and "OK" is shown.
    QTest::newRow("read back: LF LF CR alone is too short to end it")
        << QList<QByteArray>{"? d", "< \n\n\r", "< pw\n\n\r", "< OK"}
        << texts({"d", "(hidden, 3 bytes)", "(hidden, 5 bytes)", "OK"});
    QTest::newRow("read back: what came before the request is not hidden")
        << QList<QByteArray>{"< early", "? d", "< pw\n\n\r"} << texts({"early", "d", "(hidden, 5 bytes)"});
    // The same byte "b" announces a WEP key in an earlier row. As a plain send it carries no mark,
    // so what follows stays readable.
    QTest::newRow("the bootloader's b hides nothing")
        << QList<QByteArray>{"! 7", "! b", "< >", "! u", "! :10000000", "< U"}
        << texts({"7", "b", ">", "u", ":10000000", "U"});
    QTest::newRow("9 and d as plain sends hide nothing")
        << QList<QByteArray>{"! 9", "! abc", "! d", "< abc\n\n\r"}
        << texts({"9", "abc", "d", "abc\\x0A\\x0A\\x0D"});
    QTest::newRow("a d request not marked secret hides nothing")
        << QList<QByteArray>{"> d", "< abc\n\n\r"} << texts({"d", "abc\\x0A\\x0A\\x0D"});
    QTest::newRow("SSID and its read-back as sent")
        << QList<QByteArray>{"> 8", "> Home$Network", "> " + withNul(""), "< SSID SAVED\n\r"}
        << texts({"8", "Home$Network", "\\x00", "SSID SAVED\\x0A\\x0D"});
}

void HubTrafficTest::secretsHidden() {
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(QStringList, texts);
    // The fetched list takes its column's name and hides the helper texts() within this body.
    QCOMPARE(maskedTexts(chunks), texts);
}

void HubTrafficTest::lineLayout() {
    // Single-digit parts and a two-digit millisecond value show the zero padding: 9, 5, 7, 42
    // becomes 09:05:07.042.
    const QTime time(9, 5, 7, 42);
    QCOMPARE(HubTraffic::trafficLine(time, Direction::Sent, QStringLiteral("3")),
             QStringLiteral("09:05:07.042 sent 3"));
    QCOMPARE(HubTraffic::trafficLine(time, Direction::Received, QStringLiteral("OK\\x0A\\x0D")),
             QStringLiteral("09:05:07.042 received OK\\x0A\\x0D"));
}

void HubTrafficTest::keepsTheNewestLines() {
    HubTrafficLog &log = HubTrafficLog::shared();
    log.clear();
    QSignalSpy added(&log, &HubTrafficLog::lineAdded);
    for (int number = 0; number < 10005; ++number)
        log.addSent(QByteArray::number(number), ChunkSecrecy::Plain);
    // The signal comes for each added line, also when an old one is dropped to make room.
    QCOMPARE(added.count(), 10005);
    QCOMPARE(log.lineCount(), HubTrafficLog::lineLimit);
    QVERIFY(log.line(0).endsWith(QStringLiteral(" sent 5")));
    QVERIFY(log.line(9999).endsWith(QStringLiteral(" sent 10004")));
    // The newest lines are returned oldest first.
    const QStringList last = log.lastLines(2);
    QCOMPARE(last.size(), 2);
    QVERIFY(last.at(0).endsWith(QStringLiteral(" sent 10003")));
    QVERIFY(last.at(1).endsWith(QStringLiteral(" sent 10004")));
    // Asking for more lines than are kept gives all that are kept.
    QCOMPARE(log.lastLines(20000).size(), 10000);

    QSignalSpy cleared(&log, &HubTrafficLog::cleared);
    log.clear();
    QCOMPARE(cleared.count(), 1);
    QCOMPARE(log.lineCount(), 0);
    QCOMPARE(log.lastLines(200), QStringList());
}

// Every command that carries a secret, through a link on the simulated hub: the log hides exactly the
// secret pieces and the password's answer, and the pane is told which chunks may hold a secret.
void HubTrafficTest::secretsOfTheCommandsOnTheWire() {
    // Declared before the hub so that it is destroyed after it: the folder holding the link
    // outlives the hub.
    QTemporaryDir folder;
    SimulatedHub hub;
    QVERIFY(hub.start());
    QVERIFY(hub.placeLinkAt(folder.filePath(QStringLiteral("dev/ttyUSB0"))));
    SerialPortManager::shared().useGivenDevices({hub.devicePath()});
    // The pane is both the listener and the owner of the link. The listener base is built before
    // the link that refers to it and destroyed after it.
    struct Pane : RecordingListener {
        DeviceLink link{*this};
        QString queryNumber;
    } pane;
    pane.link.initializeSerialPortForCommunication();
    QVERIFY(DeviceLinkTestAccess::port(pane.link) && DeviceLinkTestAccess::port(pane.link)->isOpen());
    HubTrafficLog &log = HubTrafficLog::shared();
    // Cleared once the port is open, so the list compared below starts with the first command.
    log.clear();

    pane.queryNumber = DeviceCommand::sendNetworkPassword(pane.link, QStringLiteral("S3cret pw"));
    // Each reply is awaited before the next command is sent, which fixes the order of the lines in
    // the log.
    QTRY_COMPARE(pane.replies.size(), 1);
    pane.queryNumber = DeviceCommand::sendWEPKey(pane.link, QStringLiteral("0123456789"));
    QTRY_COMPARE(pane.replies.size(), 2);
    pane.queryNumber = DeviceCommand::queryStoredNetworkPassword(pane.link);
    QTRY_COMPARE(pane.replies.size(), 3);
    pane.queryNumber = DeviceCommand::queryPowerStatus(pane.link);
    QTRY_COMPARE(pane.replies.size(), 4);

    QStringList written;
    for (const QString &line : log.lastLines(HubTrafficLog::lineLimit))
        written.append(line.mid(13));
    // The hidden answer counts its line end too: the 9 bytes of the password and LF LF CR make 12.
    QCOMPARE(written,
             texts({"sent 9", "sent (hidden, 9 bytes)", "sent \\x00", "received PASSWORD SAVED\\x0A\\x0D",
                    "sent b", "sent (hidden, 10 bytes)", "sent \\x00", "received KEY SAVED\\x0A\\x0D",
                    "sent d", "received (hidden, 12 bytes)", "sent 0", "received POWER OK\\x0A\\x0D"}));
    // The pane is told of chunks read only, hence four entries for twelve log lines. The third is
    // the password's answer.
    QCOMPARE(pane.secrecies, QList<ChunkSecrecy>({ChunkSecrecy::Plain, ChunkSecrecy::Plain,
                                                  ChunkSecrecy::MayHoldSecret, ChunkSecrecy::Plain}));
    // The hub got the real bytes, so hiding touches the log alone. The length is needed for the
    // NULs inside: 11 for the password command, 12 for the key, 2 for "d0".
    QCOMPARE(hub.received(), QByteArray("9S3cret pw\0b0123456789\0d0", 25));
    DeviceLinkTestAccess::setPort(pane.link, nullptr);
    SerialPortManager::shared().useGivenDevices({});
    log.clear();
}

// A password read back from one device does not hide what another device sends meanwhile.
void HubTrafficTest::eachDeviceWatchesItsOwnAnswers() {
    SimulatedHub first;
    SimulatedHub second;
    QVERIFY(first.start() && second.start());
    // The first hub leaves "d" unanswered, so its answer is still awaited while the second device
    // talks.
    first.faults().silent = true;
    SerialPortManager::shared().useGivenDevices({first.terminalPath(), second.terminalPath()});
    const std::shared_ptr<SerialPort> firstPort =
        SerialPortManager::shared().portForPath(first.terminalPath());
    const std::shared_ptr<SerialPort> secondPort =
        SerialPortManager::shared().portForPath(second.terminalPath());
    QVERIFY(firstPort && secondPort && firstPort->open() && secondPort->open());
    RecordingListener listener;
    secondPort->setListener(&listener);
    HubTrafficLog &log = HubTrafficLog::shared();
    log.clear();

    QString queryNumber;
    DeviceRequest readBack = DeviceCommand::requestWithQueryNumber(queryNumber, QStringLiteral("d"), 4);
    // This mark, not the byte "d", makes the answer secret. Without it the "pw" below would be
    // logged as sent.
    readBack.secret = DeviceRequest::Secret::Answer;
    firstPort->queueRequest(readBack);
    // Waits until the request is out, so that the first port is already watching when the second
    // device answers.
    QTRY_COMPARE(first.received(), QByteArray("d"));
    // The address is 17 characters and LF CR makes 19, so the test for more than 18 passes only
    // with the complete answer.
    secondPort->queueRequest(DeviceRequest{"3", ReplyTests::moreThan(18)});
    QTRY_COMPARE(listener.replies.size(), 1);
    // The first device's answer has not ended: what it sends is still hidden.
    first.sendUnprompted("pw");
    // The two bytes arrive later through the event loop; the fourth line shows that they have been
    // logged.
    QTRY_COMPARE(log.lineCount(), 4);
    QStringList written;
    for (const QString &line : log.lastLines(HubTrafficLog::lineLimit))
        written.append(line.mid(13));
    QCOMPARE(written, texts({"sent d", "sent 3", "received AC:67:B2:1F:3C:90\\x0A\\x0D",
                             "received (hidden, 2 bytes)"}));
    QCOMPARE(listener.secrecies, QList<ChunkSecrecy>{ChunkSecrecy::Plain});
    // The listener is destroyed before the port pointers declared above it, so the port must let
    // go of it first.
    secondPort->dropListener(&listener);
    firstPort->close();
    secondPort->close();
    SerialPortManager::shared().useGivenDevices({});
    log.clear();
}

// Runs without a GUI but with an application object, whose event loop the ports and the waiting
// checks need.
QTEST_GUILESS_MAIN(HubTrafficTest)
#include "tst_hub_traffic.moc"
