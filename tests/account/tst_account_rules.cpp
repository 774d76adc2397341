// The account pane's rules that need no widget: the save checks, white space, the save request's
// segments, the typing filter and the reading of the service's replies.

#include "AccountReplies.h"
#include "AccountSaveChecks.h"
#include "AccountSaveRequest.h"
#include "AccountTypingFilter.h"
#include "AccountWhiteSpace.h"
#include "GlobalVariables.h"
#include "SaveCheckRows.h"

#include <QJsonDocument>
#include <QTest>
#include <optional>

// Runs table-driven Qt Test cases over free functions and static login state, with no widgets. A
// data slot declares columns and adds rows; Qt Test then calls the slot of the same name once for
// each row, which fetches the columns by name and type and compares results. Reply bodies go
// through parsed() first, and loaded fields are flattened by described() so that whole lists can
// be compared. Rows are independent of each other, except that the login flag is shared state
// which its test has to put back. The metatype declarations let optional strings and login paths
// serve as column types.
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(GlobalVariables::LoginPath)

namespace {
// "field=value", or "field missing", in the order of filling.
QStringList described(const QList<LoadedField> &loaded) {
    // A present but empty value gives "address2=", while an absent one gives "address2 missing",
    // so the two cases stay apart in the comparison. As strings in a list, a mismatch is reported
    // with its index and both texts.
    QStringList lines;
    for (const LoadedField &field : loaded)
        lines.append(field.value ? fieldObjectName(field.field) + QLatin1Char('=') + *field.value
                                 : fieldObjectName(field.field) + QStringLiteral(" missing"));
    return lines;
}

// An empty or unparsable body gives a null document and the parse error is dropped, so the readers
// under test have to recognise that case from the document alone.
QJsonDocument parsed(const QByteArray &body) {
    return QJsonDocument::fromJson(body);
}

// The leading space in the login, the spaces after the postal code and the empty second address
// line are there to show that loading changes no value. "Id" and "Extra" have no counterpart in
// the expected filling, so they must be passed over without a trace.
const QByteArray fullRecord =
    R"({"Id":"7","AccountLogin":" ann ","Password":"pw/1?","GuestPassword":"guest#2","Email":"ann@example.com",)"
    R"("Name":"Ann","Address1":"1 Main St","Address2":"","City":"Springfield","State":"OR","Country":"USA",)"
    R"("ZipCode":"97477  ","Extra":"ignored"})";

// Eleven keys of the record give thirteen lines, because each password also fills its
// confirmation: "pw/1?" appears for password and confirmPassword. The order is that of filling and
// not of the JSON text, where GuestPassword comes third but is filled last. A change to the
// filling order has to be repeated here.
const QStringList fullRecordFilling = {
    QStringLiteral("accountID= ann "),
    QStringLiteral("password=pw/1?"),
    QStringLiteral("confirmPassword=pw/1?"),
    QStringLiteral("email=ann@example.com"),
    QStringLiteral("name=Ann"),
    QStringLiteral("address=1 Main St"),
    QStringLiteral("address2="),
    QStringLiteral("cityName=Springfield"),
    QStringLiteral("stateName=OR"),
    QStringLiteral("countryName=USA"),
    QStringLiteral("zipCode=97477  "),
    QStringLiteral("guestPassword=guest#2"),
    QStringLiteral("confirmGuestPassword=guest#2"),
};
} // namespace

// Qt Test finds the tests through the meta-object, so they must stay private slots, and a data
// slot must keep the exact name of its test plus "_data" to be paired with it.
class AccountRulesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void firstFailedCheck_data();
    void firstFailedCheck();
    void fieldsThatPassEveryCheck_data();
    void fieldsThatPassEveryCheck();
    void whiteSpace_data();
    void whiteSpace();
    void modeOfTheFlag_data();
    void modeOfTheFlag();
    void loginPathOfTheFlag_data();
    void loginPathOfTheFlag();
    void saveSegments_data();
    void saveSegments();
    void typingFilter_data();
    void typingFilter();
    void loadReply_data();
    void loadReply();
    void saveReply_data();
    void saveReply();
};

