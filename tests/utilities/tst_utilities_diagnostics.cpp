// The utilities pane's status queries against the simulated hub: what goes on the wire, what each answer
// shows, the chunks gathered for "1" and "2", a flood of answers while an alert is up, the read-back
// password kept out of other alerts, time-outs, answers that are not UTF-8, and the form.

#include "DeviceLinkTestAccess.h"
#include "SerialPort.h"
#include "SimulatedHub.h"
#include "UtilitiesPaneFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <utility>

namespace {
using Alert = ScriptedDialogs::Alert;
// Upper bound in milliseconds for a single wait. The QTRY macros return as soon as their condition
// holds, so a passing run does not take this long. timeOutShowsPleaseTryAgainOnce also waits for
// the pane's own time-out alert within it, so it has to stay longer than that time-out.
constexpr int patience = 20000;
} // namespace

// Qt Test finds the tests through the private slots and runs a slot once for each row that its
// "_data" partner adds. Each test builds its own UtilitiesPaneFixture, so alerts, log lines and
// hub settings do not carry over from one test or row to the next.
class UtilitiesDiagnosticsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void formHasEveryControl();
    void temperaturePopupSelectsTheSecondUnit();
    void requests_data();
    void requests();
    void plainSends_data();
    void plainSends();
    void firmwareVersionInTwoChunksShowsNothing();
    void accumulation_data();
    void accumulation();
    void timeOutShowsPleaseTryAgainOnce();
    void answersThatAreNotUtf8_data();
    void answersThatAreNotUtf8();
    void floodWhileAnAlertIsUp_data();
    void floodWhileAnAlertIsUp();
    void readBackPasswordOnlyInItsOwnAlert();
};

// qobject_cast gives null for a missing control as well as for one of the wrong kind, so each
// check covers both, and the failure message names the control.
void UtilitiesDiagnosticsTest::formHasEveryControl() {
    UtilitiesPaneFixture fixture;
    const QStringList buttons = {
        QStringLiteral("Power status"),      QStringLiteral("ADC number"),
        QStringLiteral("Connection status"), QStringLiteral("MAC address"),
        QStringLiteral("Firmware version"),  QStringLiteral("Wi-Fi firmware version"),
        QStringLiteral("Read network name"), QStringLiteral("Read network password"),
        QStringLiteral("Read throttle"),     QStringLiteral("Read temperature unit"),
        QStringLiteral("Set network name"),  QStringLiteral("Set network password"),
        QStringLiteral("Set throttle"),      QStringLiteral("Set temperature unit"),
        QStringLiteral("Reset hub"),         QStringLiteral("Reset modem"),
        QStringLiteral("Update firmware"),
    };
    for (const QString &name : buttons)
        QVERIFY2(qobject_cast<QPushButton *>(fixture.control(name)), qPrintable(name));
    // QVERIFY2 leaves the test on failure. The echo mode check below relies on that, since it
    // dereferences the password field without testing it again.
    for (const QString &name : {QStringLiteral("New network name"), QStringLiteral("New network password"),
                                QStringLiteral("New throttle")})
        QVERIFY2(qobject_cast<QLineEdit *>(fixture.control(name)), qPrintable(name));
    QVERIFY(qobject_cast<QComboBox *>(fixture.control(QStringLiteral("Temperature unit"))));
    QVERIFY(fixture.uploadProgress());
    QVERIFY(!fixture.uploadProgress()->isVisible());
    // The stored password is typed masked.
    QCOMPARE(qobject_cast<QLineEdit *>(fixture.control(QStringLiteral("New network password")))->echoMode(),
             QLineEdit::Password);
    // The idle state that the other tests compare against: not busy and fully opaque. requests()
    // expects an opacity of 0.3 while a request is pending.
    QVERIFY(!fixture.isBusy());
    QCOMPARE(fixture.opacity(), 1.0);
}

