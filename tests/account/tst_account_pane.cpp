// The Account Information pane on real widgets against the stand-in account service: start-up in both
// modes, the load, the typing filter, the save checks, the save request on the wire and its replies.

#include "AccountPaneFixture.h"
#include "AppTestSupport.h"
#include "CapturedSystemLog.h"
#include "GlobalVariables.h"
#include "NamedControls.h"
#include "SaveCheckRows.h"
#include "ScriptedDialogs.h"
#include "SetupMenuViewController.h"
#include "StandinAccountService.h"
#include "WebServiceClient.h"

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMimeData>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace AppTestSupport;
using Alert = ScriptedDialogs::Alert;
using Misbehaviour = StandinAccountService::Misbehaviour;
using F = AccountField;

namespace {
using FieldChanges = QList<std::pair<AccountField, QString>>;
} // namespace

// QTest can carry a column of this type only if it is a known metatype. The macro must stand at
// global scope, so the unnamed namespace is closed before it and opened again after it. It takes
// the alias because the comma inside the pair type would split the macro argument in two.
Q_DECLARE_METATYPE(FieldChanges)

namespace {
// Alerts are compared whole, title and text, so a change of wording in the pane must be made here
// too.
const Alert success{QStringLiteral("Success!"),
                    QStringLiteral("Account Information Saved Successfully. Proceed to Register Grillora")};
const Alert failedToSave{QStringLiteral("ERROR"), QStringLiteral("Failed to Save. Please Try Again")};
const Alert accountIDTaken{QStringLiteral("ERROR"),
                           QStringLiteral("This Account ID already exists. Please enter another Account ID")};
// Raised for a reply that cannot be used at all and also for one that fills just some of the
// fields; loadReplies covers both.
const Alert couldNotLoad{QStringLiteral("ERROR"),
                         QStringLiteral("Could not load your account information. Please try again")};

// Each call returns a fresh copy, so a test can change single values before adding the record. The
// second address line is null, which gives changePath its "nil" segment.
StandinAccountService::Account editorAccount() {
    StandinAccountService::Account account;
    account.accountLogin = QStringLiteral("editor");
    account.password = QStringLiteral("editpw1");
    account.guestPassword = QStringLiteral("guestpw2");
    account.email = QStringLiteral("e@example.com");
    account.name = QStringLiteral("Ed Itor");
    account.address1 = QStringLiteral("5 Elm St");
    account.address2 = QString();
    account.city = QStringLiteral("Portland");
    account.state = QStringLiteral("OR");
    account.country = QStringLiteral("USA");
    account.zipCode = QStringLiteral("97201");
    return account;
}

// What a pane shows of a record: both passwords in both of their fields.
AccountFields shownOf(const StandinAccountService::Account &account) {
    // The values are matched to the members of AccountFields by position alone. They are all
    // strings, so a swapped pair would still compile and show up only as failing comparisons.
    return {account.accountLogin,  account.password, account.password, account.guestPassword,
            account.guestPassword, account.email,    account.name,     account.address1,
            account.address2,      account.city,     account.state,    account.country,
            account.zipCode};
}

// fieldText gives a reference to the member for that field, so the assignment writes into the
// caller's fields. Fields not listed keep their values, and if a field is listed twice the later
// text wins.
void applyChanges(AccountFields &fields, const FieldChanges &changes) {
    for (const auto &[field, text] : changes)
        fieldText(fields, field) = text;
}

// Both values are global to the process, and the order against making the pane matters. Set
// before, flag "1" makes the pane start in edit mode and load the account; set after, it only
// changes what the next save does.
void setLoginState(const QString &flag, const QString &accountID) {
    GlobalVariables::setUserIsLoggedIn(flag);
    GlobalVariables::setGlobalAccountID(accountID);
}

// Goes through a real mouse click at the centre of the tab, as a user would. The window has to be
// shown first so that the tab bar has its layout. Index 0 is the account tab; leaving it and
// coming back replaces its pane.
void selectTab(SetupMenuViewController &setupMenu, int index) {
    QTabBar *tabBar = setupMenu.tabView()->tabBar();
    QTest::mouseClick(tabBar, Qt::LeftButton, {}, tabBar->tabRect(index).center());
}

} // namespace

// QtTest runs initTestCase once and init before each row. A slot ending in _data fills the table
// for the slot of the same name, which then runs once per row and reads its columns with QFETCH by
// the exact column name and type.
class AccountPaneTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void accessibleNames_data();
    void accessibleNames();
    void errorAlertNeedsAText();
    void newAccountModeStartsEmpty_data();
    void newAccountModeStartsEmpty();
    void editModeLoadsTheAccount();
    void loadReplies_data();
    void loadReplies();
    void typingFilter_data();
    void typingFilter();

    void unreachableNetworkShowsOnlyItsAlert_data();
    void unreachableNetworkShowsOnlyItsAlert();
    void saveChecks_data();
    void saveChecks();
    void newAccountPath_data();
    void newAccountPath();
    void changePath_data();
    void changePath();
    void changeWithoutCurrentAccountID_data();
    void changeWithoutCurrentAccountID();
    void saveReplies_data();
    void saveReplies();
    void helpButtons_data();
    void helpButtons();
    void everySaveSendsItsOwnRequest();

    void savedAccountLoadsInTheNextPane();
    void replyAfterTheTabWasReplacedFillsTheOldPane();
    void saveReplyAfterTheTabWasReplacedReachesTheOldPane();

private:
    // One service serves the whole run, so accounts saved by one test are still there for the
    // next. Tests that create an account through the pane therefore use account IDs of their own,
    // such as "newbie", "slashy" and "roundtrip"; a repeated one would be answered as taken.
    StandinAccountService service;
};

// If a check fails here, QtTest runs none of the tests, which is right since without the
// connection each of them would fail. The account "taken" stays in the service for the row of
// saveReplies that tries to create it again.
void AccountPaneTest::initTestCase() {
    QVERIFY(connectClientTo(service));
    StandinAccountService::Account taken = editorAccount();
    taken.accountLogin = QStringLiteral("taken");
    service.addAccount(taken);
}