// The shared rows must bring the columns "fields" and "message", with the types fetched in
// firstFailedCheck(), since that test declares none of its own.
void AccountRulesTest::firstFailedCheck_data() {
    addSaveCheckRows();
}

// The expected message is wrapped in an optional, so a result without a value fails the row even
// if the message were empty. Comparing the exact text also pins which check comes first when
// several would fail.
void AccountRulesTest::firstFailedCheck() {
    QFETCH(AccountFields, fields);
    QFETCH(QString, message);
    QCOMPARE(firstFailedSaveCheck(fields), std::optional<QString>(message));
}

void AccountRulesTest::fieldsThatPassEveryCheck_data() {
    using F = AccountField;
    QTest::addColumn<AccountFields>("fields");
    QTest::newRow("every field filled") << validAccountFields();
    QTest::newRow("name and second address line empty")
        << validAccountFieldsWith({{F::name, QString()}, {F::address2, QString()}});
    // A line feed does not count as white space, in line with the "a\nb\n" row of
    // whiteSpace_data(), so "gr\niller" passes where a space in the same place would count.
    QTest::newRow("a line break inside the account ID is no white space")
        << validAccountFieldsWith({{F::accountID, QStringLiteral("gr\niller")}});
    // Required fields are tested for emptiness as typed, without trimming: " " has length one and
    // passes. What is then sent differs by field: saveSegments() trims such an email to an empty
    // segment but keeps the spaces of the postal code.
    QTest::newRow("fields of white space only are not empty")
        << validAccountFieldsWith({{F::email, QStringLiteral(" ")},
                                   {F::address, QStringLiteral("\t")},
                                   {F::cityName, QStringLiteral(" ")},
                                   {F::stateName, QStringLiteral(" ")},
                                   {F::countryName, QStringLiteral(" ")},
                                   {F::zipCode, QStringLiteral("  ")}});
}

// An optional without a value is the sign that no check failed; an empty message would not equal
// it.
void AccountRulesTest::fieldsThatPassEveryCheck() {
    QFETCH(AccountFields, fields);
    QCOMPARE(firstFailedSaveCheck(fields), std::optional<QString>());
}

// One text drives two functions that share a notion of white space: tabs and Unicode space
// separators count, line breaks and zero-width characters do not. The second column is about white
// space inside the text, so spaces at its start or end leave it false.
void AccountRulesTest::whiteSpace_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("containsWhiteSpaces");
    QTest::addColumn<QString>("withoutTrailing");

    QTest::newRow("empty") << QString() << false << QString();
    QTest::newRow("one word") << QStringLiteral("griller") << false << QStringLiteral("griller");
    QTest::newRow("space inside") << QStringLiteral("a b") << true << QStringLiteral("a b");
    // Neither pair of spaces lies between other characters, so nothing counts as inside. Removal
    // works at the end alone: "  ab  " becomes "  ab".
    QTest::newRow("spaces at both ends") << QStringLiteral("  ab  ") << false << QStringLiteral("  ab");
    // With no other character around them the spaces are all trailing, so the text shrinks to
    // nothing and none is left inside.
    QTest::newRow("spaces only") << QStringLiteral("   ") << false << QString();
    QTest::newRow("tab inside, tab at the end") << QStringLiteral("a\tb\t") << true << QStringLiteral("a\tb");
    QTest::newRow("no-break space at the end") << QStringLiteral("ab\u00A0") << false << QStringLiteral("ab");
    QTest::newRow("em space inside") << QStringLiteral("a\u2003b") << true << QStringLiteral("a\u2003b");
    QTest::newRow("narrow no-break and ideographic spaces at the end")
        << QStringLiteral("ab\u202F\u3000") << false << QStringLiteral("ab");
    // The final line feed is an ordinary character here, so it is kept and also ends the search
    // for trailing white space.
    QTest::newRow("line feed inside and at the end")
        << QStringLiteral("a\nb\n") << false << QStringLiteral("a\nb\n");
    QTest::newRow("carriage return and line separator are kept")
        << QStringLiteral("ab\r\u2028") << false << QStringLiteral("ab\r\u2028");
    // The line feed is the last character that counts as text, which puts the space between "b"
    // and "\n": it is reported as inside and cannot be trimmed.
    QTest::newRow("space before a line feed is inside the text")
        << QStringLiteral("ab \n") << true << QStringLiteral("ab \n");
    QTest::newRow("zero-width space is no space separator")
        << QStringLiteral("a\u200Bb\u200B") << false << QStringLiteral("a\u200Bb\u200B");
}

