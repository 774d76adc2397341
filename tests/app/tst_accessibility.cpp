// Keyboard and screen readers, over every form the application makes (the panes included, whatever their
// content): each control a user can reach has an accessible name of its own, and Tab goes through the
// controls in reading order.

#include "AppTestSupport.h"
#include "ApplicationForms.h"
#include "ScriptedDialogs.h"
#include "SerialPortManager.h"
#include "StandinAccountService.h"
#include "WebServiceClient.h"

#include <QSet>
#include <QTest>
#include <QWidget>

// Opens application forms by name and checks two things about their controls: that accessible
// names are present and distinct, and that focus moves in the expected order. Each test slot runs
// once per row of its _data slot and builds its own dialogs and forms. The account service and the
// serial port setting are put in place once, before the first row, and shared by the whole run.
class AccessibilityTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void everyReachableControlHasItsOwnName_data();
    void everyReachableControlHasItsOwnName();
    void tabFollowsReadingOrder_data();
    void tabFollowsReadingOrder();

private:
    // A member rather than a local of initTestCase(), so it outlives that call and stays available
    // while the later rows open their forms.
    StandinAccountService service;
};

void AccessibilityTest::initTestCase() {
    QVERIFY(AppTestSupport::connectClientTo(service));
    SerialPortManager::shared().useGivenDevices({});
}

void AccessibilityTest::everyReachableControlHasItsOwnName_data() {
    QTest::addColumn<QString>("form");
    // Rows come from the list of forms itself, so a form added to names() is tested with no change
    // here.
    for (const QString &form : ApplicationForms::names())
        QTest::newRow(qPrintable(form)) << form;
}

void AccessibilityTest::everyReachableControlHasItsOwnName() {
    QFETCH(QString, form);
    // Declared before the forms so that it is destroyed after them and still exists while they are
    // torn down.
    ScriptedDialogs dialogs;
    ApplicationForms forms;
    const ApplicationForms::Form opened = forms.open(form);
    QVERIFY(opened.root);

    const QList<QWidget *> controls = reachableControls(opened);
    QStringList unnamed;
    QStringList sharedNames;
    QSet<QString> names;
    for (const QWidget *control : controls) {
        const QString name = control->accessibleName();
        // A name of spaces alone counts as missing, and the else keeps it from also being reported
        // as shared. Names are compared exactly: three controls called "Save" put "Save" in
        // sharedNames twice, once for each repeat.
        if (name.trimmed().isEmpty())
            unnamed.append(QStringLiteral("%1 (%2)").arg(
                control->objectName(), QString::fromLatin1(control->metaObject()->className())));
        else if (names.contains(name))
            sharedNames.append(name);
        names.insert(name);
    }
    // Failing here ends the row, so shared names are reported only once no control is unnamed.
    QVERIFY2(unnamed.isEmpty(),
             qPrintable(QStringLiteral("No accessible name: ") + unnamed.join(QStringLiteral(", "))));
    QVERIFY2(sharedNames.isEmpty(),
             qPrintable(QStringLiteral("Names shared: ") + sharedNames.join(QStringLiteral(", "))));
}

void AccessibilityTest::tabFollowsReadingOrder_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("order");
    // Entries are compared as whole strings, so changing either the part before the brackets or
    // the part inside them means updating this list.
    QTest::newRow("login window") << "login window"
                                  << QStringList{QStringLiteral("accountId (Account ID or e-mail)"),
                                                 QStringLiteral("password (Password)"),
                                                 QStringLiteral("registerGrilloraButton (Register)"),
                                                 QStringLiteral("loginButton (Log In)")};
    QTest::newRow("licence agreement")
        << "licence agreement"
        << QStringList{QStringLiteral("licenceText (Licence agreement)"),
                       QStringLiteral("buttonCancel (Decline)"), QStringLiteral("buttonAccept (Accept)")};
    QTest::newRow("setup window") << "setup window"
                                  << QStringList{QStringLiteral("setupTabView (Setup)"),
                                                 QStringLiteral("hubDeviceChooser (Hub device)")};
}

void AccessibilityTest::tabFollowsReadingOrder() {
    QFETCH(QString, form);
    QFETCH(QStringList, order);
    ScriptedDialogs dialogs;
    ApplicationForms forms;
    const ApplicationForms::Form opened = forms.open(form);
    QVERIFY(opened.root);

    // Both orders are held to the same list. If this line passes and the next fails, the layout
    // matches the list and the Tab sequence is what differs.
    QCOMPARE(describe(readingOrder(opened)), order);
    QCOMPARE(describe(tabOrder(opened)), order);
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