// Undoes what the row before may have left: a probe that reports no network, a misbehaving
// service, old paths and a logged-in state. Stored accounts, the fixed body and the answer delay
// are not reset here, so a test that depends on them sets them itself.
void AccountPaneTest::init() {
    WebServiceClient::setReachabilityProbe([] { return true; });
    service.misbehave(Misbehaviour::None);
    service.clearReceivedPaths();
    // The default is new-account mode without a current account. Tests of edit mode change it
    // themselves.
    setLoginState(QStringLiteral("0"), QString());
}

// The control each accessible name finds, as a screen reader or an automated check would look for it.
void AccountPaneTest::accessibleNames_data() {
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<QString>("objectName");
    // The second value is the Qt object name, which the fixture and the other tests use to find
    // the same controls.
    const QList<std::pair<QString, QString>> names = {
        {QStringLiteral("Account ID"), QStringLiteral("accountID")},
        {QStringLiteral("Password"), QStringLiteral("password")},
        {QStringLiteral("Confirm password"), QStringLiteral("confirmPassword")},
        {QStringLiteral("Guest password"), QStringLiteral("guestPassword")},
        {QStringLiteral("Confirm guest password"), QStringLiteral("confirmGuestPassword")},
        {QStringLiteral("E-mail"), QStringLiteral("email")},
        {QStringLiteral("Name"), QStringLiteral("name")},
        {QStringLiteral("Address"), QStringLiteral("address")},
        {QStringLiteral("Address line 2"), QStringLiteral("address2")},
        {QStringLiteral("City"), QStringLiteral("cityName")},
        {QStringLiteral("State"), QStringLiteral("stateName")},
        {QStringLiteral("Country"), QStringLiteral("countryName")},
        {QStringLiteral("Postal code"), QStringLiteral("zipCode")},
        {QStringLiteral("Account ID help"), QStringLiteral("helpButton1")},
        {QStringLiteral("Password help"), QStringLiteral("helpButton2")},
        {QStringLiteral("Guest password help"), QStringLiteral("helpButton3")},
        {QStringLiteral("Save"), QStringLiteral("saveButton")},
    };
    for (const auto &[accessibleName, objectName] : names)
        QTest::newRow(qPrintable(accessibleName)) << accessibleName << objectName;
}

void AccountPaneTest::accessibleNames() {
    QFETCH(QString, accessibleName);
    QFETCH(QString, objectName);
    // Here and in the other tests the dialogs are declared before the pane. They are in place when
    // the pane is built and are destroyed after it, so no alert of the pane falls outside their
    // lifetime.
    ScriptedDialogs dialogs;
    AccountPaneFixture pane;
    QStringList named;
    const QList<QWidget *> widgets = NamedControls::allNamed(pane.view, accessibleName);
    for (const QWidget *widget : widgets)
        named.append(widget->objectName());
    // Comparing the whole list also catches a name used twice: if two controls answered to
    // "Password", the list would hold two object names and the test would fail, just as it would
    // for an empty list.
    QCOMPARE(named, QStringList{objectName});
}

// A null and an empty text must both raise nothing, so the list of alerts is still empty after two
// calls. The third text holds a placeholder and a tag to show that it passes through with neither
// filled in nor removed.
void AccountPaneTest::errorAlertNeedsAText() {
    ScriptedDialogs dialogs;
    AccountPaneFixture pane;
    pane.pane->displayAlertWithString(QString());
    pane.pane->displayAlertWithString(QStringLiteral(""));
    QVERIFY(dialogs.alerts.isEmpty());
    pane.pane->displayAlertWithString(QStringLiteral("Shown as it is: %1 <b>"));
    QCOMPARE(dialogs.alerts,
             QList<Alert>({{QStringLiteral("ERROR"), QStringLiteral("Shown as it is: %1 <b>")}}));
}

// Edit mode needs the flag to be exactly "1". A null flag and "1 " with a trailing space both
// count as a new account.
void AccountPaneTest::newAccountModeStartsEmpty_data() {
    QTest::addColumn<QString>("flag");
    QTest::newRow("flag 0") << QStringLiteral("0");
    QTest::newRow("no flag") << QString();
    QTest::newRow("flag 1 with a space") << QStringLiteral("1 ");
}

void AccountPaneTest::newAccountModeStartsEmpty() {
    QFETCH(QString, flag);
    // An account ID is set on purpose: it is the flag that decides the mode, so the pane must stay
    // empty and send no load even though an ID is at hand.
    setLoginState(flag, QStringLiteral("5"));
    ScriptedDialogs dialogs;
    AccountPaneFixture pane;

    // The marker is the last path in the list, so a load sent by the pane would stand before it.
    // Finding the marker alone proves that nothing was sent, without waiting for a fixed time.
    QCOMPARE(pathsReceivedUpToMarker(service), QStringList{markerPath});
    QVERIFY(pane.helpLabel()->isVisible());
    QCOMPARE(pane.shown(), emptyAccountFields());
    QVERIFY(pane.field(F::accountID)->isEnabled());
    for (const AccountField field : accountFieldsInFormOrder) {
        // Four fields hide their text, both passwords and both confirmations; the other nine show
        // it.
        const bool masked = field == F::password || field == F::confirmPassword ||
                            field == F::guestPassword || field == F::confirmGuestPassword;
        QCOMPARE(pane.field(field)->echoMode(), masked ? QLineEdit::Password : QLineEdit::Normal);
    }
    QVERIFY(dialogs.alerts.isEmpty());
}

// Values are shown exactly as stored, spaces at their ends and the characters the filter removes included.
void AccountPaneTest::editModeLoadsTheAccount() {
    StandinAccountService::Account stored = editorAccount();
    stored.accountLogin = QStringLiteral(" loader ");
    stored.password = QStringLiteral("pw/with?#");
    stored.name = QStringLiteral("  Lo Ader  ");
    stored.address2 = QStringLiteral("c/o #3");
    stored.zipCode = QStringLiteral("97201  ");
    const QString id = service.addAccount(stored);
    setLoginState(QStringLiteral("1"), id);
    ScriptedDialogs dialogs;
    AccountPaneFixture pane;
    // Checked before the wait for the reply: the disabled account ID and the hidden help label
    // come from the mode, not from the loaded data. The same two checks after the load show that
    // filling the fields does not undo them.
    QVERIFY(!pane.field(F::accountID)->isEnabled());
    QVERIFY(!pane.helpLabel()->isVisible());

    // The load is asynchronous, so the comparison is repeated while events are processed. It ends
    // as soon as the fields match; the 20 seconds are only the limit for failing.
    QTRY_COMPARE_WITH_TIMEOUT(pane.shown(), shownOf(stored), 20000);
    QVERIFY(!pane.field(F::accountID)->isEnabled());
    QVERIFY(!pane.helpLabel()->isVisible());
    QVERIFY(dialogs.alerts.isEmpty());
    // One request in all, with the account's ID as the last segment. A second load would add a
    // path before the marker.
    QCOMPARE(pathsReceivedUpToMarker(service),
             QStringList({servicePath + QStringLiteral("getAccounts/") + id, markerPath}));
}

