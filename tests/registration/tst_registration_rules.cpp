// The Register Grillora pane's checks before a registration, in their order, and the request's segments.

#include "RegistrationRules.h"

#include <QTest>

using namespace RegistrationRules;

// Qt Test runs each test once for every row of the slot that has the same name with _data added,
// so the two names must stay paired. Being private slots is what makes them run.
class RegistrationRulesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void saveRefusal_data();
    void saveRefusal();
    void registrationSegments_data();
    void registrationSegments();
};

// Null and empty text are told apart here: QString() is null, QStringLiteral("") is empty but not
// null. A null refusal means that the registration may go ahead. Each row's values must follow the
// order of the columns.
void RegistrationRulesTest::saveRefusal_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("accountID");
    QTest::addColumn<QString>("macAddress");
    QTest::addColumn<QString>("refusal");
    const QString mac = QStringLiteral("AC:67:B2:1F:3C:90\n\r");
    const QString id = QStringLiteral("42");
    QTest::newRow("all known") << QStringLiteral("Patio") << id << mac << QString();
    // The name is checked for emptiness without trimming, so three spaces count as a name.
    QTest::newRow("name of spaces passes") << QStringLiteral("   ") << id << mac << QString();
    // Only a null address is refused. A check for emptiness in its place would fail this row.
    QTest::newRow("empty MAC text is an answer")
        << QStringLiteral("Patio") << id << QStringLiteral("") << QString();
    QTest::newRow("empty name") << QString() << id << mac << nameMissingMessage;
    // All three values are missing, and the expected message fixes the name as the first check.
    QTest::newRow("empty name before no account")
        << QString() << QString() << QString() << nameMissingMessage;
    QTest::newRow("no account ID") << QStringLiteral("Patio") << QString() << mac << accountMissingMessage;
    QTest::newRow("empty account ID")
        << QStringLiteral("Patio") << QStringLiteral("") << mac << accountMissingMessage;
    // With two values missing, the account is reported ahead of the address.
    QTest::newRow("no account before no MAC")
        << QStringLiteral("Patio") << QString() << QString() << accountMissingMessage;
    QTest::newRow("no MAC") << QStringLiteral("Patio") << id << QString() << macAddressMissingMessage;
}

void RegistrationRulesTest::saveRefusal() {
    QFETCH(QString, name);
    QFETCH(QString, accountID);
    QFETCH(QString, macAddress);
    QFETCH(QString, refusal);
    const QString result = RegistrationRules::saveRefusal(name, accountID, macAddress);
    QCOMPARE(result, refusal);
    // QString's equality treats null and empty as equal, so the comparison above would accept an
    // empty refusal where a null one is expected.
    QCOMPARE(result.isNull(), refusal.isNull());
}

void RegistrationRulesTest::registrationSegments_data() {
    QTest::addColumn<QString>("macAddress");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("segments");
    QTest::newRow("line end after the address")
        << QStringLiteral("AC:67:B2:1F:3C:90\n\r") << QStringLiteral("Patio")
        << QStringList{QStringLiteral("42"), QStringLiteral("AC:67:B2:1F:3C:90"), QStringLiteral("Patio")};
    QTest::newRow("white space on both sides")
        << QStringLiteral(" \tAC:67:B2:1F:3C:90 \r\n") << QStringLiteral("Patio")
        << QStringList{QStringLiteral("42"), QStringLiteral("AC:67:B2:1F:3C:90"), QStringLiteral("Patio")};
    // Only the address is trimmed; the name keeps its outer spaces.
    QTest::newRow("name not trimmed")
        << QStringLiteral("AC:67:B2:1F:3C:90") << QStringLiteral(" Back yard ")
        << QStringList{QStringLiteral("42"), QStringLiteral("AC:67:B2:1F:3C:90"),
                       QStringLiteral(" Back yard ")};
    // Trimming touches only the ends of the address, and the slash in the name neither splits it
    // nor gets encoded at this stage.
    QTest::newRow("inner spaces of the answer stay")
        << QStringLiteral("MAC AC:67\n\r") << QStringLiteral("Patio/Grill")
        << QStringList{QStringLiteral("42"), QStringLiteral("MAC AC:67"), QStringLiteral("Patio/Grill")};
}

void RegistrationRulesTest::registrationSegments() {
    QFETCH(QString, macAddress);
    QFETCH(QString, name);
    QFETCH(QStringList, segments);
    QCOMPARE(RegistrationRules::registrationSegments(QStringLiteral("42"), macAddress, name), segments);
}

QTEST_GUILESS_MAIN(RegistrationRulesTest)
#include "tst_registration_rules.moc"
