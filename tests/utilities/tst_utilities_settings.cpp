// The utilities pane's settings and resets against the simulated hub: the checks, the exact bytes the hub
// receives, the alerts, and queryNumber afterwards.

#include "SimulatedHub.h"
#include "UtilitiesPaneFixture.h"

#include <QTest>

namespace {
using Alert = ScriptedDialogs::Alert;
// Milliseconds. The QTRY macros return as soon as the values match, so this large limit costs time
// only in a failing run.
constexpr int patience = 20000;
} // namespace

class UtilitiesSettingsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void settings_data();
    void settings();
    void temperatureUnitOtherAnswerShowsNothing();
    void resetsAlertBeforeTheHubAnswers_data();
    void resetsAlertBeforeTheHubAnswers();
};

// What the user types (or selects) and presses; what the hub then has received (before the test's
// marker "h") and what was shown.
void UtilitiesSettingsTest::settings_data() {
    // Columns are filled by position in each row and fetched by name and exact type in settings().
    // An empty "received" means that the hub must get nothing, and settings() also derives from it
    // whether a busy state is expected.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("received");
    QTest::addColumn<QList<Alert>>("alerts");
    QTest::addColumn<QString>("queryNumber");

    const QString name = QStringLiteral("New network name");
    const QString setName = QStringLiteral("Set network name");
    const QString password = QStringLiteral("New network password");
    const QString setPassword = QStringLiteral("Set network password");
    const QString throttle = QStringLiteral("New throttle");
    const QString setThrottle = QStringLiteral("Set throttle");
    const QString unit = QStringLiteral("Temperature unit");
    const QString setUnit = QStringLiteral("Set temperature unit");
    // A refusal has the fixed title first and the reason as its text; saved() is the other way
    // round, with the hub's own confirmation as the title.
    const auto error = [](const QString &message) {
        return QList<Alert>{{QStringLiteral("ERROR"), message}};
    };
    const auto saved = [](const char *confirmation) {
        return QList<Alert>{{QString::fromLatin1(confirmation), QStringLiteral("Success")}};
    };
    // The rows below pin the edges: 20 and 91 bring this alert, 21 and 90 are sent.
    const QList<Alert> invalidThrottle{
        {QStringLiteral("Invalid Throttle Value"), QStringLiteral("Throttle should be between 20 and 90")}};

    // The length is given because a QByteArray made from a bare literal stops at the first NUL.
    // Here it is the command byte, 11 characters with each space turned into '$', and the closing
    // NUL: 13 bytes.
    QTest::newRow("name with spaces")
        << name << QStringLiteral("My Home Net") << setName << QByteArray("8My$Home$Net\0", 13)
        << saved("SSID SAVED\n\r") << QStringLiteral("8");
    QTest::newRow("name of 32") << name << QString(32, u'n') << setName
                                << QByteArray("8" + QByteArray(32, 'n') + '\0') << saved("SSID SAVED\n\r")
                                << QStringLiteral("8");
    // One character over the limit sends nothing and leaves the query number empty. QCOMPARE
    // treats a null and an empty QString as equal, so the row does not tell them apart.
    QTest::newRow("name of 33") << name << QString(33, u'n') << setName << QByteArray()
                                << error(QStringLiteral("Network SSID cannot be greater than 32 characters"))
                                << QString();
    QTest::newRow("name empty") << name << QString() << setName << QByteArray()
                                << error(QStringLiteral("Please enter a valid SSID")) << QString();
    // Spaces travel as '$', so a typed '$' would reach the hub looking just like a space.
    QTest::newRow("name with $") << name << QStringLiteral("My$Net") << setName << QByteArray()
                                 << error(QStringLiteral(
                                        "SSID cannot have a '$' sign. You will need to change your "
                                        "routers Wifi SSID to not include the '$' sign"))
                                 << QString();
    // Four characters become five UTF-8 bytes, so with the command and the NUL the hub gets 7.
    QTest::newRow("name in UTF-8") << name << QString::fromUtf8("Café") << setName
                                   << QByteArray("8Caf\xC3\xA9\0", 7) << saved("SSID SAVED\n\r")
                                   << QStringLiteral("8");
    QTest::newRow("password of 64") << password << QString(64, u'p') << setPassword
                                    << QByteArray("9" + QByteArray(64, 'p') + '\0')
                                    << saved("PASSWORD SAVED\n\r") << QStringLiteral("9");
    QTest::newRow("password of 65") << password << QString(65, u'p') << setPassword << QByteArray()
                                    << error(QStringLiteral("Passwod cannot be greater than 64 characters"))
                                    << QString();
    // Unlike a name, a password keeps both its '$' and its space unchanged on the wire.
    QTest::newRow("password with $ and space as typed")
        << password << QStringLiteral("a$ b") << setPassword << QByteArray("9a$ b\0", 6)
        << saved("PASSWORD SAVED\n\r") << QStringLiteral("9");
    // An empty password is sent, as the command and the NUL alone, whereas an empty name is
    // refused.
    QTest::newRow("password empty") << password << QString() << setPassword << QByteArray("9\0", 2)
                                    << saved("PASSWORD SAVED\n\r") << QStringLiteral("9");
    // The query number is "e" although nothing is sent: a refused throttle still sets it, while a
    // refused name or password does not.
    QTest::newRow("throttle 20 refused") << throttle << QStringLiteral("20") << setThrottle << QByteArray()
                                         << invalidThrottle << QStringLiteral("e");
    // The value byte fits two thirds of the throttle: 21 gives 14 (0x0E), 90 gives 60 (0x3C), and
    // 50 gives 33.3, sent as 33 (0x21). No NUL follows it.
    QTest::newRow("throttle 21") << throttle << QStringLiteral("21") << setThrottle << QByteArray("e\x0E")
                                 << saved("THROTTLE SAVED\n\r") << QStringLiteral("e");
    QTest::newRow("throttle 90") << throttle << QStringLiteral("90") << setThrottle << QByteArray("e\x3C")
                                 << saved("THROTTLE SAVED\n\r") << QStringLiteral("e");
    QTest::newRow("throttle 91 refused") << throttle << QStringLiteral("91") << setThrottle << QByteArray()
                                         << invalidThrottle << QStringLiteral("e");
    // Only the leading digits count: the text is read as 50 and the rest is ignored.
    QTest::newRow("throttle 50abc") << throttle << QStringLiteral("50abc") << setThrottle
                                    << QByteArray("e\x21") << saved("THROTTLE SAVED\n\r")
                                    << QStringLiteral("e");
    QTest::newRow("throttle empty refused")
        << throttle << QString() << setThrottle << QByteArray() << invalidThrottle << QStringLiteral("e");
    // The hub's raw answer is the alert's title and the text stays empty, so neither helper above
    // fits.
    QTest::newRow("Celsius") << unit << QStringLiteral("Celsius") << setUnit << QByteArray("g\x01")
                             << QList<Alert>{{QStringLiteral("OK\n\r"), QString()}} << QStringLiteral("g");
    // The zero is the value here, not a terminator; without the explicit length the expected bytes
    // would be just "g".
    QTest::newRow("Fahrenheit") << unit << QStringLiteral("Fahrenheit") << setUnit << QByteArray("g\0", 2)
                                << QList<Alert>{{QStringLiteral("OK\n\r"), QString()}} << QStringLiteral("g");
}