void AccountPaneTest::loadReplies_data() {
    QTest::addColumn<int>("misbehaviour");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<AccountFields>("shown");
    QTest::addColumn<QList<Alert>>("alerts");

    const int fixed = int(Misbehaviour::FixedBody);
    // One record as a bare object. The rows below wrap it in a "data" list, follow it with a
    // second record or put it in a plain array, so the record itself stays the same and only the
    // shape around it varies.
    const QByteArray first =
        R"({"AccountLogin":"first","Password":"pw1","GuestPassword":"gp1","Email":"1@example.com","Name":"One",)"
        R"("Address1":"1 St","Address2":"","City":"C1","State":"S1","Country":"K1","ZipCode":"11111"})";
    const AccountFields firstShown{
        QStringLiteral("first"), QStringLiteral("pw1"),  QStringLiteral("pw1"),
        QStringLiteral("gp1"),   QStringLiteral("gp1"),  QStringLiteral("1@example.com"),
        QStringLiteral("One"),   QStringLiteral("1 St"), QString(),
        QStringLiteral("C1"),    QStringLiteral("S1"),   QStringLiteral("K1"),
        QStringLiteral("11111")};
    // The second record has just one key, yet no alert is expected, because records after the
    // first are not looked at.
    QTest::newRow("two records: the first")
        << fixed << QByteArray(R"({"data":[)" + first + R"(,{"AccountLogin":"second"}]})") << firstShown
        << QList<Alert>();
    // A number, a null and a missing key are treated alike: the field stays empty and the rest is
    // filled. However many fields are affected, there is one alert. The password goes into both of
    // its fields here too.
    AccountFields partly;
    partly.accountID = QStringLiteral("part");
    partly.password = partly.confirmPassword = QStringLiteral("pw1234");
    partly.cityName = QStringLiteral("Town");
    QTest::newRow("keys missing or not text: the rest filled")
        << fixed
        << QByteArray(R"({"data":[{"AccountLogin":"part","Password":"pw1234","Email":7,"GuestPassword":null,)"
                      R"("City":"Town"}]})")
        << partly << QList<Alert>{couldNotLoad};
    // The raw string keeps the backslash, so the JSON parser sees an escape for half of a
    // surrogate pair. That spoils only the city; the other fields are filled as in firstShown, and
    // the alert follows.
    AccountFields withoutCity = firstShown;
    withoutCity.cityName.clear();
    QByteArray cityNotText = first;
    cityNotText.replace(R"("City":"C1")", R"("City":"C\ud800")");
    QTest::newRow("a lone surrogate in a field: that field not text")
        << fixed << QByteArray(R"({"data":[)" + cityNotText + "]}") << withoutCity
        << QList<Alert>{couldNotLoad};
    // Uses the service's real answer. loadReplies asks for account 999, which it does not hold, so
    // the list comes back empty.
    QTest::newRow("no account with that Id: an empty list")
        << int(Misbehaviour::None) << QByteArray() << emptyAccountFields() << QList<Alert>{couldNotLoad};
    QTest::newRow("null") << fixed << QByteArray("null") << emptyAccountFields()
                          << QList<Alert>{couldNotLoad};
    QTest::newRow("not JSON") << fixed << QByteArray("Service Unavailable") << emptyAccountFields()
                              << QList<Alert>{couldNotLoad};
    // The record inside is complete, but without the object that holds "data" nothing of it is
    // used.
    QTest::newRow("an array") << fixed << QByteArray("[" + first + "]") << emptyAccountFields()
                              << QList<Alert>{couldNotLoad};
}

void AccountPaneTest::loadReplies() {
    QFETCH(int, misbehaviour);
    QFETCH(QByteArray, body);
    QFETCH(AccountFields, shown);
    QFETCH(QList<Alert>, alerts);
    // The service is prepared before the fixture, because in edit mode the pane sends its load as
    // it is made and shown. Set later, the reply could already be on its way.
    service.setFixedBody(body);
    service.misbehave(Misbehaviour(misbehaviour));
    setLoginState(QStringLiteral("1"), QStringLiteral("999"));
    ScriptedDialogs dialogs;
    AccountPaneFixture pane;
    // Two signals can end the wait because neither covers all rows. The text signal fires only on
    // a change, so a row that leaves the guest password empty never sends it but does raise an
    // alert; the row with two records raises no alert but fills the field.
    bool answered = false;
    // The last field filled; an alert comes after the filling.
    connect(pane.field(F::confirmGuestPassword), &QLineEdit::textChanged, [&answered] { answered = true; });
    dialogs.whileAlertIsShown([&answered](const Alert &) { answered = true; });

    // An alert, if any, comes in the same handler, before the loop looks at answered again.
    QTRY_VERIFY_WITH_TIMEOUT(answered, 20000);

    QCOMPARE(pane.shown(), shown);
    QCOMPARE(dialogs.alerts, alerts);
    QVERIFY(!pane.field(F::accountID)->isEnabled());
    QCOMPARE(service.receivedPaths(), QStringList{servicePath + QStringLiteral("getAccounts/999")});
}

