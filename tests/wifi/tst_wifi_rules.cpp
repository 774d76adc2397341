// The Wifi Setup pane's rules that need no widget: the checks before each setting is sent, the security
// types and their codes, which controls a type enables, what an access point's flags announce, and the
// network list: one entry per name from its strongest access point, strongest first, its title and the
// placeholder of an empty list.

#include "AccessPointSecurity.h"
#include "HubSettingRules.h"
#include "NetworkList.h"
#include "SecurityTypes.h"
#include "WifiSettingsChecks.h"

#include <QTest>

using namespace WifiSettingsChecks;

Q_DECLARE_METATYPE(ScanOutcome)

namespace {
const QString ssidEmpty = QStringLiteral("Please enter a valid SSID");
const QString ssidTooLong = QStringLiteral("Network SSID cannot be greater than 32 characters");
const QString ssidDollar = QStringLiteral("SSID cannot have a '$' sign. You will need to change your routers "
                                          "Wifi SSID to not include the '$' sign");
const QString passwordDollar = QStringLiteral("Wifi Password cannot have a '$' sign. You will need to change "
                                              "your routers Wifi Password to not include the '$' sign");
const QString passwordTooLong = QStringLiteral("Password cannot be greater than 64 characters");
} // namespace

class WifiRulesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void ssidRefusal_data();
    void ssidRefusal();
    void passwordRefusal_data();
    void passwordRefusal();
    void securityTypeAndWEPKeyRefusals();
    void securityTypes();
    void codeOfATitle_data();
    void codeOfATitle();
    void securityAnnounced_data();
    void securityAnnounced();
    void networkEntries_data();
    void networkEntries();
    void entryTitle_data();
    void entryTitle();
    void placeholder_data();
    void placeholder();
};

void WifiRulesTest::ssidRefusal_data() {
    QTest::addColumn<QString>("ssid");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("empty") << QString() << ssidEmpty;
    QTest::newRow("one space") << QStringLiteral(" ") << QString();
    QTest::newRow("32 units") << QString(32, u'n') << QString();
    QTest::newRow("33 units") << QString(33, u'n') << ssidTooLong;
    QTest::newRow("16 emoji are 32 units") << QString::fromUtf8("\xf0\x9f\x94\xa5").repeated(16) << QString();
    QTest::newRow("17 emoji are 34 units")
        << QString::fromUtf8("\xf0\x9f\x94\xa5").repeated(17) << ssidTooLong;
    QTest::newRow("dollar within 32") << QStringLiteral("Pay$Wall") << ssidDollar;
    QTest::newRow("dollar in 40 gets the length") << QStringLiteral("$") + QString(39, u'n') << ssidTooLong;
    QTest::newRow("fullwidth dollar is not a dollar") << QStringLiteral(u"Pay＄Wall") << QString();
}

void WifiRulesTest::ssidRefusal() {
    QFETCH(QString, ssid);
    QFETCH(QString, refusal);
    const QString result = HubSettingRules::ssidRefusal(ssid);
    QCOMPARE(result, refusal);
    QCOMPARE(result.isNull(), refusal.isNull());
}

void WifiRulesTest::passwordRefusal_data() {
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("empty passes") << QString() << QString();
    QTest::newRow("64 units") << QString(64, u'p') << QString();
    QTest::newRow("65 units") << QString(65, u'p') << passwordTooLong;
    QTest::newRow("dollar") << QStringLiteral("pa$$") << passwordDollar;
    QTest::newRow("70 with a dollar gets the dollar") << QString(69, u'p') + u'$' << passwordDollar;
    QTest::newRow("spaces pass") << QStringLiteral(" two words ") << QString();
}

void WifiRulesTest::passwordRefusal() {
    QFETCH(QString, password);
    QFETCH(QString, refusal);
    const QString result = WifiSettingsChecks::passwordRefusal(password);
    QCOMPARE(result, refusal);
    QCOMPARE(result.isNull(), refusal.isNull());
    QCOMPARE(wifiPasswordContainsUnsupportedCharacters(password), refusal == passwordDollar);
}

void WifiRulesTest::securityTypeAndWEPKeyRefusals() {
    QCOMPARE(securityTypeRefusal(QString()), QStringLiteral("Please select a Security Type"));
    QVERIFY(securityTypeRefusal(QStringLiteral("Open")).isNull());
    QCOMPARE(wepKeyRefusal(QString()), QStringLiteral("Please Enter WEP Key"));
    QVERIFY(wepKeyRefusal(QStringLiteral(" ")).isNull());
    QVERIFY(wepKeyRefusal(QString(200, u'k') + u'$').isNull());
}