void UtilitiesDiagnosticsTest::temperaturePopupSelectsTheSecondUnit() {
    UtilitiesPaneFixture fixture;
    auto *popup = qobject_cast<QComboBox *>(fixture.control(QStringLiteral("Temperature unit")));
    QVERIFY(popup);
    QCOMPARE(popup->count(), 2);
    QCOMPARE(popup->itemText(0), QStringLiteral("Celsius"));
    QCOMPARE(popup->itemText(1), QStringLiteral("Fahrenheit"));
    // The index is not the digit the hub uses. Celsius is item 0 here, while plainSends_data has
    // the hub's "1" shown as Celsius and its "0" as Fahrenheit.
    QCOMPARE(popup->currentIndex(), 1);
}

// Queries sent as requests: the progress is shown until the reply, which the alert shows.
void UtilitiesDiagnosticsTest::requests_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<char>("command");
    QTest::addColumn<QByteArray>("answer"); // null: the hub's own
    QTest::addColumn<Alert>("alert");
    QTest::newRow("power status") << QStringLiteral("Power status") << '0' << QByteArray()
                                  << Alert{QStringLiteral("POWER OK\n\r"), QStringLiteral("Success")};
    // An answer without any line end also completes the request and is shown as it came.
    QTest::newRow("power status of 4 bytes") << QStringLiteral("Power status") << '0' << QByteArray("PWR1")
                                             << Alert{QStringLiteral("PWR1"), QStringLiteral("Success")};
    QTest::newRow("MAC address with its line end")
        << QStringLiteral("MAC address") << '3' << QByteArray()
        << Alert{QStringLiteral("AC:67:B2:1F:3C:90\n\r"), QStringLiteral("Success")};
    // Only the $ is replaced; the line end of two LF and a CR stays in the alert's text.
    QTest::newRow("network name: $ shown as space")
        << QStringLiteral("Read network name") << 'c' << QByteArray("My$Net\n\n\r")
        << Alert{QStringLiteral("My Net\n\n\r"), QStringLiteral("Success")};
    // The counterpart to the network name: a password may really contain a $, so neither it nor
    // the space is altered.
    QTest::newRow("network password: $ stays")
        << QStringLiteral("Read network password") << 'd' << QByteArray("pa$s word\n\n\r")
        << Alert{QStringLiteral("pa$s word\n\n\r"), QStringLiteral("Success")};
    // This row and the next fit a factor of 1.5: 34 gives exactly 51, and 33 gives 49.5, shown as
    // 50. Cutting off the fraction would show 49, so the second row pins the rounding.
    QTest::newRow("throttle 34 shows 51")
        << QStringLiteral("Read throttle") << 'f' << QByteArray("34\n\r")
        << Alert{QStringLiteral("51"), QStringLiteral("Throttle is displayed")};
    QTest::newRow("throttle 33 shows 50")
        << QStringLiteral("Read throttle") << 'f' << QByteArray("33\n\r")
        << Alert{QStringLiteral("50"), QStringLiteral("Throttle is displayed")};
    // Text that does not parse as a number counts as 0 and still gets the ordinary throttle alert,
    // not an error.
    QTest::newRow("throttle without a number shows 0")
        << QStringLiteral("Read throttle") << 'f' << QByteArray("none\n\r")
        << Alert{QStringLiteral("0"), QStringLiteral("Throttle is displayed")};
}

void UtilitiesDiagnosticsTest::requests() {
    QFETCH(QString, button);
    QFETCH(char, command);
    QFETCH(QByteArray, answer);
    QFETCH(Alert, alert);
    UtilitiesPaneFixture fixture;
    QVERIFY(fixture.isReady());
    // A null answer must not be passed on. An empty one makes the hub send nothing, as
    // firmwareVersionInTwoChunksShowsNothing uses it, and the request would then time out instead
    // of succeeding.
    if (!answer.isNull())
        fixture.hub.setAnswer(command, answer);
    // Starts as true so that the check below also fails if the callback never runs. It records
    // that the progress is already gone while the alert is up, not just afterwards.
    bool busyDuringAlert = true;
    fixture.dialogs.whileAlertIsShown([&](const Alert &) { busyDuringAlert = fixture.isBusy(); });

    fixture.press(button);
    // Checked straight after the press without waiting, so the pane has to become busy while it
    // handles the press itself.
    QVERIFY(fixture.isBusy());
    QCOMPARE(fixture.opacity(), 0.3);
    QCOMPARE(fixture.pane->queryNumber(), QString(QLatin1Char(command)));

    QTRY_COMPARE_WITH_TIMEOUT(fixture.dialogs.alerts.size(), 1, patience);
    QCOMPARE(fixture.dialogs.alerts.constFirst(), alert);
    QVERIFY(!busyDuringAlert);
    QVERIFY(!fixture.isBusy());
    QCOMPARE(fixture.opacity(), 1.0);
    // The command goes out as one bare byte, with no line end and no repeat.
    QCOMPARE(fixture.hub.received(), QByteArray(1, command));
}