// QString equality treats null and empty as equal, so the rows expecting QString() accept either
// form of empty result.
void AccountRulesTest::whiteSpace() {
    QFETCH(QString, text);
    QFETCH(bool, containsWhiteSpaces);
    QFETCH(QString, withoutTrailing);
    QCOMPARE(textFieldContainsWhiteSpaces(text), containsWhiteSpaces);
    QCOMPARE(withoutTrailingWhiteSpace(text), withoutTrailing);
}

// Exactly "0" means a new account. Anything else, including null and "0 ", falls to the change
// endpoint, so the flag is compared without trimming.
void AccountRulesTest::modeOfTheFlag_data() {
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QString>("endpoint");
    QTest::newRow("0: a new account") << QStringLiteral("0") << QStringLiteral("insertAccount/");
    QTest::newRow("1: a change") << QStringLiteral("1") << QStringLiteral("getAccounts/");
    QTest::newRow("null: a change") << QString() << QStringLiteral("getAccounts/");
    QTest::newRow("0 with a space: a change") << QStringLiteral("0 ") << QStringLiteral("getAccounts/");
}

void AccountRulesTest::modeOfTheFlag() {
    QFETCH(QString, flag);
    QFETCH(QString, endpoint);
    // Both functions must read the flag alike, so the expected truth value is derived from the
    // endpoint column instead of having its own.
    QCOMPARE(saveEndpoint(flag), endpoint);
    QCOMPARE(savesNewAccount(flag), endpoint == QStringLiteral("insertAccount/"));
}

// The login state's flag as the screens read it, and what writing each path stores.
void AccountRulesTest::loginPathOfTheFlag_data() {
    using Path = GlobalVariables::LoginPath;
    // The third column is what the flag becomes after its path is written back. For "1" and "0"
    // that is the same text, but an empty flag or "1 " reads as Unknown and comes back as null, so
    // the round trip does not preserve unrecognised flags.
    QTest::addColumn<QString>("flag");
    QTest::addColumn<Path>("path");
    QTest::addColumn<QString>("written");
    QTest::newRow("1: logged in") << QStringLiteral("1") << Path::LoggedIn << QStringLiteral("1");
    QTest::newRow("0: new account") << QStringLiteral("0") << Path::NewAccount << QStringLiteral("0");
    QTest::newRow("null: unknown") << QString() << Path::Unknown << QString();
    QTest::newRow("empty: unknown") << QStringLiteral("") << Path::Unknown << QString();
    QTest::newRow("1 with a space: unknown") << QStringLiteral("1 ") << Path::Unknown << QString();
}

