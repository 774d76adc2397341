// The simulated hub seen by a plain terminal client: its answers, its bootloader, its faults,
// unplugging, and the executable that prints its device path.

#include "SimulatedHub.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <termios.h>
#include <unistd.h>

namespace {
// A terminal program on the device: raw, non-blocking, reading while the event loop runs.
class TerminalClient {
public:
    // O_NOCTTY keeps the device from becoming the test's controlling terminal, and O_NONBLOCK
    // makes a read with nothing to fetch return at once instead of holding up the event loop.
    explicit TerminalClient(const QString &path)
        : descriptor(::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK)) {
        termios settings{};
        // Raw mode turns off echo and the CR and LF translations, which would otherwise alter
        // answers ending in "\n\r".
        if (descriptor >= 0 && ::tcgetattr(descriptor, &settings) == 0) {
            ::cfmakeraw(&settings);
            // With HUPCL the last close of the device also drops its modem control lines.
            settings.c_cflag |= HUPCL;
            ::tcsetattr(descriptor, TCSANOW, &settings);
        }
    }
    ~TerminalClient() {
        if (descriptor >= 0)
            ::close(descriptor);
    }
    bool isOpen() const { return descriptor >= 0; }
    bool write(const QByteArray &bytes) const {
        // A short write counts as a failure, as does the -1 from a failed call; nothing is
        // retried.
        return ::write(descriptor, bytes.constData(), size_t(bytes.size())) == bytes.size();
    }
    // Everything that arrives within the time, or until `expected` bytes are in.
    QByteArray read(qsizetype expected, int milliseconds = 3000) {
        QElapsedTimer waited;
        waited.start();
        // The drain may bring in more than `expected` bytes, and these are returned too, so a
        // caller's comparison notices surplus output.
        while (received.size() < expected && waited.elapsed() < milliseconds && !endOfStream) {
            QTest::qWait(5);
            readAvailable();
        }
        // Emptying the buffer here lets the next read start with bytes not yet handed out.
        return std::exchange(received, QByteArray());
    }
    bool sawEndOfStream() {
        // Gives up after 200 rounds of 5 ms, about one second.
        for (int attempt = 0; attempt < 200 && !endOfStream; ++attempt) {
            QTest::qWait(5);
            readAvailable();
        }
        return endOfStream;
    }

private:
    void readAvailable() {
        char buffer[256];
        for (;;) {
            // Loops until the descriptor has nothing more, so an answer longer than the buffer is
            // taken in one call.
            const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
            if (count > 0) {
                received.append(buffer, count);
                continue;
            }
            // A hung-up terminal reads as zero bytes or EIO. Other errors, such as EAGAIN when
            // nothing is waiting, leave the stream open for the next round.
            if (count == 0 || (count < 0 && errno == EIO))
                endOfStream = true;
            return;
        }
    }

    int descriptor;
    QByteArray received;
    bool endOfStream = false;
};
} // namespace

// Qt Test calls init() and cleanup() around each test function and each data row, so faults,
// stored settings and recorded bytes do not carry over from one to the next.
class SimulatedHubTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void answers_data();
    void answers();
    void bootloaderOnlyRightAfterARestart();
    void faults_data();
    void faults();
    void slowAnswer();
    void recordsEveryByteAndTakesOverrides();
    void survivesTheClientClosing();
    void unplugAndPlugIn();
    void executablePrintsAPathThatAnswers();

private:
    // Declared before the hub and so destroyed after it, because the hub's link lies in this
    // folder.
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<SimulatedHub> hub;
};

void SimulatedHubTest::init() {
    folder = std::make_unique<QTemporaryDir>();
    hub = std::make_unique<SimulatedHub>();
    QVERIFY(hub->start());
    QVERIFY(hub->placeLinkAt(folder->filePath(QStringLiteral("dev/ttyUSB0"))));
    // From here devicePath() names the link and terminalPath() the pseudo-terminal behind it, so
    // clients open the hub through the link.
    QCOMPARE(QFileInfo(hub->devicePath()).symLinkTarget(), hub->terminalPath());
}

