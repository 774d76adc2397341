// The Wifi Setup pane's rules that need no widget: the checks before each setting is sent, the security
// types and their codes, which controls a type enables, and the network list's one entry per title.

#include "NetworkList.h"
#include "SecurityTypes.h"
#include "WifiSettingsChecks.h"

#include <QTest>

using namespace WifiSettingsChecks;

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
    void oneEntryPerTitle_data();
    void oneEntryPerTitle();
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
    const QString result = WifiSettingsChecks::ssidRefusal(ssid);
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

void WifiRulesTest::oneEntryPerTitle_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("titles");
    const QString a = QStringLiteral("A"), b = QStringLiteral("B"), c = QStringLiteral("C");
    QTest::newRow("no duplicates") << QStringList{a, b, c} << QStringList{a, b, c};
    QTest::newRow("twice: at the last place") << QStringList{a, b, a, c} << QStringList{b, a, c};
    QTest::newRow("three times") << QStringList{a, a, b, a} << QStringList{b, a};
    QTest::newRow("case differs: two titles")
        << QStringList{a, QStringLiteral("a")} << QStringList{a, QStringLiteral("a")};
    QTest::newRow("nothing") << QStringList{} << QStringList{};
}

void WifiRulesTest::oneEntryPerTitle() {
    QFETCH(QStringList, names);
    QFETCH(QStringList, titles);
    QCOMPARE(::oneEntryPerTitle(names), titles);
}

QTEST_GUILESS_MAIN(WifiRulesTest)
#include "tst_wifi_rules.moc"