void WifiRulesTest::securityTypes() {
    QCOMPARE(
        SecurityTypes::securityTypeTitles(),
        QStringList({QString(), QStringLiteral("Open"), QStringLiteral("WEP-128"), QStringLiteral("WPA1"),
                     QStringLiteral("WPA mixed"), QStringLiteral("WPA2"), QStringLiteral("WEP-64")}));
}

void WifiRulesTest::codeOfATitle_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("code"); // -1: none
    QTest::addColumn<bool>("takesWEPKey");
    QTest::newRow("empty entry") << QString() << -1 << false;
    QTest::newRow("Open") << QStringLiteral("Open") << 0 << false;
    QTest::newRow("WEP-128") << QStringLiteral("WEP-128") << 1 << true;
    QTest::newRow("WPA1") << QStringLiteral("WPA1") << 2 << false;
    QTest::newRow("WPA mixed") << QStringLiteral("WPA mixed") << 3 << false;
    QTest::newRow("WPA2") << QStringLiteral("WPA2") << 4 << false;
    QTest::newRow("WEP-64 is 8") << QStringLiteral("WEP-64") << 8 << true;
    QTest::newRow("not a listed title") << QStringLiteral("wpa2") << -1 << false;
}

void WifiRulesTest::codeOfATitle() {
    QFETCH(QString, title);
    QFETCH(int, code);
    QFETCH(bool, takesWEPKey);
    const std::optional<int> found = SecurityTypes::codeOf(title);
    QCOMPARE(found, code < 0 ? std::optional<int>() : std::optional<int>(code));
    QCOMPARE(SecurityTypes::takesWEPKey(found), takesWEPKey);
}

void WifiRulesTest::securityAnnounced_data() {
    QTest::addColumn<quint32>("flags");
    QTest::addColumn<quint32>("wpaFlags");
    QTest::addColumn<quint32>("rsnFlags");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("hubType");
    // Key management PSK 0x100, 802.1X 0x200, SAE 0x400, OWE 0x800; ciphers TKIP 0x04|0x40, CCMP 0x08|0x80.
    QTest::newRow("nothing: Open") << 0u << 0u << 0u << "Open"
                                   << "Open";
    QTest::newRow("privacy only: WEP, length not announced") << 1u << 0u << 0u << "WEP" << QString();
    QTest::newRow("RSN PSK: WPA2") << 1u << 0u << 0x188u << "WPA2"
                                   << "WPA2";
    QTest::newRow("WPA PSK: WPA1") << 1u << 0x144u << 0u << "WPA1"
                                   << "WPA1";
    QTest::newRow("both PSK: WPA mixed") << 1u << 0x144u << 0x188u << "WPA mixed"
                                         << "WPA mixed";
    QTest::newRow("RSN PSK and SAE, transition: WPA2") << 1u << 0u << 0x588u << "WPA2"
                                                       << "WPA2";
    QTest::newRow("SAE only: WPA3, no hub type") << 1u << 0u << 0x488u << "WPA3" << QString();
    QTest::newRow("802.1X: enterprise, no hub type") << 1u << 0u << 0x288u << "WPA Enterprise" << QString();
    QTest::newRow("802.1X under WPA1 too") << 1u << 0x244u << 0x288u << "WPA Enterprise" << QString();
    QTest::newRow("OWE: Enhanced Open, no hub type") << 0u << 0u << 0x888u << "Enhanced Open" << QString();
    QTest::newRow("OWE transition bit") << 0u << 0u << 0x1088u << "Enhanced Open" << QString();
    QTest::newRow("ciphers without key management") << 1u << 0u << 0x88u << "Secured" << QString();
    QTest::newRow("WPA flags decide even without privacy") << 0u << 0u << 0x188u << "WPA2"
                                                           << "WPA2";
}

void WifiRulesTest::securityAnnounced() {
    QFETCH(quint32, flags);
    QFETCH(quint32, wpaFlags);
    QFETCH(quint32, rsnFlags);
    QFETCH(QString, label);
    QFETCH(QString, hubType);
    const AccessPointSecurity::Security security = AccessPointSecurity::securityOf(flags, wpaFlags, rsnFlags);
    QCOMPARE(security.label, label);
    QCOMPARE(security.hubType, hubType);
    // A hub type, where there is one, is a title of the security-type list.
    QCOMPARE(SecurityTypes::codeOf(security.hubType).has_value(), !hubType.isEmpty());
}