void SimulatedHubTest::cleanup() {
    // The hub goes first, while the folder that holds its link still exists.
    hub.reset();
    folder.reset();
}

void SimulatedHubTest::answers_data() {
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("0 power status") << QByteArray("0") << QByteArray("POWER OK\n\r");
    QTest::newRow("1 ADC") << QByteArray("1") << QByteArray("ADC 0512\n\r");
    QTest::newRow("2 connectivity") << QByteArray("2") << QByteArray("CONNECTED\n\r");
    QTest::newRow("3 MAC address, 19 bytes") << QByteArray("3") << QByteArray("AC:67:B2:1F:3C:90\n\r");
    QTest::newRow("4 firmware version") << QByteArray("4") << QByteArray("10.5\n\r");
    QTest::newRow("5 Wi-Fi firmware version") << QByteArray("5") << QByteArray("WIFI FW 2.4.1\n\r");
    QTest::newRow("6 modem reset") << QByteArray("6") << QByteArray("MODEM RESET\n\r");
    QTest::newRow("7 reset: silent") << QByteArray("7") << QByteArray();
    // The explicit length of 9 keeps the NUL that ends the name and the "c" after it; without it
    // the text would stop at the NUL.
    QTest::newRow("8 then c") << QByteArray("8My$Net\0c", 9) << QByteArray("SSID SAVED\n\rMy$Net\n\n\r");
    QTest::newRow("c with nothing stored") << QByteArray("c") << QByteArray("\n\n\r");
    QTest::newRow("9 then d") << QByteArray("9pa ss\0d", 8) << QByteArray("PASSWORD SAVED\n\rpa ss\n\n\r");
    QTest::newRow("a") << QByteArray("a\x04") << QByteArray("SECURITY SAVED\n\r");
    QTest::newRow("b key") << QByteArray("bK1\0", 4) << QByteArray("KEY SAVED\n\r");
    // The literal is split because "f" is a hexadecimal digit and would be read as part of the
    // escape. The code 0x22 comes back in decimal, 34.
    QTest::newRow("e then f") << QByteArray("e\x22"
                                            "f")
                              << QByteArray("THROTTLE SAVED\n\r34\n\r");
    QTest::newRow("g Celsius then h") << QByteArray("g\x01h") << QByteArray("OK\n\r1\n\r");
    QTest::newRow("h Fahrenheit at start") << QByteArray("h") << QByteArray("0\n\r");
    QTest::newRow("not commands") << QByteArray("zZ\r\n\0", 5) << QByteArray();
}

void SimulatedHubTest::answers() {
    QFETCH(QByteArray, sent);
    QFETCH(QByteArray, answer);
    TerminalClient client(hub->devicePath());
    QVERIFY(client.isOpen());
    QVERIFY(client.write(sent));
    // A silent row waits 300 ms for a single byte, so any answer at all makes the comparison fail;
    // the other rows stop as soon as their length is in.
    QCOMPARE(client.read(answer.isEmpty() ? 1 : answer.size(), answer.isEmpty() ? 300 : 3000), answer);
}