// The filter drops / ? and # and keeps everything else, the percent sign included. The cursor must
// end after what was really inserted: "a/b?c#d%" has eight characters, five remain, so it stands
// at 5.
void AccountPaneTest::typingFilter_data() {
    QTest::addColumn<AccountField>("field");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursorBefore");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("cursorAfter");

    const QString typed = QStringLiteral("typed");
    const QString pasted = QStringLiteral("pasted");
    const QString dropped = QStringLiteral("dropped");
    QTest::newRow("typed into a plain field")
        << F::name << typed << QString() << 0 << QStringLiteral("a/b?c#d%") << QStringLiteral("abcd%") << 5;
    QTest::newRow("typed into a masked field") << F::password << typed << QString() << 0
                                               << QStringLiteral("a/b?c#d%") << QStringLiteral("abcd%") << 5;
    QTest::newRow("typed into the account ID") << F::accountID << typed << QString() << 0
                                               << QStringLiteral("me/you") << QStringLiteral("meyou") << 5;
    // Typing "/x#" at position 2 of "1 Main" leaves only the x, so the cursor moves by one, to 3,
    // and does not jump to the end of the text.
    QTest::newRow("typed in the middle") << F::address << typed << QStringLiteral("1 Main") << 2
                                         << QStringLiteral("/x#") << QStringLiteral("1 xMain") << 3;
    QTest::newRow("a percent typed in the middle stays, and the cursor after it")
        << F::cityName << typed << QStringLiteral("ab") << 1 << QStringLiteral("%") << QStringLiteral("a%b")
        << 2;
    // The paste "a/b#c?" shrinks to "abc", so from position 6 the cursor goes to 9, not to the 12
    // that the unfiltered length would give.
    QTest::newRow("pasted into a plain field")
        << F::email << pasted << QStringLiteral("start end") << 6 << QStringLiteral("a/b#c?")
        << QStringLiteral("start abcend") << 9;
    QTest::newRow("pasted into a masked field")
        << F::confirmGuestPassword << pasted << QStringLiteral("xy") << 1 << QStringLiteral("/?#1/2")
        << QStringLiteral("x12y") << 3;
    // The drop lands behind "97". Of "4/7?7" three digits remain, which gives "97477" and the
    // cursor at 5.
    QTest::newRow("dropped into a plain field") << F::zipCode << dropped << QStringLiteral("97") << 2
                                                << QStringLiteral("4/7?7") << QStringLiteral("97477") << 5;
    QTest::newRow("dropped into a masked field") << F::guestPassword << dropped << QString() << 0
                                                 << QStringLiteral("#a%") << QStringLiteral("a%") << 2;
}

// Three ways of entering text run against one expectation, since each reaches the line edit by a
// different route: key events, the clipboard and drag events. A filter tied to key presses alone
// would pass the typed rows and fail the others.
void AccountPaneTest::typingFilter() {
    QFETCH(AccountField, field);
    QFETCH(QString, how);
    QFETCH(QString, before);
    QFETCH(int, cursorBefore);
    QFETCH(QString, input);
    QFETCH(QString, after);
    QFETCH(int, cursorAfter);
    ScriptedDialogs dialogs;
    AccountPaneFixture pane;
    QLineEdit *edit = pane.field(field);
    edit->setText(before);
    QCOMPARE(edit->text(), before);
    // Must come after setText, which moves the cursor to the end of the text.
    edit->setCursorPosition(cursorBefore);
    edit->setFocus();

    if (how == QStringLiteral("typed")) {
        QTest::keyClicks(edit, input);
    } else if (how == QStringLiteral("pasted")) {
        // Replaces whatever the clipboard held. The paste then goes through the field's own
        // keyboard shortcut and not through a direct call of its paste slot.
        QGuiApplication::clipboard()->setText(input);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    } else {
        // A drag that enters the field, moves over its right end and is dropped there.
        QMimeData text;
        // The drag events keep only a pointer to this object. That is enough because sendEvent
        // delivers at once, so they are handled before it goes out of scope.
        text.setText(input);
        // Two pixels inside the right edge and half way down, so the point is still in the field
        // but beyond the short texts of the drop rows. The field takes the insert position from
        // this point, so cursorBefore in those rows names the end of the text.
        const QPoint end(edit->width() - 2, edit->height() / 2);
        QDragEnterEvent enter(end, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &enter);
        QDragMoveEvent move(end, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &move);
        QDropEvent drop(end, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &drop);
    }

    QCOMPARE(edit->text(), after);
    QCOMPARE(edit->cursorPosition(), cursorAfter);
    QVERIFY(dialogs.alerts.isEmpty());
}

// Two extremes: empty fields would fail the save checks and valid ones would be sent. Getting the
// same alert for both shows that the network is asked about before the fields are checked.
void AccountPaneTest::unreachableNetworkShowsOnlyItsAlert_data() {
    QTest::addColumn<AccountFields>("fields");
    QTest::newRow("every field empty") << emptyAccountFields();
    QTest::newRow("every field valid") << validAccountFields();
}

void AccountPaneTest::unreachableNetworkShowsOnlyItsAlert() {
    QFETCH(AccountFields, fields);
    ScriptedDialogs dialogs;
    AccountPaneFixture pane;
    pane.fill(fields);
    // Set after the pane is made and filled, so it is the save that asks the probe. It stays in
    // force until init puts the reachable one back.
    WebServiceClient::setReachabilityProbe([] { return false; });

    click(pane.saveButton());

    // Compared without a wait, because this alert is raised during the click and not by a later
    // reply.
    QCOMPARE(dialogs.alerts, QList<Alert>({{QStringLiteral("Wi-Fi not connected"),
                                            QStringLiteral("Please check your connection and try again")}}));
    QCOMPARE(pathsReceivedUpToMarker(service), QStringList{markerPath});
    QCOMPARE(GlobalVariables::getUserIsLoggedIn(), QStringLiteral("0"));
}

// The shared rows supply the two columns that saveChecks fetches, "fields" and "message".
void AccountPaneTest::saveChecks_data() {
    addSaveCheckRows();
}

// A failed check must end the save with no trace: exactly one alert even if several fields are
// wrong, no request, the user's entries untouched, and the login state and help label as before.
void AccountPaneTest::saveChecks() {
    QFETCH(AccountFields, fields);
    QFETCH(QString, message);
    ScriptedDialogs dialogs;
    AccountPaneFixture pane;
    pane.fill(fields);

    click(pane.saveButton());

    QCOMPARE(dialogs.alerts, QList<Alert>({{QStringLiteral("ERROR"), message}}));
    QCOMPARE(pathsReceivedUpToMarker(service), QStringList{markerPath});
    QCOMPARE(pane.shown(), fields);
    QCOMPARE(GlobalVariables::getUserIsLoggedIn(), QStringLiteral("0"));
    QCOMPARE(GlobalVariables::getGlobalAccountID(), QString());
    QVERIFY(pane.helpLabel()->isVisible());
}