void AccountRulesTest::loginPathOfTheFlag() {
    using Path = GlobalVariables::LoginPath;
    QFETCH(QString, flag);
    QFETCH(Path, path);
    QFETCH(QString, written);
    QCOMPARE(GlobalVariables::loginPathOfFlag(flag), path);
    // The flag outlives a single row, so its value is kept here and put back after the comparisons
    // have passed.
    const QString before = GlobalVariables::getUserIsLoggedIn();
    // First the raw flag is stored and read as a path, then the path is stored and read as a raw
    // flag. For "1 " the first step gives Unknown, and writing Unknown replaces "1 " with null.
    GlobalVariables::setUserIsLoggedIn(flag);
    QCOMPARE(GlobalVariables::loginPath(), path);
    GlobalVariables::setLoginPath(path);
    QCOMPARE(GlobalVariables::getUserIsLoggedIn(), written);
    // The comparison above cannot tell null from empty, because QString holds them equal; this one
    // requires Unknown to be stored as null.
    QCOMPARE(GlobalVariables::getUserIsLoggedIn().isNull(), written.isNull());
    GlobalVariables::setUserIsLoggedIn(before);
}

// Thirteen fields become twelve segments in a fixed order: the account segment, an empty one,
// password, email, name, both address lines, city, state, country, postal code and guest password.
// The confirmations are not sent. The first segment comes from the separate argument and not from
// the account ID field, as the rows passing "7" show.
void AccountRulesTest::saveSegments_data() {
    using F = AccountField;
    QTest::addColumn<AccountFields>("fields");
    QTest::addColumn<QString>("accountSegment");
    QTest::addColumn<QStringList>("segments");

    QTest::newRow("every field filled")
        << validAccountFields() << QStringLiteral("griller")
        << QStringList{QStringLiteral("griller"),      QString(),
                       QStringLiteral("secret1"),      QStringLiteral("g@example.com"),
                       QStringLiteral("Gina Griller"), QStringLiteral("1 Main St"),
                       QStringLiteral("Apt 2"),        QStringLiteral("Springfield"),
                       QStringLiteral("OR"),           QStringLiteral("USA"),
                       QStringLiteral("97477"),        QStringLiteral("guest12")};
    // The placeholder is chosen before trimming: an empty name becomes "nil", while an address
    // line of " " is not empty, so it is trimmed and sent as an empty segment. Trimming first
    // would turn both into "nil".
    QTest::newRow("empty optional fields are nil, white space only is empty")
        << validAccountFieldsWith({{F::name, QString()}, {F::address2, QStringLiteral(" ")}})
        << QStringLiteral("7")
        << QStringList{QStringLiteral("7"),
                       QString(),
                       QStringLiteral("secret1"),
                       QStringLiteral("g@example.com"),
                       QStringLiteral("nil"),
                       QStringLiteral("1 Main St"),
                       QString(),
                       QStringLiteral("Springfield"),
                       QStringLiteral("OR"),
                       QStringLiteral("USA"),
                       QStringLiteral("97477"),
                       QStringLiteral("guest12")};
    // Trimming touches the end only, so " pass word \t" becomes " pass word" and "\tApt 2\t"
    // becomes "\tApt 2". The postal code " 97477  " and the account segment " griller " pass
    // through unchanged.
    QTest::newRow("trailing white space removed, leading kept, postal code and account as typed")
        << AccountFields{QStringLiteral(" griller "),
                         QStringLiteral(" pass word \t"),
                         QStringLiteral(" pass word \t"),
                         QStringLiteral("guest pw\u00A0"),
                         QStringLiteral("guest pw\u00A0"),
                         QStringLiteral(" g@example.com "),
                         QStringLiteral(" Gina "),
                         QStringLiteral("1 Main St  "),
                         QStringLiteral("\tApt 2\t"),
                         QStringLiteral("Springfield\u3000"),
                         QStringLiteral("OR "),
                         QStringLiteral("USA "),
                         QStringLiteral(" 97477  ")}
        << QStringLiteral(" griller ")
        << QStringList{QStringLiteral(" griller "),  QString(),
                       QStringLiteral(" pass word"), QStringLiteral(" g@example.com"),
                       QStringLiteral(" Gina"),      QStringLiteral("1 Main St"),
                       QStringLiteral("\tApt 2"),    QStringLiteral("Springfield"),
                       QStringLiteral("OR"),         QStringLiteral("USA"),
                       QStringLiteral(" 97477  "),   QStringLiteral("guest pw")};
    // Here the untouched and the blank case alternate: empty name, address, city, country and
    // postal code give "nil", while blank passwords, email, second address line and state give
    // empty segments. The function is called directly, so it must cope with fields that no save
    // check has seen.
    QTest::newRow("every optional-or-placeholder field empty or blank") << AccountFields{QStringLiteral("a"),
                                                                                         QStringLiteral(" "),
                                                                                         QStringLiteral(" "),
                                                                                         QStringLiteral(" "),
                                                                                         QStringLiteral(" "),
                                                                                         QStringLiteral(" "),
                                                                                         QString(),
                                                                                         QString(),
                                                                                         QStringLiteral("  "),
                                                                                         QString(),
                                                                                         QStringLiteral("\t"),
                                                                                         QString(),
                                                                                         QString()}
                                                                        << QStringLiteral("a")
                                                                        << QStringList{QStringLiteral("a"),
                                                                                       QString(),
                                                                                       QString(),
                                                                                       QString(),
                                                                                       QStringLiteral("nil"),
                                                                                       QStringLiteral("nil"),
                                                                                       QString(),
                                                                                       QStringLiteral("nil"),
                                                                                       QString(),
                                                                                       QStringLiteral("nil"),
                                                                                       QStringLiteral("nil"),
                                                                                       QString()};
    // The postal code is not trimmed, and three spaces are not empty, so neither the placeholder
    // nor an empty segment applies.
    QTest::newRow("postal code of spaces only is sent with them")
        << validAccountFieldsWith({{F::zipCode, QStringLiteral("   ")}}) << QStringLiteral("7")
        << QStringList{QStringLiteral("7"),
                       QString(),
                       QStringLiteral("secret1"),
                       QStringLiteral("g@example.com"),
                       QStringLiteral("Gina Griller"),
                       QStringLiteral("1 Main St"),
                       QStringLiteral("Apt 2"),
                       QStringLiteral("Springfield"),
                       QStringLiteral("OR"),
                       QStringLiteral("USA"),
                       QStringLiteral("   "),
                       QStringLiteral("guest12")};
}