void UtilitiesSettingsTest::settings() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, button);
    QFETCH(QByteArray, received);
    QFETCH(QList<Alert>, alerts);
    QFETCH(QString, queryNumber);
    UtilitiesPaneFixture fixture;
    QVERIFY(fixture.isReady());
    if (field == QStringLiteral("Temperature unit"))
        fixture.selectTemperatureUnit(text);
    else
        fixture.type(field, text);
    const bool sends = !received.isEmpty();

    // The busy state is checked straight after the press, before the test waits on the event loop,
    // since the hub's reply ends it.
    fixture.press(button);
    // Requests show the progress until the hub's reply; plain sends and refusals never show it.
    QCOMPARE(fixture.isBusy(), sends && button != QStringLiteral("Set temperature unit"));
    // Waiting on the count alone lets an alert with the wrong words fail at once in the next
    // comparison instead of after the whole timeout.
    QTRY_COMPARE_WITH_TIMEOUT(fixture.dialogs.alerts.size(), alerts.size(), patience);
    QCOMPARE(fixture.dialogs.alerts, alerts);
    QCOMPARE(fixture.pane->queryNumber(), queryNumber);
    QVERIFY(!fixture.isBusy());

    // The marker is sent last, so whatever the button sent arrives ahead of it. That lets a
    // refusal be shown to send nothing without waiting a fixed time.
    QVERIFY(fixture.sendMarkerAndWait());
    QCOMPARE(fixture.receivedBeforeMarker(), received);
}

