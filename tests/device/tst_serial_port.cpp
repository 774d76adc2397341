// The port object over a real pseudo-terminal whose other end the test holds: line settings, exclusive
// use, the request queue with its reply tests and time-outs, plain sends, and the end of the device.

#include "NativeLine.h"
#include "PseudoTerminal.h"
#include "RecordingListener.h"
#include "ReplyTests.h"
#include "SerialPort.h"

#include <QElapsedTimer>
#include <QSerialPort>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <fcntl.h>
#include <memory>
#include <termios.h>
#include <unistd.h>

namespace {
// Bytes written to the device reach the other end through the kernel's work queue, a moment later.
// Waiting here without running the event loop shows whether they were written before the call
// returned: nothing of this process can write them meanwhile.
int bytesWrittenAlready(const PseudoTerminal &peer, int expected) {
    QElapsedTimer waited;
    waited.start();
    while (peer.bytesWaiting() < expected && waited.elapsed() < 2000)
        ::usleep(1000);
    return peer.bytesWaiting();
}
} // namespace

class SerialPortTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void lineSettingsAfterOpening();
    void settingsRestoredOnClose();
    void exclusiveUse();
    void requestsBackToBackOnlyTheLastWaits();
    void nextRequestWrittenBeforeTheReplyIsHandled();
    void replyIsTheBufferUpToTheChunkThatPassed();
    void endlessAnswerKeepsOnlyItsNewestBytes();
    void timeOutHandlerHoldsTheNextRequestBack();
    void requestThatNeedsNoReplyRaisesNoEvent_data();
    void requestThatNeedsNoReplyRaisesNoEvent();
    void requestOnAPortThatFailedToOpenTimesOut();
    void plainSendsLeaveTheQueueAlone();
    void chunkThatStartedARequestIsNotItsReply();
    void chunksArrivingDuringAHandlerKeepTheirOrder();
    void replyDuringAHeldAlertIsKept_data();
    void replyDuringAHeldAlertIsKept();
    void removalDuringAHeldAlertComesLast_data();
    void removalDuringAHeldAlertComesLast();
    void hangUpIsTheDevicesRemoval();
    void chunksAreAtMost1024Bytes();
    void burstsArriveAsChunksOfTheirOwn();
    void pseudoTerminalIsKnown_data();
    void pseudoTerminalIsKnown();
    void wireEndOnAPseudoTerminalHasNoBusFrame();

private:
    void openPort();
    void waitForPeerToReceive(const QByteArray &bytes);
    void answerAtOnce(char command, const QByteArray &answer);

    std::unique_ptr<PseudoTerminal> peer;
    QByteArray peerReceived;
    std::shared_ptr<SerialPort> port;
    RecordingListener listener;
};

void SerialPortTest::init() {
    peer = std::make_unique<PseudoTerminal>();
    QVERIFY(peer->open());
    peerReceived.clear();
    connect(peer.get(), &PseudoTerminal::received, this,
            [this](const QByteArray &bytes) { peerReceived += bytes; });
    port = std::make_shared<SerialPort>(peer->devicePath());
    listener = RecordingListener();
    port->setListener(&listener);
}

void SerialPortTest::cleanup() {
    port.reset();
    peer.reset();
}

void SerialPortTest::openPort() {
    QVERIFY(port->open());
    port->setSpeed(9600);
}

void SerialPortTest::waitForPeerToReceive(const QByteArray &bytes) {
    QTRY_COMPARE_WITH_TIMEOUT(peerReceived, bytes, 5000);
}

// The peer answers the command byte as soon as it has read it, as the hub does.
void SerialPortTest::answerAtOnce(char command, const QByteArray &answer) {
    connect(peer.get(), &PseudoTerminal::received, this, [this, command, answer](const QByteArray &bytes) {
        if (bytes.contains(command))
            peer->write(answer);
    });
}

void SerialPortTest::lineSettingsAfterOpening() {
    QVERIFY(port->open());
    termios settings{};
    QVERIFY(peer->readLineSettings(&settings));
    QCOMPARE(cfgetospeed(&settings), speed_t(B19200));

    port->setSpeed(9600);
    QVERIFY(peer->readLineSettings(&settings));
    QCOMPARE(cfgetospeed(&settings), speed_t(B9600));
    QCOMPARE(cfgetispeed(&settings), speed_t(B9600));
    QCOMPARE(settings.c_cflag & CSIZE, tcflag_t(CS8));
    QCOMPARE(settings.c_cflag & (PARENB | CSTOPB | CRTSCTS), tcflag_t(0));
    QCOMPARE(settings.c_cflag & (CLOCAL | CREAD | HUPCL), tcflag_t(CLOCAL | CREAD | HUPCL));
    QCOMPARE(settings.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), tcflag_t(0));
    QCOMPARE(settings.c_iflag & (IXON | IXOFF | ICRNL | INLCR | ISTRIP), tcflag_t(0));
    QCOMPARE(settings.c_oflag & OPOST, tcflag_t(0));
    QCOMPARE(port->speed(), 9600);
}