// Queries sent as plain sends: no progress; the chunk decides whether anything is shown.
void UtilitiesDiagnosticsTest::plainSends_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<char>("command");
    QTest::addColumn<QByteArray>("answer"); // null: the hub's own
    QTest::addColumn<QList<Alert>>("alerts");
    // The length of the chunk separates the rows: "10.5\n\r" is 6 bytes and is shown, while
    // "9.5\n\r" in the next row is 5 and brings no alert.
    QTest::newRow("firmware version of 6 in one chunk")
        << QStringLiteral("Firmware version") << '4' << QByteArray()
        << QList<Alert>{{QStringLiteral("10.5\n\r"), QStringLiteral("Device Firmware Version")}};
    QTest::newRow("firmware version of 5")
        << QStringLiteral("Firmware version") << '4' << QByteArray("9.5\n\r") << QList<Alert>{};
    // "WIFI FW 2.4.1\n\r" is 15 bytes and is shown; the next row's "WIFI 2.4.1\n\r" is 12 and is
    // not.
    QTest::newRow("Wi-Fi firmware version of 15")
        << QStringLiteral("Wi-Fi firmware version") << '5' << QByteArray()
        << QList<Alert>{{QStringLiteral("WIFI FW 2.4.1\n\r"), QStringLiteral("Wifi Firmware Version")}};
    QTest::newRow("Wi-Fi firmware version of 12")
        << QStringLiteral("Wi-Fi firmware version") << '5' << QByteArray("WIFI 2.4.1\n\r") << QList<Alert>{};
    QTest::newRow("temperature unit 1 LF CR")
        << QStringLiteral("Read temperature unit") << 'h' << QByteArray("1\n\r")
        << QList<Alert>{{QStringLiteral("Celsius"), QString()}};
    QTest::newRow("temperature unit 0 LF CR")
        << QStringLiteral("Read temperature unit") << 'h' << QByteArray()
        << QList<Alert>{{QStringLiteral("Fahrenheit"), QString()}};
    // The same three bytes as the Celsius row with the line end reversed. The answer is not
    // recognised as a unit, yet an alert still appears, with both of its texts empty.
    QTest::newRow("temperature unit 1 CR LF: no title")
        << QStringLiteral("Read temperature unit") << 'h' << QByteArray("1\r\n")
        << QList<Alert>{{QString(), QString()}};
}

void UtilitiesDiagnosticsTest::plainSends() {
    QFETCH(QString, button);
    QFETCH(char, command);
    QFETCH(QByteArray, answer);
    QFETCH(QList<Alert>, alerts);
    UtilitiesPaneFixture fixture;
    QVERIFY(fixture.isReady());
    if (!answer.isNull())
        fixture.hub.setAnswer(command, answer);
    QByteArray chunk;
    // Connected before the press so that no piece is missed. Rows that expect no alert need this:
    // the absence of one means something only once the hub has sent its answer and the pane has
    // taken it in.
    connect(&fixture.hub, &SimulatedHub::answerPieceSent, this,
            [&chunk](const QByteArray &bytes) { chunk = bytes; });

    fixture.press(button);
    QVERIFY(!fixture.isBusy());
    QCOMPARE(fixture.pane->queryNumber(), QString(QLatin1Char(command)));
    QTRY_VERIFY_WITH_TIMEOUT(!chunk.isEmpty(), patience);
    if (alerts.isEmpty()) {
        // A chunk that shows nothing stays as the latest text.
        QTRY_COMPARE_WITH_TIMEOUT(fixture.pane->lastReceivedString(), QString::fromLatin1(chunk), patience);
    } else {
        // The count is awaited first, which also keeps the index in the loop below within range.
        QTRY_COMPARE_WITH_TIMEOUT(fixture.dialogs.alerts.size(), alerts.size(), patience);
        for (qsizetype index = 0; index < alerts.size(); ++index) {
            QCOMPARE(fixture.dialogs.alerts.at(index), alerts.at(index));
            QCOMPARE(fixture.dialogs.alerts.at(index).title.isEmpty(), alerts.at(index).title.isEmpty());
        }
    }
    // Comparing the whole list catches an alert too many, and for rows without alerts it is the
    // check that none appeared.
    QCOMPARE(fixture.dialogs.alerts, alerts);
    QCOMPARE(fixture.hub.received(), QByteArray(1, command));
}