// The leading :: is needed because this slot has the same name as the free function and would hide
// it inside the class.
void AccountRulesTest::saveSegments() {
    QFETCH(AccountFields, fields);
    QFETCH(QString, accountSegment);
    QFETCH(QStringList, segments);
    QCOMPARE(::saveSegments(fields, accountSegment), segments);
}

// Cursor positions count UTF-16 units, as QString indexes do. The new position is the old one less
// the number of characters removed before it.
void AccountRulesTest::typingFilter_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("filtered");
    QTest::addColumn<int>("filteredCursor");

    QTest::newRow("nothing to remove") << QStringLiteral("abc") << 2 << QStringLiteral("abc") << 2;
    QTest::newRow("percent stays") << QStringLiteral("100%") << 4 << QStringLiteral("100%") << 4;
    QTest::newRow("slash typed at the end") << QStringLiteral("ab/") << 3 << QStringLiteral("ab") << 2;
    // The question mark sits before the cursor, so position 2 becomes 1, still between "a" and
    // "b".
    QTest::newRow("question mark typed in the middle")
        << QStringLiteral("a?bc") << 2 << QStringLiteral("abc") << 1;
    // Three characters are removed before position 8, which gives 5: the cursor stays between "d"
    // and "y".
    QTest::newRow("pasted piece with all three, cursor after it")
        << QStringLiteral("xa/b?c#dy") << 8 << QStringLiteral("xabcdy") << 5;
    // Both removed characters lie behind position 1, so the text shrinks from five to three
    // characters and the cursor stays.
    QTest::newRow("removed characters after the cursor do not move it")
        << QStringLiteral("ab#c/") << 1 << QStringLiteral("abc") << 1;
    QTest::newRow("only removed characters") << QStringLiteral("/?#") << 3 << QString() << 0;
    // The filter matches the ASCII characters alone. Of the four characters the final slash goes,
    // and the cursor moves from 4 to 3.
    QTest::newRow("fullwidth look-alikes stay")
        << QStringLiteral("\uFF0F\uFF1F\uFF03/") << 4 << QStringLiteral("\uFF0F\uFF1F\uFF03") << 3;
    // The emoji takes two units, so the cursor after the slash is at 3 and moves to 2. Counting
    // whole characters would place it inside the pair.
    QTest::newRow("emoji before the slash keeps both its units")
        << QStringLiteral("\U0001F525/x") << 3 << QStringLiteral("\U0001F525x") << 2;
}