void SimulatedHubTest::bootloaderOnlyRightAfterARestart() {
    TerminalClient client(hub->devicePath());
    QVERIFY(client.write("7"));
    // Waits 150 ms past the restart window, so the "b" that follows is taken as the key command
    // and not as the call for the bootloader.
    QTest::qWait(int(HubCommandInterpreter::restartWindow.count()) + 150);
    QVERIFY(client.write(QByteArray("bkey\0", 5)));
    QCOMPARE(client.read(11), QByteArray("KEY SAVED\n\r"));
    QVERIFY(!hub->inBootloader());
    QCOMPARE(hub->settings().wepKey, QByteArray("key"));

    // Both bytes go in one write, which puts the "b" inside the restart window.
    QVERIFY(client.write("7b"));
    QCOMPARE(client.read(1), QByteArray(">"));
    QVERIFY(hub->inBootloader());
    QVERIFY(client.write("0u"));
    // Asks for two bytes where one is due, so the full three seconds pass and an answer to the "0"
    // would show up beside the "U".
    QCOMPARE(client.read(2), QByteArray("U"));
    QVERIFY(client.write(":0300300002337A1E\r:00000001FF"));
    // The upload brings no answer to wait for, so the hub's record is polled. The second record,
    // of type 01, ends the upload, and the hub must then answer commands again.
    QTRY_COMPARE(hub->firmwareUpload(), QByteArray(":0300300002337A1E\r:00000001FF"));
    QVERIFY(!hub->inBootloader());
    QVERIFY(client.write("4"));
    QCOMPARE(client.read(6), QByteArray("10.5\n\r"));
}

void SimulatedHubTest::faults_data() {
    QTest::addColumn<AnswerFaults>("faults");
    QTest::addColumn<QList<QByteArray>>("pieces");
    AnswerFaults inPieces;
    // The answer "POWER OK\n\r" has 10 bytes: pieces of 2, 2 and 5 leave one byte, which goes out
    // as a fourth piece.
    inPieces.pieceSizes = {2, 2, 5};
    QTest::newRow("in pieces") << inPieces << QList<QByteArray>{"PO", "WE", "R OK\n", "\r"};
    AnswerFaults cut;
    cut.lengthLimit = 3;
    QTest::newRow("short") << cut << QList<QByteArray>{"POW"};
    AnswerFaults silent;
    silent.silent = true;
    QTest::newRow("silent") << silent << QList<QByteArray>{};
    AnswerFaults notText;
    notText.notUtf8 = true;
    // The first byte becomes 0xFF, which cannot occur in UTF-8; the length stays the same.
    QTest::newRow("not UTF-8") << notText << QList<QByteArray>{"\xFFOWER OK\n\r"};
}

void SimulatedHubTest::faults() {
    QFETCH(AnswerFaults, faults);
    QFETCH(QList<QByteArray>, pieces);
    hub->faults() = faults;
    // A terminal keeps no boundaries between writes, so the client can check only the joined
    // bytes; the pieces are taken from the hub's signal.
    QSignalSpy sent(hub.get(), &SimulatedHub::answerPieceSent);
    TerminalClient client(hub->devicePath());
    QVERIFY(client.write("0"));
    const QByteArray expected = pieces.join();
    QCOMPARE(client.read(expected.isEmpty() ? 1 : expected.size(), expected.isEmpty() ? 300 : 3000),
             expected);
    QList<QByteArray> sentPieces;
    for (const QList<QVariant> &piece : sent)
        sentPieces.append(piece.first().toByteArray());
    QCOMPARE(sentPieces, pieces);
    QCOMPARE(hub->received(), QByteArray("0"));
}

void SimulatedHubTest::slowAnswer() {
    hub->faults().delay = std::chrono::milliseconds(300);
    TerminalClient client(hub->devicePath());
    QElapsedTimer sinceAsked;
    // Started before the question is written, so the measured time cannot come out shorter than
    // the hub's delay.
    sinceAsked.start();
    QVERIFY(client.write("4"));
    QCOMPARE(client.read(6), QByteArray("10.5\n\r"));
    QVERIFY(sinceAsked.elapsed() >= 300);
}

