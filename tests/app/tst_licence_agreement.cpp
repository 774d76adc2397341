#include "AppTestSupport.h"
#include "EULAWindowViewController.h"
#include "GlobalVariables.h"
#include "LoginWindowFixture.h"
#include "ScriptedDialogs.h"
#include "SetupMenuViewController.h"
#include "StandinAccountService.h"
#include "WebServiceClient.h"

#include <QDialog>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

using namespace AppTestSupport;

namespace {
const QString untouchedAccountID = QStringLiteral("untouched");

QDialog *shownAgreement(const LoginWindowFixture &login) {
    EULAWindowViewController *agreement = login.controller->eulaWindow();
    return agreement ? agreement->window() : nullptr;
}

// Searches the dialog's descendants by object name and gives null when no push button has it. The
// dialog itself must not be null.
QPushButton *buttonOf(QDialog *agreement, const char *name) {
    return agreement->findChild<QPushButton *>(QString::fromLatin1(name));
}
} // namespace

class LicenceAgreementTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void agreementIsASheetOnTheLoginWindow();
    void declineKeepsLoginScreen_data();
    void declineKeepsLoginScreen();
    void declineThenAcceptLeavesOnlySetupWindow();
    void declineThenLoginSetsFlag();

private:
    StandinAccountService service;
};

void LicenceAgreementTest::initTestCase() {
    QVERIFY(connectClientTo(service));
    StandinAccountService::Account account;
    account.accountLogin = QStringLiteral("owner");
    account.password = QStringLiteral("secret");
    account.email = QStringLiteral("owner@example.com");
    service.addAccount(account);
}

void LicenceAgreementTest::init() {
    // The new-account path needs no network.
    WebServiceClient::setReachabilityProbe([] { return false; });
    GlobalVariables::setGlobalAccountID(untouchedAccountID);
    // Starts at the opposite of what the tests expect after the register click, so a "0" there
    // proves that the click wrote it.
    GlobalVariables::setUserIsLoggedIn(QStringLiteral("1"));
    service.clearReceivedPaths();
}

void LicenceAgreementTest::agreementIsASheetOnTheLoginWindow() {
    ScriptedDialogs dialogs;
    LoginWindowFixture login;

    click(login.registerButton);

    // Checked before the agreement is answered: the flag already drops to "0" when the button is
    // pressed.
    QCOMPARE(GlobalVariables::getUserIsLoggedIn(), QStringLiteral("0"));
    QDialog *agreement = shownAgreement(login);
    QVERIFY(agreement);
    QVERIFY(agreement->isVisible());
    // Window modality with the login window as parent blocks input to that window, and on macOS Qt
    // shows such a dialog as a sheet.
    QCOMPARE(agreement->windowModality(), Qt::WindowModal);
    QCOMPARE(agreement->parentWidget(), &login.window);
    const auto *text = agreement->findChild<QPlainTextEdit *>(QStringLiteral("licenceText"));
    QVERIFY(text && text->isReadOnly() && !text->toPlainText().isEmpty());
    // What the program keeps on the computer, said as it is.
    const QString keeps = QStringLiteral("On your computer it keeps only the hub device you chose and, while "
                                         "a firmware update is under way, a "
                                         "record of that update until it ends; never a password.");
    QVERIFY2(text->toPlainText().contains(keeps), qPrintable(text->toPlainText()));
    QVERIFY(buttonOf(agreement, "buttonAccept") && buttonOf(agreement, "buttonCancel"));
    QVERIFY(dialogs.alerts.isEmpty());
}

void LicenceAgreementTest::declineKeepsLoginScreen_data() {
    QTest::addColumn<bool>("byEscapeKey");
    QTest::newRow("decline button") << false;
    QTest::newRow("Escape key") << true;
}