void UtilitiesDiagnosticsTest::firmwareVersionInTwoChunksShowsNothing() {
    UtilitiesPaneFixture fixture;
    QVERIFY(fixture.isReady());
    fixture.hub.setAnswer('4', QByteArray()); // answers nothing; the test sends the pieces
    fixture.press(QStringLiteral("Firmware version"));
    QTRY_COMPARE_WITH_TIMEOUT(fixture.hub.received(), QByteArray("4"), patience);

    // Joined, the pieces would be the same 6 bytes that plainSends_data expects to be shown. Each
    // chunk is judged by itself, and lastReceivedString() holds the latest one rather than the
    // sum. Waiting between the two sends keeps them from being read as one chunk.
    fixture.hub.sendUnprompted("10.");
    QTRY_COMPARE_WITH_TIMEOUT(fixture.pane->lastReceivedString(), QStringLiteral("10."), patience);
    fixture.hub.sendUnprompted("5\n\r");
    QTRY_COMPARE_WITH_TIMEOUT(fixture.pane->lastReceivedString(), QStringLiteral("5\n\r"), patience);
    QCOMPARE(fixture.dialogs.alerts, QList<Alert>{});
}

// Chunks after "1" or "2", sent one at a time: the first only logged, one with "0\n\r" only added to the
// log, any other bringing the alert with all of them. Between the last command and a chunk there may be
// anything that leaves queryNumber alone, such as the hub's answer to a modem reset.
void UtilitiesDiagnosticsTest::accumulation_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<char>("command");
    QTest::addColumn<QString>("message");
    QTest::newRow("ADC number") << QStringLiteral("ADC number") << '1'
                                << QStringLiteral("ADC version number");
    QTest::newRow("connection status") << QStringLiteral("Connection status") << '2'
                                       << QStringLiteral("Grillora is Connected to your WIFI Network");
}

