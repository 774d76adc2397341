// The hub traffic log: chunks written as text, the secrets hidden chunk by chunk (a network password or WEP
// key sent, the network password read back), everything else as sent, the line layout, and the bound of
// the newest 10,000 lines.

#include "HubTrafficLog.h"
#include "HubTrafficText.h"

#include <QSignalSpy>
#include <QTest>
#include <QTime>

using HubTraffic::Direction;
using HubTraffic::WriteKind;

namespace {
// One chunk of a device's traffic: "> " written as a request, "! " as a plain send, "< " read.
QStringList maskedTexts(const QList<QByteArray> &chunks) {
    HubTraffic::SecretMasking masking;
    QStringList texts;
    for (const QByteArray &chunk : chunks) {
        const QByteArray bytes = chunk.mid(2);
        if (chunk.startsWith("> "))
            texts.append(masking.sent(bytes, WriteKind::Request));
        else if (chunk.startsWith("! "))
            texts.append(masking.sent(bytes, WriteKind::PlainSend));
        else
            texts.append(masking.received(bytes));
    }
    return texts;
}

QStringList texts(std::initializer_list<const char *> lines) {
    QStringList list;
    for (const char *line : lines)
        list.append(QString::fromUtf8(line));
    return list;
}

QByteArray withNul(const char *text) {
    QByteArray bytes(text);
    bytes.append('\0');
    return bytes;
}
} // namespace

class HubTrafficTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void bytesAsText_data();
    void bytesAsText();
    void secretsHidden_data();
    void secretsHidden();
    void lineLayout();
    void keepsTheNewestLines();
    void eachDeviceHasItsOwnMasking();
};

void HubTrafficTest::bytesAsText_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("printable, $ kept") << QByteArray("Home$Network 9") << QStringLiteral("Home$Network 9");
    QTest::newRow("answer end LF CR")
        << QByteArray("SSID SAVED\n\r") << QStringLiteral("SSID SAVED\\x0A\\x0D");
    QTest::newRow("NUL") << QByteArray("\0", 1) << QStringLiteral("\\x00");
    QTest::newRow("tab, DEL, high bytes")
        << QByteArray("\t\x7f\xc3\xa9\xff") << QStringLiteral("\\x09\\x7F\\xC3\\xA9\\xFF");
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
        << QList<QByteArray>{"> 9", "> smoke signals", "> " + withNul(""), "< PASSWORD SAVED\n\r"}
        << texts({"9", "(hidden, 13 bytes)", "\\x00", "PASSWORD SAVED\\x0A\\x0D"});
    QTest::newRow("WEP key sent") << QList<QByteArray>{"> b", "> 0123456789", "> " + withNul(""),
                                                       "< KEY SAVED\n\r"}
                                  << texts({"b", "(hidden, 10 bytes)", "\\x00", "KEY SAVED\\x0A\\x0D"});
    QTest::newRow("empty password: nothing hidden")
        << QList<QByteArray>{"> 9", "> " + withNul(""), "> 8"} << texts({"9", "\\x00", "8"});
    QTest::newRow("a password of one byte, payload and NUL in one chunk")
        << QList<QByteArray>{"> 9", "> " + withNul("x") + "8"} << texts({"9", "(hidden, 1 byte)\\x008"});
    QTest::newRow("a password that is 9") << QList<QByteArray>{"> 9", "> 9", "> " + withNul(""), "> 9"}
                                          << texts({"9", "(hidden, 1 byte)", "\\x00", "9"});
    QTest::newRow("network password read back in pieces")
        << QList<QByteArray>{"> d", "< smo", "< ke signals\n", "< \n\r", "> c", "< Home$Network\n\n\r"}
        << texts({"d", "(hidden, 3 bytes)", "(hidden, 11 bytes)", "(hidden, 2 bytes)", "c",
                  "Home$Network\\x0A\\x0A\\x0D"});
    QTest::newRow("read back: hidden until its end, whatever is sent meanwhile")
        << QList<QByteArray>{"> d", "> 0", "< pw\n\n\r", "< POWER OK\n\r"}
        << texts({"d", "0", "(hidden, 5 bytes)", "POWER OK\\x0A\\x0D"});
    QTest::newRow("the bootloader's b hides nothing")
        << QList<QByteArray>{"! 7", "! b", "< >", "! u", "! :10000000", "< U"}
        << texts({"7", "b", ">", "u", ":10000000", "U"});
    QTest::newRow("9 and d as plain sends hide nothing")
        << QList<QByteArray>{"! 9", "! abc", "! d", "< abc\n\n\r"}
        << texts({"9", "abc", "d", "abc\\x0A\\x0A\\x0D"});
    QTest::newRow("SSID and its read-back as sent")
        << QList<QByteArray>{"> 8", "> Home$Network", "> " + withNul(""), "< SSID SAVED\n\r"}
        << texts({"8", "Home$Network", "\\x00", "SSID SAVED\\x0A\\x0D"});
}

void HubTrafficTest::secretsHidden() {
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(QStringList, texts);
    QCOMPARE(maskedTexts(chunks), texts);
}

void HubTrafficTest::lineLayout() {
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
    const QString device = QStringLiteral("/dev/ttyUSB0");
    for (int number = 0; number < 10005; ++number)
        log.addSent(device, QByteArray::number(number), WriteKind::PlainSend);
    QCOMPARE(added.count(), 10005);
    QCOMPARE(log.lineCount(), HubTrafficLog::lineLimit);
    QVERIFY(log.line(0).endsWith(QStringLiteral(" sent 5")));
    QVERIFY(log.line(9999).endsWith(QStringLiteral(" sent 10004")));
    const QStringList last = log.lastLines(2);
    QCOMPARE(last.size(), 2);
    QVERIFY(last.at(0).endsWith(QStringLiteral(" sent 10003")));
    QVERIFY(last.at(1).endsWith(QStringLiteral(" sent 10004")));
    QCOMPARE(log.lastLines(20000).size(), 10000);

    QSignalSpy cleared(&log, &HubTrafficLog::cleared);
    log.clear();
    QCOMPARE(cleared.count(), 1);
    QCOMPARE(log.lineCount(), 0);
    QCOMPARE(log.lastLines(200), QStringList());
}

// A password sent to one device does not hide what another device is sent meanwhile.
void HubTrafficTest::eachDeviceHasItsOwnMasking() {
    HubTrafficLog &log = HubTrafficLog::shared();
    log.clear();
    log.addSent(QStringLiteral("/dev/ttyUSB0"), "9", WriteKind::Request);
    log.addSent(QStringLiteral("/dev/ttyUSB1"), "3", WriteKind::Request);
    log.addSent(QStringLiteral("/dev/ttyUSB0"), "secret", WriteKind::Request);
    log.addReceived(QStringLiteral("/dev/ttyUSB1"), "AC:67\n\r");
    QStringList written;
    for (const QString &line : log.lastLines(4))
        written.append(line.mid(13));
    QCOMPARE(written, texts({"sent 9", "sent 3", "sent (hidden, 6 bytes)", "received AC:67\\x0A\\x0D"}));
    log.clear();
}

QTEST_GUILESS_MAIN(HubTrafficTest)
#include "tst_hub_traffic.moc"