// The segments are account ID, an empty one, password, e-mail, name, both address lines, city,
// state, country, postal code and guest password. Order and number are fixed, so an empty value
// still has to take up its place.
void AccountPaneTest::newAccountPath_data() {
    QTest::addColumn<AccountFields>("fields");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("storedName");
    QTest::addColumn<QString>("storedPassword");

    // Trailing spaces go from the password, e-mail and address, while the account ID and the
    // postal code keep theirs as %20. An empty name is sent as "nil" and stored as empty. The
    // second address line is one space: it is not empty, so it does not become "nil", but nothing
    // is left after trimming and its segment is empty.
    QTest::newRow("nil, an empty segment, trailing spaces kept in the postal code only")
        << validAccountFieldsWith({{F::accountID, QStringLiteral(" newbie ")},
                                   {F::password, QStringLiteral("abcde ")},
                                   {F::confirmPassword, QStringLiteral("abcde ")},
                                   {F::email, QStringLiteral("n@example.com ")},
                                   {F::name, QString()},
                                   {F::address, QStringLiteral("1 Main St  ")},
                                   {F::address2, QStringLiteral(" ")},
                                   {F::zipCode, QStringLiteral("97477  ")}})
        << QStringLiteral(
               "insertAccount/%20newbie%20//abcde/n@example.com/nil/1%20Main%20St//Springfield/OR/USA/"
               "97477%20%20/guest12")
        << QString() << QStringLiteral("abcde");
    // The characters get into the fields because fill sets the text without the typing filter. In
    // the path they must be escaped, or a slash would start a new segment and a ? or # would end
    // the path. The percent sign is escaped as well: "gu#st%2" becomes "gu%23st%252" and is
    // decoded back to the same text.
    QTest::newRow("/ ? # % reach the service inside their segments")
        << validAccountFieldsWith({{F::accountID, QStringLiteral("slashy")},
                                   {F::password, QStringLiteral("pa/ss?1")},
                                   {F::confirmPassword, QStringLiteral("pa/ss?1")},
                                   {F::guestPassword, QStringLiteral("gu#st%2")},
                                   {F::confirmGuestPassword, QStringLiteral("gu#st%2")},
                                   {F::name, QStringLiteral("A/B?C#D%E")}})
        << QStringLiteral(
               "insertAccount/slashy//pa%2Fss%3F1/g@example.com/A%2FB%3FC%23D%25E/1%20Main%20St/Apt%202/"
               "Springfield/OR/USA/97477/gu%23st%252")
        << QStringLiteral("A/B?C#D%E") << QStringLiteral("pa/ss?1");
}

void AccountPaneTest::newAccountPath() {
    QFETCH(AccountFields, fields);
    QFETCH(QString, path);
    QFETCH(QString, storedName);
    QFETCH(QString, storedPassword);
    ScriptedDialogs dialogs;
    AccountPaneFixture pane;
    pane.fill(fields);

    click(pane.saveButton());

    QTRY_COMPARE_WITH_TIMEOUT(dialogs.alerts, QList<Alert>{success}, 20000);
    QCOMPARE(service.receivedPaths(), QStringList{servicePath + path});
    // The account is looked up by the ID that the save put into the global state, so this also
    // checks that the reply's ID was taken over.
    const std::optional<StandinAccountService::Account> stored =
        service.account(GlobalVariables::getGlobalAccountID());
    QVERIFY(stored);
    // Compared with the text as typed: the spaces around " newbie " are part of the stored account
    // ID.
    QCOMPARE(stored->accountLogin, fields.accountID);
    QCOMPARE(stored->name, storedName);
    QCOMPARE(stored->password, storedPassword);
}

// The expected paths start behind the account's ID, which is known only once the test has added
// the record. From the empty segment on, the order is that of a new account, with the typed
// account ID left out.
void AccountPaneTest::changePath_data() {
    QTest::addColumn<FieldChanges>("changes");
    QTest::addColumn<QString>("pathAfterAccount");

    QTest::newRow("saved as loaded: both confirmations match")
        << FieldChanges()
        << QStringLiteral("//editpw1/e@example.com/Ed%20Itor/5%20Elm%20St/nil/Portland/OR/USA/"
                          "97201/guestpw2");
    // The name of one space gives the double slash after the e-mail, "Unit 4 " loses its last
    // space, and " 97201 " keeps both of its own. In the row before, the second address line is
    // empty and so goes out as "nil".
    QTest::newRow("the typed account ID is not sent; a name of one space is an empty segment")
        << FieldChanges{{F::accountID, QStringLiteral("someoneelse")},
                        {F::name, QStringLiteral(" ")},
                        {F::address2, QStringLiteral("Unit 4 ")},
                        {F::zipCode, QStringLiteral(" 97201 ")}}
        << QStringLiteral(
               "//editpw1/e@example.com//5%20Elm%20St/Unit%204/Portland/OR/USA/%2097201%20/guestpw2");
}

void AccountPaneTest::changePath() {
    QFETCH(FieldChanges, changes);
    QFETCH(QString, pathAfterAccount);
    const QString id = service.addAccount(editorAccount());
    setLoginState(QStringLiteral("1"), id);
    ScriptedDialogs dialogs;
    AccountPaneFixture pane;
    // The load has to be finished before the fields are filled. Its reply would otherwise arrive
    // later and write the stored values over the changes.
    QTRY_COMPARE_WITH_TIMEOUT(pane.shown(), shownOf(editorAccount()), 20000);
    AccountFields fields = pane.shown();
    applyChanges(fields, changes);
    // Setting the text works on the disabled account ID field too, which is how the row with
    // another account ID gets its value in.
    pane.fill(fields);

    click(pane.saveButton());

    QTRY_COMPARE_WITH_TIMEOUT(dialogs.alerts, QList<Alert>{success}, 20000);
    // Load and change share the start of the path, and the segments after the ID tell them apart.
    // The list also fixes their order and that there is no third request.
    QCOMPARE(service.receivedPaths(),
             QStringList({servicePath + QStringLiteral("getAccounts/") + id,
                          servicePath + QStringLiteral("getAccounts/") + id + pathAfterAccount}));
    QCOMPARE(GlobalVariables::getGlobalAccountID(), id);
    // The service still holds the old login, even for the row in which "someoneelse" stood in the
    // field.
    QCOMPARE(service.account(id)->accountLogin, QStringLiteral("editor"));
}