void AccountRulesTest::typingFilter() {
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(QString, filtered);
    QFETCH(int, filteredCursor);
    const FilteredText result = withoutSlashQuestionMarkHash(text, cursor);
    QCOMPARE(result.text, filtered);
    QCOMPARE(result.cursorPosition, filteredCursor);
}

// A reply whose first record can be read gives a line for each of the thirteen fields, present or
// missing. If no such record is found the list is empty, not filled with missing entries.
void AccountRulesTest::loadReply_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("filling");
    QTest::addColumn<bool>("complete");

    QTest::newRow("a whole record, values exactly as received")
        << QByteArray(R"({"data":[)" + fullRecord + "]}") << fullRecordFilling << true;
    QTest::newRow("two records: the first")
        << QByteArray(R"({"data":[)" + fullRecord + R"(,{"AccountLogin":"bob"}]})") << fullRecordFilling
        << true;
    // A number, a null and an absent key all end as missing; 5 is not converted to text. The
    // faulty keys do not stop the others, so City is still filled, and the single absent
    // GuestPassword leaves two fields missing.
    QTest::newRow("keys missing or not text: the rest")
        << QByteArray(
               R"({"data":[{"AccountLogin":"ann","Password":"pw1234","Email":5,"Name":null,"City":"X"}]})")
        << QStringList{QStringLiteral("accountID=ann"),
                       QStringLiteral("password=pw1234"),
                       QStringLiteral("confirmPassword=pw1234"),
                       QStringLiteral("email missing"),
                       QStringLiteral("name missing"),
                       QStringLiteral("address missing"),
                       QStringLiteral("address2 missing"),
                       QStringLiteral("cityName=X"),
                       QStringLiteral("stateName missing"),
                       QStringLiteral("countryName missing"),
                       QStringLiteral("zipCode missing"),
                       QStringLiteral("guestPassword missing"),
                       QStringLiteral("confirmGuestPassword missing")}
        << false;
    QTest::newRow("null") << QByteArray("null") << QStringList() << false;
    QTest::newRow("no body") << QByteArray() << QStringList() << false;
    QTest::newRow("an array") << QByteArray("[" + fullRecord + "]") << QStringList() << false;
    // The key is matched with its case, so "Data" is not taken for "data".
    QTest::newRow("no data") << QByteArray(R"({"Data":[]})") << QStringList() << false;
    QTest::newRow("data not a list") << QByteArray(R"({"data":)" + fullRecord + "}") << QStringList()
                                     << false;
    QTest::newRow("empty list") << QByteArray(R"({"data":[]})") << QStringList() << false;
    // The second record is complete, yet it is not used: the reader looks at the first entry and
    // does not search for a usable one.
    QTest::newRow("first record not an object")
        << QByteArray(R"({"data":["x",)" + fullRecord + "]}") << QStringList() << false;
}