void UtilitiesDiagnosticsTest::accumulation() {
    QFETCH(QString, button);
    QFETCH(char, command);
    QFETCH(QString, message);
    UtilitiesPaneFixture fixture;
    QVERIFY(fixture.isReady());
    fixture.hub.setAnswer(command, QByteArray());
    fixture.press(button);
    QTRY_COMPARE_WITH_TIMEOUT(fixture.hub.received(), QByteArray(1, command), patience);

    // Each chunk is awaited in the log before the next is sent. If two were read together, they
    // would count as one chunk and the steps below would shift.
    fixture.hub.sendUnprompted("CONN");
    QTRY_COMPARE_WITH_TIMEOUT(fixture.log.lines, QStringList{QStringLiteral("The string is CONN")}, patience);
    // The log line holds everything gathered so far, not the new chunk alone. "ECTED 10\n\r"
    // contains "0\n\r", so it brings no alert even though it is the second chunk.
    fixture.hub.sendUnprompted("ECTED 10\n\r");
    QTRY_COMPARE_WITH_TIMEOUT(fixture.log.lines.size(), 2, patience);
    QCOMPARE(fixture.log.lines.last(), QStringLiteral("The string is CONNECTED 10\n\r"));
    QCOMPARE(fixture.dialogs.alerts, QList<Alert>{});
    // "!" has no "0\n\r", so it ends the gathering: the alert shows all three chunks joined. It
    // adds no log line of its own, which is why the modem's answer below is the third line and not
    // the fourth.
    fixture.hub.sendUnprompted("!");
    QTRY_COMPARE_WITH_TIMEOUT(fixture.dialogs.alerts.size(), 1, patience);
    QCOMPARE(fixture.dialogs.alerts.constFirst(), (Alert{QStringLiteral("CONNECTED 10\n\r!"), message}));

    // Long after the command, the hub's answer to a modem reset starts gathering again.
    fixture.dialogs.alerts.clear();
    fixture.press(QStringLiteral("Reset modem"));
    // Compared without waiting: this alert comes from the press itself and does not depend on the
    // hub's answer, which arrives later as a chunk.
    QCOMPARE(fixture.dialogs.alerts,
             QList<Alert>{(Alert{QStringLiteral("Finished Resetting Modem"), QStringLiteral("Success")})});
    // The line starts with "MODEM RESET" and not with "CONNECTED", so the earlier alert emptied
    // the gathered text. The hub's answer is therefore a first chunk again and is only logged.
    QTRY_COMPARE_WITH_TIMEOUT(fixture.log.lines.size(), 3, patience);
    QCOMPARE(fixture.log.lines.last(), QStringLiteral("The string is MODEM RESET\n\r"));
    fixture.hub.sendUnprompted("later");
    QTRY_COMPARE_WITH_TIMEOUT(fixture.dialogs.alerts.size(), 2, patience);
    QCOMPARE(fixture.dialogs.alerts.last(), (Alert{QStringLiteral("MODEM RESET\n\rlater"), message}));
    // Resetting the modem has not replaced the query number, which is why the alert above still
    // carries this row's message.
    QCOMPARE(fixture.pane->queryNumber(), QString(QLatin1Char(command)));
}

void UtilitiesDiagnosticsTest::timeOutShowsPleaseTryAgainOnce() {
    UtilitiesPaneFixture fixture;
    QVERIFY(fixture.isReady());
    fixture.hub.faults().silent = true;
    // This pane lights up before the time-out's alert is shown (the Wifi pane after it).
    QList<bool> litDuringAlerts;
    // One entry is added per alert, so comparing with a list of a single true checks both that the
    // pane was lit and that there was one alert.
    fixture.dialogs.whileAlertIsShown(
        [&](const Alert &) { litDuringAlerts.append(!fixture.isBusy() && fixture.opacity() == 1.0); });
    fixture.press(QStringLiteral("MAC address"));
    QVERIFY(fixture.isBusy());

    QTRY_COMPARE_WITH_TIMEOUT(fixture.dialogs.alerts.size(), 1, patience);
    QCOMPARE(fixture.dialogs.alerts.constFirst(),
             (Alert{QStringLiteral("ERROR"), QStringLiteral("Please try again")}));
    QCOMPARE(litDuringAlerts, QList<bool>{true});
    QVERIFY(!fixture.isBusy());
    QCOMPARE(fixture.opacity(), 1.0);
    // The time-out does not clear the query number; it keeps the command of the request that
    // failed.
    QCOMPARE(fixture.pane->queryNumber(), QStringLiteral("3"));
    // Nothing else comes of it: the next request is answered as usual.
    fixture.hub.faults().silent = false;
    fixture.press(QStringLiteral("Power status"));
    // A total of exactly two alerts means the request that timed out added nothing more, and that
    // the link accepts a new request afterwards.
    QTRY_COMPARE_WITH_TIMEOUT(fixture.dialogs.alerts.size(), 2, patience);
    QCOMPARE(fixture.dialogs.alerts.last(),
             (Alert{QStringLiteral("POWER OK\n\r"), QStringLiteral("Success")}));
}