void WifiRulesTest::networkEntries_data() {
    QTest::addColumn<QList<AccessPoint>>("accessPoints");
    QTest::addColumn<QList<NetworkEntry>>("entries");
    const QString a = QStringLiteral("A"), b = QStringLiteral("B"), c = QStringLiteral("C");
    const AccessPointSecurity::Security open{QStringLiteral("Open"), QStringLiteral("Open")};
    const AccessPointSecurity::Security wpa2{QStringLiteral("WPA2"), QStringLiteral("WPA2")};
    const AccessPointSecurity::Security wep{QStringLiteral("WEP"), QString()};
    QTest::newRow("strongest first") << QList<AccessPoint>{{a, 20}, {b, 90}, {c, 55}}
                                     << QList<NetworkEntry>{{b, 90, open}, {c, 55, open}, {a, 20, open}};
    QTest::newRow("a name twice: its strongest access point, with that one's security")
        << QList<AccessPoint>{{a, 30, 1, 0, 0x188}, {b, 60}, {a, 80, 1}}
        << QList<NetworkEntry>{{a, 80, wep}, {b, 60, open}};
    QTest::newRow("a weaker access point later changes nothing")
        << QList<AccessPoint>{{a, 80, 1, 0, 0x188}, {a, 30}, {a, 80}} << QList<NetworkEntry>{{a, 80, wpa2}};
    QTest::newRow("equally strong: in the order first listed")
        << QList<AccessPoint>{{c, 50}, {a, 50}, {b, 70}, {c, 50}, {b, 50}}
        << QList<NetworkEntry>{{b, 70, open}, {c, 50, open}, {a, 50, open}};
    QTest::newRow("case differs: two networks")
        << QList<AccessPoint>{{a, 10}, {QStringLiteral("a"), 20}}
        << QList<NetworkEntry>{{QStringLiteral("a"), 20, open}, {a, 10, open}};
    QTest::newRow("names with $ stay listed") << QList<AccessPoint>{{QStringLiteral("Pay$Wall"), 40}}
                                              << QList<NetworkEntry>{{QStringLiteral("Pay$Wall"), 40, open}};
    QTest::newRow("nothing") << QList<AccessPoint>{} << QList<NetworkEntry>{};
}

void WifiRulesTest::networkEntries() {
    QFETCH(QList<AccessPoint>, accessPoints);
    QFETCH(QList<NetworkEntry>, entries);
    QCOMPARE(NetworkList::entriesOf(accessPoints), entries);
}

void WifiRulesTest::entryTitle_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("strength");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("title");
    QTest::newRow("name, strength, security") << "Kitchen" << 72 << "WPA2"
                                              << "Kitchen (72%, WPA2)";
    QTest::newRow("spaces kept") << " My Home Net " << 5 << "Open"
                                 << " My Home Net  (5%, Open)";
    QTest::newRow("a name that looks like a format") << "%1 %2" << 100 << "WPA mixed"
                                                     << "%1 %2 (100%, WPA mixed)";
}

void WifiRulesTest::entryTitle() {
    QFETCH(QString, name);
    QFETCH(int, strength);
    QFETCH(QString, label);
    QFETCH(QString, title);
    QCOMPARE(NetworkList::titleOf({name, strength, {label, QString()}}), title);
}

void WifiRulesTest::placeholder_data() {
    QTest::addColumn<ScanOutcome>("outcome");
    QTest::addColumn<QString>("text");
    QTest::newRow("answered with none") << ScanOutcome::Found << "No networks found";
    QTest::newRow("not running") << ScanOutcome::NotRunning << "NetworkManager is not running";
    QTest::newRow("no wireless device") << ScanOutcome::NoWirelessDevice << "No Wi-Fi device found";
    QTest::newRow("failed or out of time") << ScanOutcome::Failed << "Could not read the nearby networks";
}

void WifiRulesTest::placeholder() {
    QFETCH(ScanOutcome, outcome);
    QFETCH(QString, text);
    QCOMPARE(NetworkList::placeholderFor(outcome), text);
}

QTEST_GUILESS_MAIN(WifiRulesTest)
#include "tst_wifi_rules.moc"
