// The program and the demo, started as a user starts them with LANGUAGE set, open their login window in
// that language: its title, as the X server has it, is the program's translation of "Log In".

#include "VirtualDisplay.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>
#include <csignal>

namespace {
const QString setupProgram = QStringLiteral(GRILLORA_SETUP_EXECUTABLE);
const QString demoProgram = QStringLiteral(GRILLORA_DEMO_EXECUTABLE);

// The X server's windows, one a line, as xwininfo lists them:
// 0x400006 "Anmelden — Grillora Setup": ("grillora-setup" "Grillora Setup")  440x190+0+0  +0+0
QString windowList() {
    QProcess xwininfo;
    xwininfo.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
    if (!xwininfo.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(xwininfo.readAllStandardOutput());
}

// The login window's title in the language, from the program's own translation.
QString loginTitleIn(const QString &language) {
    QTranslator translation;
    if (!translation.load(QStringLiteral("grillora-setup_") + language,
                          QStringLiteral(":/grillora/translations")))
        return QString();
    return translation.translate("MainWindow", "Log In");
}
} // namespace

class StartedLanguageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void loginWindowInTheUsersLanguage_data();
    void loginWindowInTheUsersLanguage();

private:
    VirtualDisplay display;
};

void StartedLanguageTest::initTestCase() {
    QVERIFY(display.start());
}

void StartedLanguageTest::loginWindowInTheUsersLanguage_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("language");
    for (const QString &language : {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")}) {
        QTest::addRow("program, %s", qPrintable(language)) << setupProgram << language;
        QTest::addRow("demo, %s", qPrintable(language)) << demoProgram << language;
    }
}

void StartedLanguageTest::loginWindowInTheUsersLanguage() {
    QFETCH(QString, program);
    QFETCH(QString, language);
    const QString title = loginTitleIn(language);
    QVERIFY(!title.isEmpty());
    QVERIFY(title != QStringLiteral("Log In"));
    // The window's name is its title, then the application's name after a dash; its class the program's.
    const auto windowNamed = [&program](const QString &name) {
        return QRegularExpression(QStringLiteral("\"%1( \u2014 [^\"]*)?\": \\(\"%2\"")
                                      .arg(QRegularExpression::escape(name),
                                           QRegularExpression::escape(QFileInfo(program).fileName())));
    };
    const QRegularExpression shown = windowNamed(title);
    QVERIFY(shown.isValid());

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("LANGUAGE"), language);
    QProcess started;
    started.setProcessEnvironment(environment);
    started.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    started.start(program, {});
    QVERIFY(started.waitForStarted());
    QTRY_VERIFY2_WITH_TIMEOUT(windowList().contains(shown) || started.state() != QProcess::Running,
                              qPrintable(windowList()), 60000);
    QVERIFY2(started.state() == QProcess::Running, started.readAllStandardOutput().constData());
    QVERIFY(!windowList().contains(windowNamed(QStringLiteral("Log In"))));

    QCOMPARE(::kill(pid_t(started.processId()), SIGTERM), 0);
    QVERIFY(started.waitForFinished(60000));
}

QTEST_GUILESS_MAIN(StartedLanguageTest)
#include "tst_started_language.moc"