// A null and an empty string are different values to Qt, but both mean that there is no current
// account.
void AccountPaneTest::changeWithoutCurrentAccountID_data() {
    QTest::addColumn<QString>("accountID");
    QTest::newRow("null") << QString();
    QTest::newRow("empty") << QStringLiteral("");
}

void AccountPaneTest::changeWithoutCurrentAccountID() {
    QFETCH(QString, accountID);
    ScriptedDialogs dialogs;
    AccountPaneFixture pane;
    pane.fill(validAccountFields());
    // Set after the pane was made, so the pane did not start in edit mode and sent no load. The
    // save then finds edit mode without an ID and must stop before it builds a path. The flag
    // stays "1": the alert does not log the user out.
    setLoginState(QStringLiteral("1"), accountID);

    click(pane.saveButton());

    QCOMPARE(dialogs.alerts,
             QList<Alert>({{QStringLiteral("ERROR"),
                            QStringLiteral("Please log in again to change your account information")}}));
    QCOMPARE(pathsReceivedUpToMarker(service), QStringList{markerPath});
    QCOMPARE(GlobalVariables::getUserIsLoggedIn(), QStringLiteral("1"));
}

// The "Id" in the reply decides the outcome. "0" is a success that keeps the current ID, "-1"
// means the account ID is taken, and another text such as "77" becomes the current ID. Anything
// that is not such a text is a failed save, with one log line that names the reason.
void AccountPaneTest::saveReplies_data() {
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QString>("accountIDBefore");
    QTest::addColumn<QString>("typedAccountID");
    QTest::addColumn<int>("misbehaviour");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<Alert>("alert");
    QTest::addColumn<QStringList>("logLines");
    QTest::addColumn<QString>("accountIDAfter");
    QTest::addColumn<bool>("savedLook"); // help label hidden, account ID disabled, flag "1"

    const QString zero = QStringLiteral("0");
    const QString one = QStringLiteral("1");
    const QString typed = QStringLiteral("replier");
    const int fixed = int(Misbehaviour::FixedBody);
    const int real = int(Misbehaviour::None);
    QTest::newRow("a new Id") << zero << QString() << typed << fixed
                              << QByteArray(R"({"data":[{"Id":"77"}]})") << success << QStringList()
                              << QStringLiteral("77") << true;
    QTest::newRow("0 keeps the current account ID, in edit mode")
        << one << QStringLiteral("12") << typed << fixed << QByteArray(R"({"data":[{"Id":"0"}]})") << success
        << QStringList() << QStringLiteral("12") << true;
    // There is no earlier ID to keep, so the global one stays empty, while the flag and the
    // controls still change as after any other success.
    QTest::newRow("0 on a new account")
        << zero << QString() << typed << fixed << QByteArray(R"({"data":[{"Id":"0"}]})") << success
        << QStringList() << QString() << true;
    // No fixed body here: the service answers this itself, because initTestCase has already added
    // an account with that login.
    QTest::newRow("-1 from the stand-in: the account ID is taken")
        << zero << QString() << QStringLiteral("taken") << real << QByteArray() << accountIDTaken
        << QStringList() << QString() << false;
    // The current ID and flag "1" survive the refusal. The help label and the account ID field are
    // expected unchanged as well, and as the pane was made in new-account mode, that means visible
    // and enabled.
    QTest::newRow("-1 in edit mode") << one << QStringLiteral("12") << typed << fixed
                                     << QByteArray(R"({"data":[{"Id":"-1"}]})") << accountIDTaken
                                     << QStringList() << QStringLiteral("12") << false;
    QTest::newRow("null") << zero << QString() << typed << fixed << QByteArray("null") << failedToSave
                          << QStringList{QStringLiteral(
                                 "Exception: no readable reply from the account service")}
                          << QString() << false;
    QTest::newRow("not JSON") << zero << QString() << typed << fixed << QByteArray("Service Unavailable")
                              << failedToSave
                              << QStringList{QStringLiteral(
                                     "Exception: no readable reply from the account service")}
                              << QString() << false;
    // This body is readable JSON of the wrong shape, so its log line differs from the one for
    // "null" and for plain text, which both count as no readable reply.
    QTest::newRow("an array") << one << QStringLiteral("12") << typed << fixed
                              << QByteArray(R"([{"Id":"5"}])") << failedToSave
                              << QStringList{QStringLiteral("Exception: the reply is not a JSON object")}
                              << QStringLiteral("12") << false;
    // The number 5 is not converted to "5"; an ID must arrive as a string.
    QTest::newRow("an Id that is a number")
        << zero << QString() << typed << fixed << QByteArray(R"({"data":[{"Id":5}]})") << failedToSave
        << QStringList{QStringLiteral("Exception: the \"Id\" of the reply is not text")} << QString()
        << false;
    QTest::newRow("an Id that is a lone surrogate")
        << zero << QString() << typed << fixed << QByteArray(R"({"data":[{"Id":"\udc01"}]})") << failedToSave
        << QStringList{QStringLiteral("Exception: the \"Id\" of the reply is not text")} << QString()
        << false;
    // The service has no account 999 to change and answers with an empty list, so the failure
    // shows up as a missing record and not as a special ID.
    QTest::newRow("a change of an account the stand-in does not hold")
        << one << QStringLiteral("999") << typed << real << QByteArray() << failedToSave
        << QStringList{QStringLiteral("Exception: the reply's \"data\" list is empty")}
        << QStringLiteral("999") << false;
}