// The hub's answer starting with a byte that is not UTF-8: the text is taken as none, and every step goes
// on without it.
void UtilitiesDiagnosticsTest::answersThatAreNotUtf8_data() {
    // Each row expects an alert or a log line, so the test has something to wait for in every
    // case. An empty text follows the usual path: the throttle becomes 0, and the connection
    // status logs its prefix with nothing after it.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<Alert>>("alerts");
    QTest::addColumn<QStringList>("logLines");
    QTest::newRow("power status") << QStringLiteral("Power status")
                                  << QList<Alert>{{QString(), QStringLiteral("Success")}} << QStringList();
    QTest::newRow("network name") << QStringLiteral("Read network name")
                                  << QList<Alert>{{QString(), QStringLiteral("Success")}} << QStringList();
    QTest::newRow("throttle") << QStringLiteral("Read throttle")
                              << QList<Alert>{{QStringLiteral("0"), QStringLiteral("Throttle is displayed")}}
                              << QStringList();
    QTest::newRow("temperature unit")
        << QStringLiteral("Read temperature unit") << QList<Alert>{{QString(), QString()}} << QStringList();
    QTest::newRow("connection status") << QStringLiteral("Connection status") << QList<Alert>{}
                                       << QStringList{QStringLiteral("The string is ")};
}

void UtilitiesDiagnosticsTest::answersThatAreNotUtf8() {
    QFETCH(QString, button);
    QFETCH(QList<Alert>, alerts);
    QFETCH(QStringList, logLines);
    UtilitiesPaneFixture fixture;
    QVERIFY(fixture.isReady());
    fixture.hub.faults().notUtf8 = true;
    // With a $ in the name, the network name row would show "Home Net" if the text were decoded,
    // and it also takes the replacement step through a missing text.
    fixture.hub.settings().ssid = "Home$Net";
    bool answered = false;
    connect(&fixture.hub, &SimulatedHub::answerPieceSent, this, [&answered] { answered = true; });

    fixture.press(button);
    QTRY_VERIFY_WITH_TIMEOUT(answered, patience);
    if (!alerts.isEmpty())
        QTRY_COMPARE_WITH_TIMEOUT(fixture.dialogs.alerts.size(), alerts.size(), patience);
    if (!logLines.isEmpty())
        QTRY_COMPARE_WITH_TIMEOUT(fixture.log.lines.size(), logLines.size(), patience);
    // Both lists are compared in full, so a row that expects an alert also checks that nothing was
    // logged, and the other way round.
    QCOMPARE(fixture.dialogs.alerts, alerts);
    QCOMPARE(fixture.log.lines, logLines);
    QVERIFY(!fixture.isBusy());
}

// The hub sends an answer again and again while the first one's alert is up: they come as one more
// alert, the last of them, which says how many came; nothing more queues.
void UtilitiesDiagnosticsTest::floodWhileAnAlertIsUp_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<Alert>("first");
    QTest::addColumn<Alert>("gathered");
    // The number in this text has to match the flood constant in floodWhileAnAlertIsUp(). The
    // answer to the press is not counted, since that one gets the first alert.
    const QString came =
        QStringLiteral("40 answers came while the alert before was up; this is the last of them.");
    QTest::newRow("temperature unit")
        << QStringLiteral("Read temperature unit") << QByteArray("1\n\r")
        << Alert{QStringLiteral("Celsius"), QString()} << Alert{QStringLiteral("Celsius"), came};
    // Where the alert already has a second text, the note follows it after a blank line; in the
    // temperature row that text is empty and the note stands alone.
    QTest::newRow("Wi-Fi firmware version")
        << QStringLiteral("Wi-Fi firmware version") << QByteArray("WIFI FW 2.4.1\n\r")
        << Alert{QStringLiteral("WIFI FW 2.4.1\n\r"), QStringLiteral("Wifi Firmware Version")}
        << Alert{QStringLiteral("WIFI FW 2.4.1\n\r"), QStringLiteral("Wifi Firmware Version\n\n") + came};
}

