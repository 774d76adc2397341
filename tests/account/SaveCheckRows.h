/*
 * Fills a QtTest data table with field sets and the message a save must answer each with. Most
 * rows start from the valid set and break one field; rows that break several show which check
 * comes first. Read together they fix the order: account ID, password, guest password and e-mail
 * present, then matching passwords, lengths, guest password unlike the password, and last the
 * address fields. A row for a value that passes also breaks a later field, so that the later
 * message proves the pass.
 */
#pragma once

#include "AccountFieldsForTests.h"

#include <QTest>

// The rows of the save checks, shared by the test of the rule and the test of the pane: each row holds
// fields that make exactly one step fail first, and that step's message.
inline void addSaveCheckRows() {
    using F = AccountField;
    // The caller fetches these columns by name and type, and each row must stream its values in
    // this order.
    QTest::addColumn<AccountFields>("fields");
    QTest::addColumn<QString>("message");

    // The messages are compared character for character, so capitals and spacing are part of what
    // is expected.
    const QString enterAccountID = QStringLiteral("Please enter Account ID");
    const QString noSpaces = QStringLiteral("Account ID cannot have spaces");
    const QString enterPassword = QStringLiteral("Please Enter a Password");
    const QString enterGuestPassword = QStringLiteral("Please Enter Guest Password");
    const QString enterEmail = QStringLiteral("Please Enter an Email");
    const QString passwordsDiffer = QStringLiteral("Passwords do not match. Please re-enter the Passwords");
    const QString guestPasswordsDiffer =
        QStringLiteral("Guest Passwords do not match.Please re-enter the passwords");
    const QString passwordShort = QStringLiteral("Password must be at least 6 characters long");
    const QString guestPasswordShort = QStringLiteral("GuestPassword must be at least 6 characters long");
    const QString guestSameAsPassword =
        QStringLiteral("Guest Passwords cannot be the same as password.Please re-enter the passwords");
    const QString enterAddress = QStringLiteral("Please Enter Your Address");
    const QString enterCity = QStringLiteral("Please Enter Your City Name");
    const QString enterState = QStringLiteral("Please Enter your State Name");
    const QString enterCountry = QStringLiteral("Please Enter your Country");
    const QString enterZipCode = QStringLiteral("Please Enter your ZipCode");

    // Many checks would fail here; the account ID message shows that its check runs first.
    QTest::newRow("every field empty") << emptyAccountFields() << enterAccountID;
    QTest::newRow("account ID empty")
        << validAccountFieldsWith({{F::accountID, QString()}}) << enterAccountID;
    QTest::newRow("account ID with a space inside")
        << validAccountFieldsWith({{F::accountID, QStringLiteral("gr iller")}}) << noSpaces;
    QTest::newRow("account ID with a tab inside")
        << validAccountFieldsWith({{F::accountID, QStringLiteral("gr\tiller")}}) << noSpaces;
    // U+00A0 is not the ASCII space, so a search for ' ' alone would miss it.
    QTest::newRow("account ID with a no-break space inside")
        << validAccountFieldsWith({{F::accountID, QStringLiteral("gr\u00A0iller")}}) << noSpaces;
    // The ideographic space U+3000 between the letters is what counts; the plain spaces at the
    // ends are allowed, as the next row shows.
    QTest::newRow("account ID with an ideographic space inside, spaces around")
        << validAccountFieldsWith({{F::accountID, QStringLiteral(" gr\u3000iller ")}}) << noSpaces;
    // The emptied password makes the following check fail, which proves that the tab, the space
    // and the em space (U+2003) at the ends were accepted.
    QTest::newRow("account ID with white space only at its ends passes")
        << validAccountFieldsWith(
               {{F::accountID, QStringLiteral(" \tgriller\u2003")}, {F::password, QString()}})
        << enterPassword;
    // Three spaces are not an empty text, and there is no white space between other characters, so
    // neither account ID check fires.
    QTest::newRow("account ID of spaces only passes both account ID checks")
        << validAccountFieldsWith({{F::accountID, QStringLiteral("   ")}, {F::password, QString()}})
        << enterPassword;
    QTest::newRow("password empty") << validAccountFieldsWith({{F::password, QString()}}) << enterPassword;
    QTest::newRow("guest password empty")
        << validAccountFieldsWith({{F::guestPassword, QString()}}) << enterGuestPassword;
    QTest::newRow("e-mail empty") << validAccountFieldsWith({{F::email, QString()}}) << enterEmail;
    // Two faults at once: the e-mail message must win, so presence is checked before the passwords
    // are compared.
    QTest::newRow("missing e-mail before mismatching passwords")
        << validAccountFieldsWith({{F::email, QString()}, {F::confirmPassword, QStringLiteral("other1")}})
        << enterEmail;
    // One space counts as an e-mail, so the checks go on to the mismatch that the second change
    // supplies.
    QTest::newRow("e-mail of one space is not empty")
        << validAccountFieldsWith(
               {{F::email, QStringLiteral(" ")}, {F::confirmPassword, QStringLiteral("other1")}})
        << passwordsDiffer;
    QTest::newRow("passwords differ in case only")
        << validAccountFieldsWith({{F::confirmPassword, QStringLiteral("Secret1")}}) << passwordsDiffer;
    // An empty confirmation has no message of its own; it is simply unequal to the password.
    QTest::newRow("confirmation empty")
        << validAccountFieldsWith({{F::confirmPassword, QString()}}) << passwordsDiffer;
    QTest::newRow("a short password that does not match: the mismatch first")
        << validAccountFieldsWith(
               {{F::password, QStringLiteral("abc")}, {F::confirmPassword, QStringLiteral("abcd")}})
        << passwordsDiffer;
    // The texts are compared with their end spaces, so "guest12 " differs from "guest12".
    QTest::newRow("guest passwords differ by a trailing space")
        << validAccountFieldsWith({{F::confirmGuestPassword, QStringLiteral("guest12 ")}})
        << guestPasswordsDiffer;
    QTest::newRow("short guest password that does not match: the mismatch first")
        << validAccountFieldsWith(
               {{F::guestPassword, QStringLiteral("ab")}, {F::confirmGuestPassword, QStringLiteral("abc")}})
        << guestPasswordsDiffer;
    // Together with the next row this marks the limit: 5 units fail and 6 pass.
    QTest::newRow("password of 5 units")
        << validAccountFieldsWith(
               {{F::password, QStringLiteral("abcde")}, {F::confirmPassword, QStringLiteral("abcde")}})
        << passwordShort;
    // The 5-unit guest password makes the next length check fail, which shows that "abcdef" got
    // through its own.
    QTest::newRow("password of 6 units passes")
        << validAccountFieldsWith({{F::password, QStringLiteral("abcdef")},
                                   {F::confirmPassword, QStringLiteral("abcdef")},
                                   {F::guestPassword, QStringLiteral("ghijk")},
                                   {F::confirmGuestPassword, QStringLiteral("ghijk")}})
        << guestPasswordShort;
    // The length is taken before trimming: "abcde " has 6 units, though 5 would be left without
    // the space.
    QTest::newRow("five letters and a trailing space pass")
        << validAccountFieldsWith({{F::password, QStringLiteral("abcde ")},
                                   {F::confirmPassword, QStringLiteral("abcde ")},
                                   {F::address, QString()}})
        << enterAddress;
    // U+1F525 lies outside the 16-bit range, so QString holds it as a surrogate pair: 4 + 2 = 6
    // units, just enough.
    QTest::newRow("an emoji counts two units: 4 letters and one make 6")
        << validAccountFieldsWith({{F::password, QStringLiteral("abcd\U0001F525")},
                                   {F::confirmPassword, QStringLiteral("abcd\U0001F525")},
                                   {F::address, QString()}})
        << enterAddress;
    // Here 3 + 2 = 5 units, one too few, although two more than the letters alone.
    QTest::newRow("an emoji counts two units: 3 letters and one make 5")
        << validAccountFieldsWith({{F::password, QStringLiteral("abc\U0001F525")},
                                   {F::confirmPassword, QStringLiteral("abc\U0001F525")}})
        << passwordShort;
    QTest::newRow("guest password of 5 units")
        << validAccountFieldsWith({{F::guestPassword, QStringLiteral("ghijk")},
                                   {F::confirmGuestPassword, QStringLiteral("ghijk")}})
        << guestPasswordShort;
    // "abc" in all four fields breaks both lengths and the rule that the passwords differ; the
    // password's length is reported first.
    QTest::newRow("guest password equal to a short password: the length first")
        << validAccountFieldsWith({{F::password, QStringLiteral("abc")},
                                   {F::confirmPassword, QStringLiteral("abc")},
                                   {F::guestPassword, QStringLiteral("abc")},
                                   {F::confirmGuestPassword, QStringLiteral("abc")}})
        << passwordShort;
    // The confirmation changes along with the guest password; otherwise the mismatch would be
    // reported before this check is reached.
    QTest::newRow("guest password equal to the password, both long enough")
        << validAccountFieldsWith({{F::guestPassword, QStringLiteral("secret1")},
                                   {F::confirmGuestPassword, QStringLiteral("secret1")}})
        << guestSameAsPassword;
    QTest::newRow("address empty") << validAccountFieldsWith({{F::address, QString()}}) << enterAddress;
    // One space is enough for the address, so the emptied city is what gets reported.
    QTest::newRow("address of one space is not empty")
        << validAccountFieldsWith({{F::address, QStringLiteral(" ")}, {F::cityName, QString()}}) << enterCity;
    QTest::newRow("city empty") << validAccountFieldsWith({{F::cityName, QString()}}) << enterCity;
    QTest::newRow("state empty") << validAccountFieldsWith({{F::stateName, QString()}}) << enterState;
    QTest::newRow("country empty") << validAccountFieldsWith({{F::countryName, QString()}}) << enterCountry;
    // Name and second address line are empty as well, yet the postal code is reported, so an empty
    // text in those two does not stop a save before this check.
    QTest::newRow("postal code empty, name and second line empty too")
        << validAccountFieldsWith({{F::zipCode, QString()}, {F::name, QString()}, {F::address2, QString()}})
        << enterZipCode;
}