void SimulatedHubTest::recordsEveryByteAndTakesOverrides() {
    hub->setAnswer('h', "1\r\n");
    // An empty override silences the command; the "0" below is recorded but gets no answer.
    hub->setAnswer('0', QByteArray());
    TerminalClient client(hub->devicePath());
    const QByteArray sent("h0\xFFz\0e\x10", 7);
    QVERIFY(client.write(sent));
    // The 19 bytes are the 3 of the override for "h" and the 16 of the throttle answer; "0", 0xFF,
    // "z" and NUL add nothing.
    QCOMPARE(client.read(19), QByteArray("1\r\nTHROTTLE SAVED\n\r"));
    QCOMPARE(hub->received(), sent);
    QCOMPARE(hub->settings().throttleCode, 0x10);
    hub->clearReceived();
    QVERIFY(hub->received().isEmpty());
}

void SimulatedHubTest::survivesTheClientClosing() {
    // The client closes at the end of each pass, so the second pass shows that the hub still
    // answers after a hang-up.
    for (int opening = 0; opening < 2; ++opening) {
        TerminalClient client(hub->devicePath());
        QVERIFY(client.write("0"));
        QCOMPARE(client.read(10), QByteArray("POWER OK\n\r"));
    }
}

void SimulatedHubTest::unplugAndPlugIn() {
    QSignalSpy unplugged(hub.get(), &SimulatedHub::unplugged);
    QSignalSpy pluggedIn(hub.get(), &SimulatedHub::pluggedIn);
    const QString terminalBefore = hub->terminalPath();
    {
        TerminalClient client(hub->devicePath());
        // The delay keeps the answer to "3" outstanding when the hub is unplugged, so the test
        // covers pulling the device in the middle of an exchange.
        hub->faults().delay = std::chrono::milliseconds(200);
        QVERIFY(client.write("3"));
        hub->unplug();
        QVERIFY(client.sawEndOfStream());
    }
    QCOMPARE(unplugged.size(), 1);
    QVERIFY(!hub->isPluggedIn());
    // exists() follows links and is also false for a dangling one, so isSymLink() is needed to
    // show that the link itself is gone.
    QVERIFY(!QFileInfo::exists(hub->devicePath()) && !QFileInfo(hub->devicePath()).isSymLink());

    hub->faults().delay = std::chrono::milliseconds(0);
    QVERIFY(hub->plugIn());
    QCOMPARE(pluggedIn.size(), 1);
    QCOMPARE(QFileInfo(hub->devicePath()).symLinkTarget(), hub->terminalPath());
    // A new client is needed, since the earlier descriptor belonged to the terminal that was hung
    // up.
    TerminalClient client(hub->devicePath());
    QVERIFY(client.write("0"));
    QCOMPARE(client.read(10), QByteArray("POWER OK\n\r"));
    Q_UNUSED(terminalBefore)
}

void SimulatedHubTest::executablePrintsAPathThatAnswers() {
    QProcess executable;
    executable.start(QStringLiteral(STANDIN_HUB_EXECUTABLE),
                     {QStringLiteral("--pieces"), QStringLiteral("5")});
    QVERIFY(executable.waitForStarted(5000));
    // The path is known only once the program has printed a whole line, so the test waits for that
    // before reading.
    QTRY_VERIFY_WITH_TIMEOUT(executable.canReadLine(), 5000);
    const QString path = QString::fromLocal8Bit(executable.readLine()).trimmed();
    QVERIFY2(path.contains(QStringLiteral("/dev/ttyUSB")), qPrintable(path));
    {
        TerminalClient client(path);
        QVERIFY(client.isOpen());
        QVERIFY(client.write("3"));
        QCOMPARE(client.read(19), QByteArray("AC:67:B2:1F:3C:90\n\r"));
    }
    executable.terminate();
    QVERIFY(executable.waitForFinished(5000));
    QCOMPARE(executable.exitStatus(), QProcess::NormalExit);
    // terminate() sends SIGTERM; a normal exit with code 0 means the program handled the signal
    // and ended by itself, and the next check shows that it took its link away.
    QCOMPARE(executable.exitCode(), 0);
    QVERIFY(!QFileInfo(path).isSymLink());
}

QTEST_GUILESS_MAIN(SimulatedHubTest)
#include "tst_simulated_hub.moc"