// The pane starts in new-account mode each time; the row's flag is set before saving, since a save reads
// the mode at that moment.
void AccountPaneTest::saveReplies() {
    QFETCH(QString, flag);
    QFETCH(QString, accountIDBefore);
    QFETCH(QString, typedAccountID);
    QFETCH(int, misbehaviour);
    QFETCH(QByteArray, body);
    QFETCH(Alert, alert);
    QFETCH(QStringList, logLines);
    QFETCH(QString, accountIDAfter);
    QFETCH(bool, savedLook);
    ScriptedDialogs dialogs;
    CapturedSystemLog log;
    AccountPaneFixture pane;
    pane.fill(validAccountFieldsWith({{F::accountID, typedAccountID}}));
    setLoginState(flag, accountIDBefore);
    service.setFixedBody(body);
    service.misbehave(Misbehaviour(misbehaviour));
    // These lists hold what was true while the alert was open. They are needed because the final
    // state alone could not show whether the pane changed before or after the user closed the
    // alert.
    QStringList flagDuringAlert;
    QList<bool> helpLabelDuringAlert;
    dialogs.whileAlertIsShown([&](const Alert &) {
        flagDuringAlert.append(GlobalVariables::getUserIsLoggedIn());
        helpLabelDuringAlert.append(pane.helpLabel()->isVisible());
    });

    click(pane.saveButton());

    QTRY_COMPARE_WITH_TIMEOUT(dialogs.alerts, QList<Alert>{alert}, 20000);
    // One entry each, with the old flag and the help label still visible: the saved look is
    // applied only once the alert is closed.
    QCOMPARE(flagDuringAlert, QStringList{flag});
    QCOMPARE(helpLabelDuringAlert, QList<bool>{true});
    QCOMPARE(log.lines, logLines);
    // These final values can be read without another wait. The handler that raised the alert runs
    // to its end before control returns to the test, so its later changes are in place too.
    QCOMPARE(GlobalVariables::getGlobalAccountID(), accountIDAfter);
    QCOMPARE(GlobalVariables::getUserIsLoggedIn(), savedLook ? QStringLiteral("1") : flag);
    QCOMPARE(pane.helpLabel()->isVisible(), !savedLook);
    QCOMPARE(pane.field(F::accountID)->isEnabled(), !savedLook);
    // Neither a success nor a failure clears or rewrites what the user entered.
    QCOMPARE(pane.shown(), validAccountFieldsWith({{F::accountID, typedAccountID}}));
    QCOMPARE(service.receivedPaths().size(), 1);
}

// The object name and the accessible name are given together, so a row also ties each help text to
// the button that a screen reader announces for it.
void AccountPaneTest::helpButtons_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<QString>("message");
    QTest::newRow("account ID") << QStringLiteral("helpButton1") << QStringLiteral("Account ID help")
                                << QStringLiteral("The account ID is created by the user. It must be letters "
                                                  "and/or numbers with no spaces.");
    QTest::newRow("password") << QStringLiteral("helpButton2") << QStringLiteral("Password help")
                              << QStringLiteral("Password must be greater than 5 characters.");
    QTest::newRow("guest password") << QStringLiteral("helpButton3") << QStringLiteral("Guest password help")
                                    << QStringLiteral("Guest password must be greater than 5 characters.");
}

void AccountPaneTest::helpButtons() {
    QFETCH(QString, button);
    QFETCH(QString, accessibleName);
    QFETCH(QString, message);
    ScriptedDialogs dialogs;
    AccountPaneFixture pane;
    QCOMPARE(pane.button(button)->accessibleName(), accessibleName);

    click(pane.button(button));

    // The list is compared right after the click, as a help text needs no request. The title
    // "Help" sets it apart from the error alerts.
    QCOMPARE(dialogs.alerts, QList<Alert>({{QStringLiteral("Help"), message}}));
}

// Nothing holds a second press back while a request is out: each press sends, and each reply is handled.
void AccountPaneTest::everySaveSendsItsOwnRequest() {
    ScriptedDialogs dialogs;
    AccountPaneFixture pane;
    pane.fill(validAccountFields());
    setLoginState(QStringLiteral("1"), QStringLiteral("12"));
    // The reply "0" keeps account 12 current, so the second request has the same path as the first
    // whichever reply is handled when.
    service.setFixedBody(R"({"data":[{"Id":"0"}]})");
    service.misbehave(Misbehaviour::FixedBody);

    // Nothing waits between the two clicks. Two alerts and two equal paths are expected; a pane
    // that ignored the second press would leave one of each.
    click(pane.saveButton());
    click(pane.saveButton());

    QTRY_COMPARE_WITH_TIMEOUT(dialogs.alerts, QList<Alert>({success, success}), 20000);
    const QString path =
        servicePath + QStringLiteral("getAccounts/12//secret1/g@example.com/Gina%20Griller/"
                                     "1%20Main%20St/Apt%202/Springfield/OR/USA/97477/guest12");
    QCOMPARE(service.receivedPaths(), QStringList({path, path}));
    QCOMPARE(GlobalVariables::getGlobalAccountID(), QStringLiteral("12"));
}

// A new account saved in the first pane is loaded, as the service stored it, by the pane that replaces it.
void AccountPaneTest::savedAccountLoadsInTheNextPane() {
    ScriptedDialogs dialogs;
    SetupMenuViewController setupMenu;
    setupMenu.showWindow();
    // Used through the pointer only until the tabs are switched. After that it is just compared
    // with the new pane, because the old one may already be gone.
    AccountInfoViewController *const first = setupMenu.accountInfoPane();
    // The values are chosen for what the round trip does to them: an empty name, an address whose
    // trailing spaces are dropped and a postal code whose trailing space is kept.
    AccountFields typed = validAccountFieldsWith({{F::accountID, QStringLiteral("roundtrip")},
                                                  {F::name, QString()},
                                                  {F::address, QStringLiteral("9 Oak Rd  ")},
                                                  {F::zipCode, QStringLiteral("12345 ")}});
    for (const AccountField field : accountFieldsInFormOrder)
        first->view()->findChild<QLineEdit *>(fieldObjectName(field))->setText(fieldText(typed, field));
    click(first->view()->findChild<QPushButton *>(QStringLiteral("saveButton")));
    QTRY_COMPARE_WITH_TIMEOUT(dialogs.alerts, QList<Alert>{success}, 20000);
    const QString id = GlobalVariables::getGlobalAccountID();
    QCOMPARE(GlobalVariables::getUserIsLoggedIn(), QStringLiteral("1"));

    // Going to the other tab and back makes a new pane. By now the save has set the flag to "1",
    // so this one starts in edit mode and loads.
    selectTab(setupMenu, 1);
    selectTab(setupMenu, 0);

    QVERIFY(setupMenu.accountInfoPane() != first);
    QWidget *view = setupMenu.accountInfoPane()->view();
    // The fixture would make a pane of its own, so the fields of this one are read here. It is a
    // lambda because the wait below must read them afresh on each try, while the load is still
    // out.
    auto shownInNewPane = [view] {
        AccountFields fields;
        for (const AccountField field : accountFieldsInFormOrder)
            fieldText(fields, field) = view->findChild<QLineEdit *>(fieldObjectName(field))->text();
        return fields;
    };
    // Only the address differs from what was typed: "9 Oak Rd  " comes back as "9 Oak Rd". The
    // name went out as "nil" and comes back empty, and "12345 " returns with its space.
    AccountFields stored = typed;
    stored.address = QStringLiteral("9 Oak Rd");
    QTRY_COMPARE_WITH_TIMEOUT(shownInNewPane(), stored, 20000);
    QVERIFY(!view->findChild<QLineEdit *>(QStringLiteral("accountID"))->isEnabled());
    QVERIFY(!view->findChild<QLabel *>(QStringLiteral("accountInfoHelpLabel"))->isVisible());
    // One insert and one load. The first pane does not load again after its save, and the second
    // sends nothing else.
    QCOMPARE(service.receivedPaths().size(), 2);
    QCOMPARE(service.receivedPaths().at(1), servicePath + QStringLiteral("getAccounts/") + id);
    QCOMPARE(dialogs.alerts, QList<Alert>{success});
}