void LicenceAgreementTest::declineKeepsLoginScreen() {
    QFETCH(bool, byEscapeKey);
    ScriptedDialogs dialogs;
    LoginWindowFixture login;
    login.type(QStringLiteral("typed before"), QStringLiteral("pw"));
    click(login.registerButton);
    const QPointer<QDialog> agreement = shownAgreement(login);
    QVERIFY(agreement);
    // The spy has to be connected before the answer is given, or the signal would go uncounted.
    // Its argument is the dialog's result: 0 for rejected, 1 for accepted.
    QSignalSpy answers(agreement.data(), &QDialog::finished);

    if (byEscapeKey)
        QTest::keyClick(agreement.data(), Qt::Key_Escape);
    else
        click(buttonOf(agreement, "buttonCancel"));

    QCOMPARE(answers.size(), 1);
    QCOMPARE(answers[0][0].toInt(), 0);
    // The controller lets go of the agreement at once, but the dialog may be deleted later from
    // the event loop, so its end is waited for.
    QVERIFY(!login.controller->eulaWindow());
    QTRY_VERIFY(agreement.isNull());
    QCOMPARE(visibleWindows(), QList<QWidget *>{&login.window});
    QCOMPARE(login.accountField->text(), QStringLiteral("typed before"));
    QCOMPARE(login.passwordField->text(), QStringLiteral("pw"));
    QCOMPARE(GlobalVariables::getUserIsLoggedIn(), QStringLiteral("0"));
    QCOMPARE(GlobalVariables::getGlobalAccountID(), untouchedAccountID);
    QVERIFY(!login.controller->setupMenuViewController());
    QVERIFY(dialogs.alerts.isEmpty());
}

void LicenceAgreementTest::declineThenAcceptLeavesOnlySetupWindow() {
    ScriptedDialogs dialogs;
    LoginWindowFixture login;
    click(login.registerButton);
    const QPointer<QDialog> declined = shownAgreement(login);
    click(buttonOf(declined, "buttonCancel"));
    // Waits for the first dialog to be gone, so the agreement answered below can only be the one
    // opened by the second click.
    QTRY_VERIFY(declined.isNull());

    click(login.registerButton);
    const QPointer<QDialog> agreement = shownAgreement(login);
    QVERIFY(agreement && agreement->isVisible());
    QSignalSpy answers(agreement.data(), &QDialog::finished);
    click(buttonOf(agreement, "buttonAccept"));

    QCOMPARE(answers.size(), 1);
    QCOMPARE(answers[0][0].toInt(), 1);
    SetupMenuViewController *setupMenu = login.controller->setupMenuViewController();
    QVERIFY(setupMenu);
    QCOMPARE(visibleWindows(), QList<QWidget *>{setupMenu->window()});
    QVERIFY(!login.window.isVisible());
    QVERIFY(setupMenu->accountInfoPane());
    QCOMPARE(setupMenu->tabView()->currentIndex(), 0);
    QVERIFY(!login.controller->eulaWindow());
    QTRY_VERIFY(agreement.isNull());
    // Accepting opens the setup window without logging in: the flag stays "0" and the account ID
    // keeps its starting value.
    QCOMPARE(GlobalVariables::getUserIsLoggedIn(), QStringLiteral("0"));
    QCOMPARE(GlobalVariables::getGlobalAccountID(), untouchedAccountID);
    QVERIFY(dialogs.alerts.isEmpty());
    // The marker is the only path in the list, so neither answer caused a request.
    QCOMPARE(pathsReceivedUpToMarker(service), QStringList{markerPath});
}

void LicenceAgreementTest::declineThenLoginSetsFlag() {
    // Replaces the probe from init, since this test needs its login request to be sent.
    WebServiceClient::setReachabilityProbe([] { return true; });
    ScriptedDialogs dialogs;
    LoginWindowFixture login;
    click(login.registerButton);
    click(buttonOf(shownAgreement(login), "buttonCancel"));
    QCOMPARE(GlobalVariables::getUserIsLoggedIn(), QStringLiteral("0"));

    login.type(QStringLiteral("owner"), QStringLiteral("secret"));
    click(login.loginButton);

    // The flag was seen at "0" above, so "1" here can only come from the login.
    QTRY_COMPARE_WITH_TIMEOUT(GlobalVariables::getUserIsLoggedIn(), QStringLiteral("1"), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(login.controller->setupMenuViewController(), 20000);
    QVERIFY(dialogs.alerts.isEmpty());
}

QTEST_MAIN(LicenceAgreementTest)
#include "tst_licence_agreement.moc"