void UtilitiesSettingsTest::temperatureUnitOtherAnswerShowsNothing() {
    UtilitiesPaneFixture fixture;
    QVERIFY(fixture.isReady());
    // Carriage return and line feed are swapped against the "OK\n\r" that brings an alert in the
    // Celsius row; that order is the whole difference.
    fixture.hub.setAnswer('g', "OK\r\n");
    fixture.selectTemperatureUnit(QStringLiteral("Celsius"));
    fixture.press(QStringLiteral("Set temperature unit"));
    // The wait proves that the answer has arrived, so the empty alert list below means it was
    // ignored, not that it is still on its way.
    QTRY_COMPARE_WITH_TIMEOUT(fixture.pane->lastReceivedString(), QStringLiteral("OK\r\n"), patience);
    QCOMPARE(fixture.dialogs.alerts, QList<Alert>{});
    QCOMPARE(fixture.hub.received(), QByteArray("g\x01"));
    QCOMPARE(fixture.hub.settings().temperatureUnit, 1);
}

void UtilitiesSettingsTest::resetsAlertBeforeTheHubAnswers_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("received");
    QTest::addColumn<QString>("title");
    QTest::newRow("hub") << QStringLiteral("Reset hub") << QByteArray("7")
                         << QStringLiteral("Finished Resetting Device");
    QTest::newRow("modem") << QStringLiteral("Reset modem") << QByteArray("6")
                           << QStringLiteral("Finished Resetting Modem");
}

void UtilitiesSettingsTest::resetsAlertBeforeTheHubAnswers() {
    QFETCH(QString, button);
    QFETCH(QByteArray, received);
    QFETCH(QString, title);
    UtilitiesPaneFixture fixture;
    QVERIFY(fixture.isReady());
    // The row's single byte is both the command whose answer is scripted and the whole of what the
    // hub should receive.
    fixture.hub.setAnswer(received.at(0), "RESET DONE\n\r");
    // Both flags start at the value that fails the checks below, so a callback that never runs
    // cannot pass.
    bool busyDuringAlert = false;
    bool answeredBeforeAlert = true;
    fixture.dialogs.whileAlertIsShown([&](const Alert &) {
        busyDuringAlert = fixture.isBusy();
        answeredBeforeAlert = !fixture.pane->lastReceivedString().isNull();
    });

    fixture.press(button);
    // No wait is needed: the alert has come and gone by the time press() returns. The parentheses
    // around Alert keep its comma from splitting the macro's arguments, which braces do not do.
    QCOMPARE(fixture.dialogs.alerts, QList<Alert>{(Alert{title, QStringLiteral("Success")})});
    QVERIFY(busyDuringAlert);
    QVERIFY(!answeredBeforeAlert);
    QVERIFY(!fixture.isBusy());
    QCOMPARE(fixture.pane->queryNumber(), QString());

    // The hub's later answer is no reply of the reset: it shows nothing.
    QTRY_COMPARE_WITH_TIMEOUT(fixture.pane->lastReceivedString(), QStringLiteral("RESET DONE\n\r"), patience);
    QCOMPARE(fixture.dialogs.alerts.size(), 1);
    QCOMPARE(fixture.hub.received(), received);
}

QTEST_MAIN(UtilitiesSettingsTest)
#include "tst_utilities_settings.moc"