// The replaced pane lives on for its load and is filled by it; the sanitizer build catches any use of it
// after it was freed.
void AccountPaneTest::replyAfterTheTabWasReplacedFillsTheOldPane() {
    const QString id = service.addAccount(editorAccount());
    setLoginState(QStringLiteral("1"), id);
    // The delay has to be set before the menu is made, as its first pane sends the load at once.
    // The 1500 milliseconds leave time to switch tabs while the reply is still out.
    service.misbehave(Misbehaviour::AnswerLate);
    service.setAnswerDelay(std::chrono::milliseconds(1500));
    ScriptedDialogs dialogs;
    SetupMenuViewController setupMenu;
    setupMenu.showWindow();
    // A QPointer turns null when its object is destroyed, so the test can watch the end of the old
    // pane without keeping it alive.
    const QPointer<AccountInfoViewController> oldPane = setupMenu.accountInfoPane();
    auto *oldAccountID =
        setupMenu.accountInfoPane()->view()->findChild<QLineEdit *>(QStringLiteral("accountID"));
    // The texts are recorded as they arrive, since the field can no longer be read once the old
    // pane is gone. With the field as the connection's context, the connection ends with it.
    QStringList filledInOldPane;
    connect(oldAccountID, &QLineEdit::textChanged, oldAccountID,
            [&filledInOldPane](const QString &text) { filledInOldPane.append(text); });

    selectTab(setupMenu, 1);
    selectTab(setupMenu, 0);
    // Both must hold for the test to mean anything: the old pane has outlived its place in the
    // tab, and its reply has not come yet.
    QVERIFY(oldPane);
    QVERIFY(filledInOldPane.isEmpty());

    QTRY_VERIFY_WITH_TIMEOUT(oldPane.isNull(), 20000);
    // Exactly one entry: the late reply reached the old pane before it was destroyed, and filled
    // the field once.
    QCOMPARE(filledInOldPane, QStringList{QStringLiteral("editor")});
    auto *newAccountID =
        setupMenu.accountInfoPane()->view()->findChild<QLineEdit *>(QStringLiteral("accountID"));
    // The new pane sent a load of its own, which is delayed as well, so it may be filled some time
    // after the old pane has gone.
    QTRY_COMPARE_WITH_TIMEOUT(newAccountID->text(), QStringLiteral("editor"), 20000);
    QVERIFY(dialogs.alerts.isEmpty());
}

// A save still out when its tab is replaced is handled by the old pane, which lives until its handler has
// run: the success alert, the new account's login state. The sanitizer build catches any use after free.
void AccountPaneTest::saveReplyAfterTheTabWasReplacedReachesTheOldPane() {
    service.misbehave(Misbehaviour::AnswerLate);
    service.setAnswerDelay(std::chrono::milliseconds(1500));
    ScriptedDialogs dialogs;
    SetupMenuViewController setupMenu;
    setupMenu.showWindow();
    const QPointer<AccountInfoViewController> oldPane = setupMenu.accountInfoPane();
    QWidget *oldView = setupMenu.accountInfoPane()->view();
    const AccountFields typed = validAccountFieldsWith({{F::accountID, QStringLiteral("lateSaver")}});
    for (const AccountField field : accountFieldsInFormOrder)
        oldView->findChild<QLineEdit *>(fieldObjectName(field))->setText(fieldText(typed, field));
    click(oldView->findChild<QPushButton *>(QStringLiteral("saveButton")));
    // Waits until the request has reached the service, so that the tabs are switched between the
    // request and its late reply. The path is recorded when it arrives, before the answer goes
    // out.
    QTRY_COMPARE_WITH_TIMEOUT(service.receivedPaths().size(), 1, 20000);

    selectTab(setupMenu, 1);
    selectTab(setupMenu, 0);
    // The flag is still "0" at this point, so the new pane starts in new-account mode and sends no
    // load. That is why a single path is expected at the end.
    QVERIFY(setupMenu.accountInfoPane() != oldPane.data());
    QVERIFY(oldPane);
    QVERIFY(dialogs.alerts.isEmpty());

    QTRY_COMPARE_WITH_TIMEOUT(dialogs.alerts, QList<Alert>{success}, 20000);
    // The alert comes first and the end of the pane after it. A pane that stayed alive after its
    // handler had run would fail here.
    QTRY_VERIFY_WITH_TIMEOUT(oldPane.isNull(), 20000);
    QCOMPARE(service.receivedPaths(),
             QStringList{servicePath + QStringLiteral("insertAccount/lateSaver//secret1/g@example.com/"
                                                      "Gina%20Griller/1%20Main%20St/Apt%202/Springfield/OR/"
                                                      "USA/97477/guest12")});
    // The login state is global, so the old pane can still set it after it has left the tab, and
    // the ID it stored leads to the new account.
    QCOMPARE(GlobalVariables::getUserIsLoggedIn(), QStringLiteral("1"));
    const std::optional<StandinAccountService::Account> stored =
        service.account(GlobalVariables::getGlobalAccountID());
    QVERIFY(stored);
    QCOMPARE(stored->accountLogin, QStringLiteral("lateSaver"));
}

// Makes the application object and runs the test slots. The class with Q_OBJECT is declared in
// this .cpp and not in a header, so its moc output has to be included here, after the class.
QTEST_MAIN(AccountPaneTest)
#include "tst_account_pane.moc"
