/*
 * Checks what the application does and holds at launch: the process-wide login state, the rule for
 * which operating system versions are too old, and the alert that goes with it. The version rule
 * is tested as a plain function over a table of numbers, while the alert tests run a delegate on a
 * bare window and read what ScriptedDialogs recorded. The login state is reached through static
 * accessors and through one shared instance, and what one test stores there is still present in
 * the next, so the order of the tests matters.
 */
#include "GlobalVariables.h"
#include "GrilloraAppDelegate.h"
#include "OperatingSystemCheck.h"
#include "ScriptedDialogs.h"

#include <QMainWindow>
#include <QTest>

using Alert = ScriptedDialogs::Alert;

namespace {
using Getter = QString (*)();
using Setter = void (*)(const QString &);

// One property's static getter and setter as plain function pointers, so that a single test body
// can run over every property as a table row.
struct Accessors {
    Getter get;
    Setter set;
};
} // namespace
// QFETCH and addColumn carry values in a QVariant, which needs the type declared to the meta-type
// system; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Accessors)

class StartupTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs the slots in the order declared here, so this one must stay first: later tests
    // store values that nothing resets.
    void loginStateStartsNull();
    void operatingSystemRule_data();
    void operatingSystemRule();
    void updateAlertText();
    void launchOnLinuxShowsNoAlert();
    void eachAccessorKeepsItsOwnLastValue_data();
    void eachAccessorKeepsItsOwnLastValue();
    void oneInstance();
};

// Runs first: nothing has touched the login state yet.
void StartupTest::loginStateStartsNull() {
    // isNull is stricter than isEmpty: a getter that returned a non-null empty string would fail
    // here.
    QVERIFY(GlobalVariables::getGlobalAccountID().isNull());
    QVERIFY(GlobalVariables::getUserIsLoggedIn().isNull());
    QVERIFY(GlobalVariables::getGlobalTempType().isNull());
    QVERIFY(GlobalVariables::getGlobalMobileDeviceID().isNull());
    QVERIFY(GlobalVariables::getGlobalDeviceToken().isNull());
    QVERIFY(GlobalVariables::getGlobalIsGuest().isNull());
}

void StartupTest::operatingSystemRule_data() {
    QTest::addColumn<int>("majorVersion");
    QTest::addColumn<int>("minorVersion");
    QTest::addColumn<int>("patchVersion");
    QTest::addColumn<bool>("needsUpgrade");
    QTest::newRow("10.8.5") << 10 << 8 << 5 << true;
    QTest::newRow("10.9.0") << 10 << 9 << 0 << false;
    // The parts compare as numbers: 12 is above 9, although "10.12" sorts before "10.9" as text.
    QTest::newRow("10.12") << 10 << 12 << 0 << false;
    // The major version decides first, so a minor version of 0 is enough after 11.
    QTest::newRow("11.0") << 11 << 0 << 0 << false;
    QTest::newRow("unreadable 0.0.0") << 0 << 0 << 0 << true;
    QTest::newRow("patch does not count: 10.8.99") << 10 << 8 << 99 << true;
    QTest::newRow("10.7.5") << 10 << 7 << 5 << true;
}

void StartupTest::operatingSystemRule() {
    QFETCH(int, majorVersion);
    QFETCH(int, minorVersion);
    QFETCH(int, patchVersion);
    QFETCH(bool, needsUpgrade);
    QCOMPARE(needsOperatingSystemUpgrade(majorVersion, minorVersion, patchVersion), needsUpgrade);
}

void StartupTest::updateAlertText() {
    ScriptedDialogs dialogs;
    QMainWindow window;
    GrilloraAppDelegate delegate(&window);
    QCOMPARE(delegate.window.data(), &window);
    delegate.displayUpdateOSAlert();
    // Comparing the whole list also proves that exactly one alert was shown.
    QCOMPARE(dialogs.alerts,
             QList<Alert>({{QStringLiteral("Operating System Upgrade Required"),
                            QStringLiteral("Please update to MAC OS 10.9 and above to use Grillora "
                                           "setup Program")}}));
}

void StartupTest::launchOnLinuxShowsNoAlert() {
#ifdef Q_OS_MACOS
    QSKIP("On macOS the check reads the running version");
#else
    ScriptedDialogs dialogs;
    QMainWindow window;
    GrilloraAppDelegate delegate(&window);
    delegate.applicationDidFinishLaunching();
    QVERIFY(dialogs.alerts.isEmpty());
#endif
}

void StartupTest::eachAccessorKeepsItsOwnLastValue_data() {
    QTest::addColumn<Accessors>("accessors");
    QTest::newRow("account ID") << Accessors{&GlobalVariables::getGlobalAccountID,
                                             &GlobalVariables::setGlobalAccountID};
    QTest::newRow("logged-in flag") << Accessors{&GlobalVariables::getUserIsLoggedIn,
                                                 &GlobalVariables::setUserIsLoggedIn};
    QTest::newRow("temperature type")
        << Accessors{&GlobalVariables::getGlobalTempType, &GlobalVariables::setGlobalTempType};
    QTest::newRow("mobile device ID")
        << Accessors{&GlobalVariables::getGlobalMobileDeviceID, &GlobalVariables::setGlobalMobileDeviceID};
    QTest::newRow("device token") << Accessors{&GlobalVariables::getGlobalDeviceToken,
                                               &GlobalVariables::setGlobalDeviceToken};
    QTest::newRow("guest flag") << Accessors{&GlobalVariables::getGlobalIsGuest,
                                             &GlobalVariables::setGlobalIsGuest};
}

void StartupTest::eachAccessorKeepsItsOwnLastValue() {
    QFETCH(Accessors, accessors);
    const QList<Accessors> all = {
        {&GlobalVariables::getGlobalAccountID, &GlobalVariables::setGlobalAccountID},
        {&GlobalVariables::getUserIsLoggedIn, &GlobalVariables::setUserIsLoggedIn},
        {&GlobalVariables::getGlobalTempType, &GlobalVariables::setGlobalTempType},
        {&GlobalVariables::getGlobalMobileDeviceID, &GlobalVariables::setGlobalMobileDeviceID},
        {&GlobalVariables::getGlobalDeviceToken, &GlobalVariables::setGlobalDeviceToken},
        {&GlobalVariables::getGlobalIsGuest, &GlobalVariables::setGlobalIsGuest},
    };
    // The pair under test is filled too, which clears what the previous row left: its "second"
    // would otherwise fail the comparison below.
    for (const Accessors &other : all)
        other.set(QStringLiteral("untouched"));

    accessors.set(QStringLiteral("first"));
    accessors.set(QStringLiteral("second"));

    QCOMPARE(accessors.get(), QStringLiteral("second"));
    for (const Accessors &other : all) {
        // The getter's address identifies the property: in the "account ID" row that one reads
        // "second" and the other five must still read "untouched".
        if (other.get != accessors.get)
            QCOMPARE(other.get(), QStringLiteral("untouched"));
    }
}

void StartupTest::oneInstance() {
    // Written through the static setter and read through the instance, then the other way round,
    // so both routes must reach the same storage.
    GlobalVariables::setGlobalAccountID(QStringLiteral("42"));
    QCOMPARE(&GlobalVariables::sharedInstance(), &GlobalVariables::sharedInstance());
    QCOMPARE(GlobalVariables::sharedInstance().strGlobalAccountID(), QStringLiteral("42"));
    GlobalVariables::sharedInstance().setStrUserIsLoggedIn(QStringLiteral("1"));
    QCOMPARE(GlobalVariables::getUserIsLoggedIn(), QStringLiteral("1"));
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