void SerialPortTest::settingsRestoredOnClose() {
    termios before{};
    QVERIFY(peer->readLineSettings(&before));
    before.c_lflag |= ECHO | ICANON;
    before.c_cflag &= ~tcflag_t(HUPCL);
    cfsetspeed(&before, B38400);
    QVERIFY(peer->writeLineSettings(before));

    openPort();
    port->close();
    QVERIFY(!port->isOpen());
    termios after{};
    QVERIFY(peer->readLineSettings(&after));
    QCOMPARE(cfgetospeed(&after), speed_t(B38400));
    QCOMPARE(after.c_lflag & (ECHO | ICANON), tcflag_t(ECHO | ICANON));
    QCOMPARE(after.c_cflag & HUPCL, tcflag_t(0));
    QVERIFY(!peer->isHeldExclusively());

    // Closing a closed port and opening an open one do nothing.
    port->close();
    openPort();
    QVERIFY(port->open());
    QVERIFY(port->isOpen());
}

void SerialPortTest::exclusiveUse() {
    // As a session leader without a controlling terminal, opening a terminal without O_NOCTTY would make
    // it ours; the check below then shows that the port did not.
    ::setsid();
    openPort();
    QVERIFY(peer->isHeldExclusively());
    QVERIFY(!peer->isControllingTerminal());

    QSerialPort secondOpener(peer->devicePath());
    QVERIFY(!secondOpener.open(QIODevice::ReadWrite));
    if (::geteuid() != 0) { // the exclusive flag does not hold back root
        const int descriptor = ::open(peer->devicePath().toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
        QCOMPARE(descriptor, -1);
        QCOMPARE(errno, EBUSY);
    }
}

void SerialPortTest::requestsBackToBackOnlyTheLastWaits() {
    openPort();
    peer->write("junk");
    QTRY_COMPARE(listener.chunks, QList<QByteArray>{"junk"});

    port->queueRequest({"8", {}});
    port->queueRequest({"My$Net", {}});
    port->queueRequest({QByteArray(1, '\0'), ReplyTests::moreThan(3)});
    // All three are written when the calls return, and only the last is pending.
    QCOMPARE(bytesWrittenAlready(*peer, 8), 8);
    QVERIFY(port->hasPendingRequest());
    QCOMPARE(port->queuedRequestCount(), 0);
    waitForPeerToReceive(QByteArray("8My$Net\0", 8));

    peer->write("SAVE");
    QTRY_COMPARE(listener.replies, QList<QByteArray>{"SAVE"});
    QVERIFY(!port->hasPendingRequest());
    QCOMPARE(listener.events, (QStringList{QStringLiteral("data:junk"), QStringLiteral("data:SAVE"),
                                           QStringLiteral("reply:SAVE")}));
}

void SerialPortTest::nextRequestWrittenBeforeTheReplyIsHandled() {
    openPort();
    port->queueRequest({"0", ReplyTests::moreThan(3)});
    port->queueRequest({"f", ReplyTests::moreThan(3)});
    waitForPeerToReceive("0");
    QCOMPARE(port->queuedRequestCount(), 1);

    int writtenWhenReplyHandled = -1;
    listener.whenReply = [&](const QByteArray &) {
        if (writtenWhenReplyHandled < 0)
            writtenWhenReplyHandled = bytesWrittenAlready(*peer, 1);
    };
    peer->write("PWR OK");
    QTRY_COMPARE(listener.replies.size(), 1);
    QCOMPARE(listener.replies.first(), QByteArray("PWR OK"));
    QCOMPARE(writtenWhenReplyHandled, 1);
    waitForPeerToReceive("0f");

    // The second request's test sees only what came after it was written.
    peer->write("34\n\r");
    QTRY_COMPARE(listener.replies.size(), 2);
    QCOMPARE(listener.replies.last(), QByteArray("34\n\r"));
}

void SerialPortTest::replyIsTheBufferUpToTheChunkThatPassed() {
    openPort();
    port->queueRequest({"0", ReplyTests::moreThan(3)});
    for (const QByteArray &piece : {QByteArray("AB"), QByteArray("CD"), QByteArray("EFGHI")}) {
        const qsizetype chunksBefore = listener.chunks.size();
        peer->write(piece);
        QTRY_COMPARE(listener.chunks.size(), chunksBefore + 1);
    }
    QCOMPARE(listener.chunks, (QList<QByteArray>{"AB", "CD", "EFGHI"}));
    QCOMPARE(listener.replies, QList<QByteArray>{"ABCD"});
    QCOMPARE(listener.events.indexOf(QStringLiteral("data:CD")) + 1,
             listener.events.indexOf(QStringLiteral("reply:ABCD")));

    // "EFGHI" stayed in the buffer and is dropped when the next request starts.
    port->queueRequest({"c", ReplyTests::moreThan(0)});
    peer->write("Z");
    QTRY_COMPARE(listener.replies.size(), 2);
    QCOMPARE(listener.replies.last(), QByteArray("Z"));
}

// A hub that sends far more than any answer before its line end: the reply is the newest 64 KiB, still
// ending in the line end that completed it.
void SerialPortTest::endlessAnswerKeepsOnlyItsNewestBytes() {
    openPort();
    port->queueRequest({"c", ReplyTests::endsWithLfLfCr(4)});
    waitForPeerToReceive("c");
    QByteArray sent;
    for (int piece = 0; piece < 100; ++piece) {
        const QByteArray bytes = QByteArray(1000, char('A' + piece % 26));
        sent += bytes;
        peer->write(bytes);
    }
    sent += "\n\n\r";
    peer->write("\n\n\r");
    QTRY_COMPARE_WITH_TIMEOUT(listener.replies.size(), 1, 5000);
    QCOMPARE(listener.replies.constFirst().size(), 64 * 1024);
    QVERIFY(listener.replies.constFirst() == sent.right(64 * 1024));
    QCOMPARE(listener.timeOuts, 0);
}

void SerialPortTest::timeOutHandlerHoldsTheNextRequestBack() {
    openPort();
    QElapsedTimer sinceWrite;
    sinceWrite.start();
    port->queueRequest({"3", ReplyTests::moreThan(18)});
    port->queueRequest({"0", ReplyTests::moreThan(3)});

    qint64 timedOutAfter = -1;
    QByteArray receivedWhileAlertShown;
    int repliesWhileAlertShown = -1;
    listener.whenTimeOut = [&] {
        timedOutAfter = sinceWrite.elapsed();
        peer->write(QByteArray(19, 'M')); // enough for the timed-out request, but too late
        holdModalAlert(700);
        receivedWhileAlertShown = peerReceived + QByteArray(peer->bytesWaiting(), '?');
        repliesWhileAlertShown = int(listener.replies.size());
    };
    QTRY_COMPARE_WITH_TIMEOUT(listener.timeOuts, 1, 5000);
    QVERIFY2(timedOutAfter >= 1990, QByteArray::number(timedOutAfter));
    QCOMPARE(receivedWhileAlertShown, QByteArray("3"));
    QCOMPARE(repliesWhileAlertShown, 0);
    QCOMPARE(listener.chunks.join(), QByteArray(19, 'M'));

    // Once the handler has returned the next request goes out, with an empty buffer.
    waitForPeerToReceive("30");
    QVERIFY(port->hasPendingRequest());
    peer->write("GOOD");
    QTRY_COMPARE(listener.replies, QList<QByteArray>{"GOOD"});
    QCOMPARE(listener.timeOuts, 1);
}

void SerialPortTest::requestThatNeedsNoReplyRaisesNoEvent_data() {
    QTest::addColumn<bool>("withAcceptAtOnce");
    QTest::newRow("acceptAtOnce") << true;
    QTest::newRow("no test") << false;
}

void SerialPortTest::requestThatNeedsNoReplyRaisesNoEvent() {
    QFETCH(bool, withAcceptAtOnce);
    openPort();
    port->queueRequest({"6", withAcceptAtOnce ? ReplyTests::acceptAtOnce() : ReplyTest()});
    QVERIFY(!port->hasPendingRequest());
    peer->write("MODEM RESET\n\r");
    QTRY_COMPARE(listener.receivedData(), QByteArray("MODEM RESET\n\r"));
    QVERIFY(listener.replies.isEmpty());
    QCOMPARE(listener.timeOuts, 0);
}

void SerialPortTest::requestOnAPortThatFailedToOpenTimesOut() {
    QSerialPort otherProgram(peer->devicePath());
    QVERIFY(otherProgram.open(QIODevice::ReadWrite));
    QVERIFY(!port->open());
    QVERIFY(!port->isOpen());
    QVERIFY(!port->sendBytes("1"));

    QElapsedTimer sinceQueued;
    sinceQueued.start();
    QList<qint64> timeOutTimes;
    listener.whenTimeOut = [&] { timeOutTimes.append(sinceQueued.elapsed()); };
    port->queueRequest({"a", {}});
    port->queueRequest({"\x08", ReplyTests::moreThan(3)});
    QVERIFY(port->hasPendingRequest());
    QTRY_COMPARE_WITH_TIMEOUT(listener.timeOuts, 2, 8000);
    QVERIFY2(timeOutTimes.at(0) >= 1990, QByteArray::number(timeOutTimes.at(0)));
    QVERIFY2(timeOutTimes.at(1) >= 3980, QByteArray::number(timeOutTimes.at(1)));
    QVERIFY(!port->hasPendingRequest());
    QVERIFY(peerReceived.isEmpty());

    SerialPort nowhere(QStringLiteral("/nonexistent/dev/ttyUSB9"));
    QVERIFY(!nowhere.open());
}

void SerialPortTest::plainSendsLeaveTheQueueAlone() {
    QVERIFY(!port->sendBytes("h"));
    openPort();
    port->queueRequest({"0", ReplyTests::moreThan(3)});
    QVERIFY(port->sendBytes("h"));
    QVERIFY(port->sendBytes(QByteArray()));
    QCOMPARE(bytesWrittenAlready(*peer, 2), 2);
    QVERIFY(port->hasPendingRequest());
    waitForPeerToReceive("0h");

    peer->write("1\n\r");
    QTRY_COMPARE(listener.receivedData(), QByteArray("1\n\r"));
    QVERIFY(listener.replies.isEmpty());
    peer->write("X");
    QTRY_COMPARE(listener.replies, QList<QByteArray>{"1\n\rX"});
}

void SerialPortTest::chunkThatStartedARequestIsNotItsReply() {
    openPort();
    listener.whenData = [&](const QByteArray &chunk) {
        if (chunk == "ping")
            port->queueRequest({"3", ReplyTests::moreThan(2)});
    };
    peer->write("ping");
    waitForPeerToReceive("3");
    QVERIFY(port->hasPendingRequest());
    QVERIFY(listener.replies.isEmpty());
    peer->write("MAC");
    QTRY_COMPARE(listener.replies, QList<QByteArray>{"MAC"});
}

void SerialPortTest::chunksArrivingDuringAHandlerKeepTheirOrder() {
    openPort();
    port->queueRequest({"c", ReplyTests::endsWithLfLfCr(4)});
    listener.whenData = [&](const QByteArray &chunk) {
        if (chunk == "My$") {
            peer->write("Net\n\n\r");
            holdModalAlert(300);
        }
    };
    peer->write("My$");
    QTRY_COMPARE(listener.replies, QList<QByteArray>{"My$Net\n\n\r"});
    QCOMPARE(listener.chunks, (QList<QByteArray>{"My$", "Net\n\n\r"}));
}

void SerialPortTest::replyDuringAHeldAlertIsKept_data() {
    QTest::addColumn<QString>("alertIn"); // the first event whose handler holds the alert
    QTest::addColumn<bool>("hubAnswersD");
    QTest::addColumn<QStringList>("events");

    const QStringList bothReplies{QStringLiteral("data:AAAA"), QStringLiteral("reply:AAAA"),
                                  QStringLiteral("data:BBBB"), QStringLiteral("reply:BBBB")};
    const QStringList firstThenTimeOut{QStringLiteral("data:AAAA"), QStringLiteral("reply:AAAA"),
                                       QStringLiteral("timeout")};
    QTest::newRow("reply handler, next answered") << QStringLiteral("reply:AAAA") << true << bothReplies;
    QTest::newRow("data handler, next answered") << QStringLiteral("data:AAAA") << true << bothReplies;
    QTest::newRow("reply handler, next silent") << QStringLiteral("reply:AAAA") << false << firstThenTimeOut;
    QTest::newRow("data handler, next silent") << QStringLiteral("data:AAAA") << false << firstThenTimeOut;
}

// An alert held for 3 s, longer than a request's time-out, while the next request is answered at once:
// its reply is taken while the alert is up and handed over after it, and no time-out comes. A request
// that gets no answer still times out 2 s after its write, and is reported once the alert is gone.
void SerialPortTest::replyDuringAHeldAlertIsKept() {
    QFETCH(QString, alertIn);
    QFETCH(bool, hubAnswersD);
    QFETCH(QStringList, events);
    openPort();
    answerAtOnce('c', "AAAA");
    if (hubAnswersD)
        answerAtOnce('d', "BBBB");

    QStringList eventsDuringAlert;
    bool pendingAfterAlert = false;
    QByteArray writtenDuringAlert;
    bool alertShown = false;
    const auto holdAlertOnce = [&] {
        if (alertShown || listener.events.last() != alertIn)
            return;
        alertShown = true;
        const QStringList eventsBefore = listener.events;
        holdModalAlert(3000);
        eventsDuringAlert = listener.events.mid(eventsBefore.size());
        pendingAfterAlert = port->hasPendingRequest();
        writtenDuringAlert = peerReceived;
    };
    listener.whenReply = [&](const QByteArray &) { holdAlertOnce(); };
    listener.whenData = [&](const QByteArray &) { holdAlertOnce(); };

    port->queueRequest({"c", ReplyTests::moreThan(3)});
    port->queueRequest({"d", ReplyTests::moreThan(3)});
    QTRY_COMPARE_WITH_TIMEOUT(listener.events, events, 15000);
    QVERIFY(alertShown);
    QVERIFY(eventsDuringAlert.isEmpty());
    QCOMPARE(writtenDuringAlert, QByteArray("cd"));
    // Answered: completed while the alert was up. Silent: timed out, and held until its handler ran.
    QCOMPARE(pendingAfterAlert, !hubAnswersD);
    QVERIFY(!port->hasPendingRequest());
    QVERIFY(!listener.handlerReentered);
}

void SerialPortTest::removalDuringAHeldAlertComesLast_data() {
    QTest::addColumn<bool>("hubAnswersD");
    QTest::addColumn<QStringList>("events");

    QTest::newRow("next answered, then unplugged")
        << true
        << QStringList{QStringLiteral("data:AAAA"), QStringLiteral("reply:AAAA"), QStringLiteral("data:BBBB"),
                       QStringLiteral("reply:BBBB"), QStringLiteral("removed")};
    // The time-out of a request that the removal dropped reaches no one, even once it has fired.
    QTest::newRow("next timed out, then unplugged")
        << false
        << QStringList{QStringLiteral("data:AAAA"), QStringLiteral("reply:AAAA"), QStringLiteral("removed")};
}

// The device goes away while a reply handler holds an alert: the port is closed and its requests dropped
// at once; what the hub sent before reaches the listener first, the removal last.
void SerialPortTest::removalDuringAHeldAlertComesLast() {
    QFETCH(bool, hubAnswersD);
    QFETCH(QStringList, events);
    openPort();
    answerAtOnce('c', "AAAA");
    if (hubAnswersD)
        answerAtOnce('d', "BBBB");
    bool removedSignalled = false;
    connect(port.get(), &SerialPort::removed, this, [&] { removedSignalled = true; });

    QElapsedTimer sinceDWasRead;
    connect(peer.get(), &PseudoTerminal::received, this, [&](const QByteArray &bytes) {
        if (bytes.contains('d'))
            sinceDWasRead.start();
    });
    QStringList eventsDuringAlert;
    listener.whenReply = [&](const QByteArray &reply) {
        if (reply != "AAAA")
            return;
        const qsizetype eventsBefore = listener.events.size();
        // Unplugged once the next request has its reply (which starts "e"), or is past its time-out.
        holdModalAlertUntil([&] {
            if (peer->isOpen() && sinceDWasRead.isValid() &&
                (hubAnswersD ? peerReceived.contains('e') : sinceDWasRead.elapsed() > 2300))
                peer->close();
            return removedSignalled;
        });
        eventsDuringAlert = listener.events.mid(eventsBefore);
        QVERIFY(!port->isOpen());
        QVERIFY(!port->hasPendingRequest());
    };

    port->queueRequest({"c", ReplyTests::moreThan(3)});
    port->queueRequest({"d", ReplyTests::moreThan(3)});
    port->queueRequest({"e", ReplyTests::moreThan(3)});
    QTRY_COMPARE_WITH_TIMEOUT(listener.events, events, 15000);
    QVERIFY(removedSignalled);
    QVERIFY(eventsDuringAlert.isEmpty());
    QCOMPARE(port->queuedRequestCount(), 0);
    QVERIFY(!listener.handlerReentered);
}

void SerialPortTest::hangUpIsTheDevicesRemoval() {
    openPort();
    bool removedSignalled = false;
    connect(port.get(), &SerialPort::removed, this, [&] { removedSignalled = true; });
    port->queueRequest({"3", ReplyTests::moreThan(18)});
    port->queueRequest({"0", ReplyTests::moreThan(3)});
    peer->close();
    QTRY_COMPARE(listener.removals, 1);
    QVERIFY(removedSignalled);
    QVERIFY(!port->isOpen());
    QVERIFY(!port->hasPendingRequest());
    QCOMPARE(port->queuedRequestCount(), 0);
    // Told once; the closed port neither spins nor times out its dropped requests.
    QTest::qWait(2300);
    QCOMPARE(listener.removals, 1);
    QCOMPARE(listener.timeOuts, 0);
    QCOMPARE(listener.events, QStringList{QStringLiteral("removed")});
}

void SerialPortTest::chunksAreAtMost1024Bytes() {
    openPort();
    QByteArray firmwareListing;
    for (int line = 0; firmwareListing.size() < 3000; ++line)
        firmwareListing += ":10" + QByteArray::number(line).rightJustified(4, '0') + "00FFFFFFFF\n\r";
    peer->write(firmwareListing);
    QTRY_COMPARE(listener.receivedData(), firmwareListing);
    QVERIFY(listener.chunks.size() >= 3);
    for (const QByteArray &chunk : std::as_const(listener.chunks))
        QVERIFY(!chunk.isEmpty() && chunk.size() <= 1024);
}

// Reads do not wait for the line to fall silent (VTIME does nothing on a non-blocking read): two bursts
// 50 ms apart are two chunks, not one.
void SerialPortTest::burstsArriveAsChunksOfTheirOwn() {
    openPort();
    peer->write("10.5");
    QTimer::singleShot(50, peer.get(), [this] { peer->write("\n\r"); });
    QTRY_COMPARE(listener.receivedData(), QByteArray("10.5\n\r"));
    QCOMPARE(listener.chunks, (QList<QByteArray>{"10.5", "\n\r"}));
}

// The wire's end is counted without a USB bus frame only on a pseudo-terminal's far side.
void SerialPortTest::pseudoTerminalIsKnown_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("pseudoTerminal");
    QTest::newRow("a pseudo-terminal's far side") << QStringLiteral("far side") << true;
    QTest::newRow("its master") << QStringLiteral("master") << false;
    QTest::newRow("another character device") << QStringLiteral("/dev/null") << false;
    QTest::newRow("a plain file") << QStringLiteral("file") << false;
}