void UtilitiesDiagnosticsTest::floodWhileAnAlertIsUp() {
    QFETCH(QString, button);
    QFETCH(QByteArray, answer);
    QFETCH(Alert, first);
    QFETCH(Alert, gathered);
    constexpr int flood = 40;
    UtilitiesPaneFixture fixture;
    QVERIFY(fixture.isReady());
    // Makes the hub's own answer to the press "1\n\r", the same as the flooded answer, so that the
    // first alert says Celsius. Without it the hub would report Fahrenheit.
    fixture.hub.settings().temperatureUnit = 1;
    bool flooded = false;
    fixture.dialogs.whileAlertIsShown([&](const Alert &) {
        // The callback runs for each alert. Without this guard the gathered alert would start a
        // second flood and further alerts would follow.
        if (std::exchange(flooded, true))
            return;
        // Each answer read on its own, while the alert is up.
        for (int sent = 1; sent <= flood; ++sent) {
            fixture.hub.sendUnprompted(answer);
            // Waiting until the port holds exactly as many undelivered events as were sent keeps
            // the answers from merging into fewer chunks, which would make the count in the alert
            // less than 40. It also shows that they are held back while the alert is up.
            QVERIFY(QTest::qWaitFor(
                [&] {
                    return DeviceLinkTestAccess::port(fixture.pane->deviceLink())->undeliveredEventCount() ==
                           sent;
                },
                patience));
        }
    });
    fixture.press(button);
    // 41 answers end as two alerts: one for the press and one for the 40 that came meanwhile.
    QTRY_COMPARE_WITH_TIMEOUT(fixture.dialogs.alerts.size(), 2, patience);
    QCOMPARE(fixture.dialogs.alerts, (QList<Alert>{first, gathered}));
    QCOMPARE(fixture.pane->deviceLink().waitingEventCount(), 0);
    // Later answers are alerts of their own again.
    fixture.hub.sendUnprompted(answer);
    QTRY_COMPARE_WITH_TIMEOUT(fixture.dialogs.alerts.size(), 3, patience);
    // Equal to the first alert, without the note, so the count of gathered answers does not carry
    // over.
    QCOMPARE(fixture.dialogs.alerts.constLast(), first);
}

// Connection status pressed before the stored password has come back: the password's chunks do not go
// into the connection status's alert, only into the read-back's own.
void UtilitiesDiagnosticsTest::readBackPasswordOnlyInItsOwnAlert() {
    UtilitiesPaneFixture fixture;
    QVERIFY(fixture.isReady());
    fixture.hub.settings().networkPassword = "S3cret";
    // The hub stays silent on "2", so whatever the connection status gathers is either sent by
    // this test or a stray part of the password.
    fixture.hub.setAnswer('2', QByteArray());
    // The delay keeps the password outstanding while the second button is pressed. Splitting the 9
    // bytes of "S3cret\n\n\r" makes it arrive in several chunks, which could otherwise be gathered
    // as chunks after "2".
    fixture.hub.faults().delay = std::chrono::milliseconds(300);
    fixture.hub.faults().pieceSizes = {3};
    fixture.press(QStringLiteral("Read network password"));
    fixture.press(QStringLiteral("Connection status"));
    QTRY_COMPARE_WITH_TIMEOUT(fixture.dialogs.alerts.size(), 1, patience);
    QCOMPARE(fixture.dialogs.alerts,
             QList<Alert>{Alert({QStringLiteral("S3cret\n\n\r"), QStringLiteral("Success")})});
    // The second command goes out in the order pressed even though the first is still waiting for
    // its reply.
    QCOMPARE(fixture.hub.received(), QByteArray("d2"));

    // The connection status gathers what the hub sends next, without the password.
    fixture.hub.sendUnprompted("CONNECTED");
    // A single log line at this point means that none of the password's chunks was logged:
    // "CONNECTED" is the first chunk gathered.
    QTRY_COMPARE_WITH_TIMEOUT(fixture.log.lines.size(), 1, patience);
    // A second chunk without "0\n\r" before it ends, so it brings the alert. Its exact text shows
    // that no part of the password was gathered in front.
    fixture.hub.sendUnprompted("\n\r");
    QTRY_COMPARE_WITH_TIMEOUT(fixture.dialogs.alerts.size(), 2, patience);
    QCOMPARE(fixture.dialogs.alerts.constLast(),
             Alert({QStringLiteral("CONNECTED\n\r"),
                    QStringLiteral("Grillora is Connected to your WIFI Network")}));
}

// The class is declared in a source file, so the moc output has to be included here, after the
// declaration, for its slots to be found and linked.
QTEST_MAIN(UtilitiesDiagnosticsTest)
#include "tst_utilities_diagnostics.moc"
