// The two character questions a text field answers about its current text.

#include "DisallowedCharacters.h"
#include "HubSettingRules.h"

#include <QTest>

// Runs one table of texts through hasDollarSign and hasDisallowedRegistrationCharacters and
// compares both answers. QtTest calls answers() once for each row answers_data() adds, so the
// names given to QFETCH have to match the column names there.
class DisallowedCharactersTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void answers_data();
    void answers();
};

void DisallowedCharactersTest::answers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("dollarSign");
    QTest::addColumn<bool>("registrationCharacter");

    QTest::newRow("empty") << QString() << false << false;
    QTest::newRow("plain letters and spaces") << QStringLiteral("my home network") << false << false;
    QTest::newRow("dollar only") << QStringLiteral("cash$flow") << true << false;
    QTest::newRow("percent only") << QStringLiteral("100%") << false << true;
    QTest::newRow("hash first") << QStringLiteral("#tag") << false << true;
    QTest::newRow("question mark last") << QStringLiteral("why?") << false << true;
    QTest::newRow("slash in the middle") << QStringLiteral("a/b") << false << true;
    QTest::newRow("dollar first") << QStringLiteral("$x") << true << false;
    QTest::newRow("dollar last") << QStringLiteral("x$") << true << false;
    // One character from each set: the "$" makes the first answer true and the "/" the second.
    // Neither character sets off the other check, as the "dollar only" and "slash in the middle"
    // rows show.
    QTest::newRow("both sets") << QStringLiteral("$/") << true << true;
    // Fullwidth forms of $ # ? / and %. Both answers stay false, so a check that first folded such
    // forms to ASCII would fail here.
    QTest::newRow("fullwidth look-alikes")
        << QStringLiteral("\uFF04\uFF03\uFF1F\uFF0F\uFF05") << false << false;
    QTest::newRow("division slash and small dollar") << QStringLiteral("\u2215\uFE69") << false << false;
}

void DisallowedCharactersTest::answers() {
    QFETCH(QString, text);
    QFETCH(bool, dollarSign);
    QFETCH(bool, registrationCharacter);

    // A mismatch here returns at once, so the second answer is not compared for that row.
    QCOMPARE(hasDollarSign(text), dollarSign);
    QCOMPARE(hasDisallowedRegistrationCharacters(text), registrationCharacter);
}

QTEST_GUILESS_MAIN(DisallowedCharactersTest)
#include "tst_disallowed_characters.moc"