void SerialPortTest::pseudoTerminalIsKnown() {
    QFETCH(QString, what);
    QFETCH(bool, pseudoTerminal);
    QTemporaryFile file;
    QVERIFY(file.open());
    QString path = what;
    if (what == QStringLiteral("far side"))
        path = peer->devicePath();
    else if (what == QStringLiteral("master"))
        path = QStringLiteral("/dev/ptmx");
    else if (what == QStringLiteral("file"))
        path = file.fileName();
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    QVERIFY2(descriptor >= 0, qPrintable(path));
    QCOMPARE(NativeLine::isPseudoTerminal(descriptor), pseudoTerminal);
    ::close(descriptor);
}

// At 9600 baud 40 bytes take 41.67 ms on the wire from their write: a bus frame counted on top would make
// it 42.67 ms.
void SerialPortTest::wireEndOnAPseudoTerminalHasNoBusFrame() {
    openPort();
    constexpr std::chrono::nanoseconds characterTime =
        std::chrono::nanoseconds(std::chrono::seconds(10)) / 9600;
    QElapsedTimer sinceBeforeTheWrite;
    sinceBeforeTheWrite.start();
    QVERIFY(port->sendBytes(QByteArray(40, 'x'), nullptr));
    const std::chrono::nanoseconds left = port->timeUntilOutputHasLeftTheWire();
    const std::chrono::nanoseconds elapsed(sinceBeforeTheWrite.nsecsElapsed());
    QVERIFY2(left <= 40 * characterTime, qPrintable(QString::number(left.count())));
    QVERIFY2(left >= 40 * characterTime - elapsed, qPrintable(QString::number(left.count())));
}

QTEST_GUILESS_MAIN(SerialPortTest)
#include "tst_serial_port.moc"