void AccountRulesTest::loadReply() {
    QFETCH(QByteArray, body);
    QFETCH(QStringList, filling);
    QFETCH(bool, complete);
    const QList<LoadedField> loaded = loadedAccountFields(parsed(body));
    QCOMPARE(described(loaded), filling);
    // An empty list must count as incomplete, although it holds no missing field; a plain search
    // for missing entries would call it complete.
    QCOMPARE(fillsEveryField(loaded), complete);
}

// Each row expects either an Id with an empty fault, or no Id with the text of one fault. The
// fault texts are compared literally, so rewording one means changing its row too.
void AccountRulesTest::saveReply_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<std::optional<QString>>("id");
    QTest::addColumn<QString>("fault");

    QTest::newRow("a new Id") << QByteArray(R"({"data":[{"Id":"12"}]})")
                              << std::optional<QString>(QStringLiteral("12")) << QString();
    // "-1" is handed on as an ordinary Id without a fault, as is "0" below, so telling such values
    // from a real Id is not the reader's task.
    QTest::newRow("-1") << QByteArray(R"({"data":[{"Id":"-1"}]})")
                        << std::optional<QString>(QStringLiteral("-1")) << QString();
    QTest::newRow("0, second record ignored") << QByteArray(R"({"data":[{"Id":"0"},{"Id":"5"}]})")
                                              << std::optional<QString>(QStringLiteral("0")) << QString();
    // An Id that is present but empty is a value, not a fault. The optional holds an empty string
    // here, which differs from the optional without a value in the rows below.
    QTest::newRow("empty Id text") << QByteArray(R"({"data":[{"Id":""}]})")
                                   << std::optional<QString>(QString()) << QString();
    QTest::newRow("null") << QByteArray("null") << std::optional<QString>()
                          << QStringLiteral("no readable reply from the account service");
    QTest::newRow("an array") << QByteArray(R"([{"Id":"5"}])") << std::optional<QString>()
                              << QStringLiteral("the reply is not a JSON object");
    // An Id at the top level is not accepted; it has to be inside the first record of "data".
    QTest::newRow("no data") << QByteArray(R"({"Id":"5"})") << std::optional<QString>()
                             << QStringLiteral("the reply has no \"data\" list");
    QTest::newRow("empty list") << QByteArray(R"({"data":[]})") << std::optional<QString>()
                                << QStringLiteral("the reply's \"data\" list is empty");
    QTest::newRow("first record a list") << QByteArray(R"({"data":[["5"]]})") << std::optional<QString>()
                                         << QStringLiteral("the first record of the reply is not an object");
    // Keys are case-sensitive, so "id" counts as no Id at all, which is a different fault from an
    // Id of the wrong type.
    QTest::newRow("no Id") << QByteArray(R"({"data":[{"id":"5"}]})") << std::optional<QString>()
                           << QStringLiteral("the first record of the reply has no \"Id\"");
    // The number 5 is refused and not turned into "5"; a null Id gets the same fault, as the key
    // exists in both cases.
    QTest::newRow("Id a number") << QByteArray(R"({"data":[{"Id":5}]})") << std::optional<QString>()
                                 << QStringLiteral("the \"Id\" of the reply is not text");
    QTest::newRow("Id null") << QByteArray(R"({"data":[{"Id":null}]})") << std::optional<QString>()
                             << QStringLiteral("the \"Id\" of the reply is not text");
}

// Both members are compared in every row, so a reply with a fault must leave the Id unset and a
// good one must leave the fault empty.
void AccountRulesTest::saveReply() {
    QFETCH(QByteArray, body);
    QFETCH(std::optional<QString>, id);
    QFETCH(QString, fault);
    const SaveReply reply = readSaveReply(parsed(body));
    QCOMPARE(reply.id, id);
    QCOMPARE(reply.fault, fault);
}

// This main creates a QCoreApplication and no GUI application, so the tests run without a display,
// and code added here must not need widgets or fonts. The moc output is included below it because
// the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(AccountRulesTest)
#include "tst_account_rules.moc"
