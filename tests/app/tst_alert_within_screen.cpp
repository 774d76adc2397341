// The message boxes' alerts, on the offscreen screen: a text of any length or width shows within the
// screen the alert is on, buttons and all; what does not fit is cut, each line at the alert's width
// with "…" and the lines beyond the last that fits counted in a line of their own. A text that fits is
// shown as it came.

#include "AlertTextBounds.h"
#include "MessageBoxDialogs.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {
QString numberedLines(int count) {
    QStringList lines;
    for (int line = 1; line <= count; ++line)
        lines.append(QStringLiteral("line %1 of the hub's answer").arg(line));
    return lines.join(u'\n');
}

// What the alert showed, taken while it is up, and then dismissed with its button.
struct ShownAlert {
    QRect frame;
    QRect button;
    QString text;
    QString informativeText;
    bool seen = false;
};

ShownAlert showAndDismiss(const QString &title, const QString &message) {
    ShownAlert shown;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || shown.seen)
            return;
        shown.seen = true;
        shown.frame = box->frameGeometry();
        QAbstractButton *ok = box->buttons().value(0);
        shown.button = ok ? QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size()) : QRect();
        shown.text = box->text();
        shown.informativeText = box->informativeText();
        if (ok)
            ok->click();
    });
    poll.start(0);
    MessageBoxDialogs().showAlert(title, message);
    return shown;
}
} // namespace

class AlertWithinScreenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void boundedText_data();
    void boundedText();
    void longLineCutWithinItself();
    void alertWithinItsScreen_data();
    void alertWithinItsScreen();
};

// Lines of one row each, as the fitting gives them (at most four characters, the rest cut).
void AlertWithinScreenTest::boundedText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxRows");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("charactersLeftOut");
    QTest::newRow("fits") << QStringLiteral("OK\n\r") << 3 << QStringLiteral("OK\n\r") << 0;
    QTest::newRow("exactly as many rows") << QStringLiteral("a\nb\nc") << 3 << QStringLiteral("a\nb\nc") << 0;
    QTest::newRow("one line more: the last row says so")
        << QStringLiteral("a\nb\nc\nd") << 3 << QStringLiteral("a\nb") << 3;
    QTest::newRow("a wide word cut") << QStringLiteral("abcdefgh\nxy") << 3 << QStringLiteral("abcd\nxy")
                                     << 0;
    QTest::newRow("no text") << QString() << 3 << QString() << 0;
}

void AlertWithinScreenTest::boundedText() {
    QFETCH(QString, text);
    QFETCH(int, maxRows);
    QFETCH(QString, shown);
    QFETCH(int, charactersLeftOut);
    const BoundedAlertText bounded = boundedAlertText(text, maxRows, [](QString &line) {
        line = line.left(4);
        return 1;
    });
    QCOMPARE(bounded.text, shown);
    QCOMPARE(bounded.text.isNull(), shown.isNull());
    QCOMPARE(bounded.charactersLeftOut, qsizetype(charactersLeftOut));
}

// A line of many rows is cut within itself.
void AlertWithinScreenTest::longLineCutWithinItself() {
    const QString text = QStringLiteral("first\n") + QString(100, u'x');
    const BoundedAlertText bounded =
        boundedAlertText(text, 6, [](QString &line) { return int((line.size() + 9) / 10); });
    // One row for "first", four of the ten the long line needs, the sixth for the note.
    QCOMPARE(bounded.text, QStringLiteral("first\n") + QString(40, u'x') + QChar(0x2026));
    QCOMPARE(bounded.charactersLeftOut, qsizetype(60));
}

void AlertWithinScreenTest::alertWithinItsScreen_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("cut");
    QTest::newRow("a short answer") << QStringLiteral("POWER OK\n\r") << QStringLiteral("Success") << false;
    QTest::newRow("a 300-line answer") << numberedLines(300) << QStringLiteral("ADC version number") << true;
    QTest::newRow("one word of 20000 characters")
        << QString(20000, u'7') << QStringLiteral("Wifi Firmware Version") << true;
    QTest::newRow("one line of 20000 characters in words")
        << QStringLiteral("CONNECTED ").repeated(2000) << QStringLiteral("Success") << true;
    QTest::newRow("a long message too") << numberedLines(300) << numberedLines(300) << true;
}

void AlertWithinScreenTest::alertWithinItsScreen() {
    QFETCH(QString, title);
    QFETCH(QString, message);
    QFETCH(bool, cut);
    const ShownAlert shown = showAndDismiss(title, message);
    QVERIFY(shown.seen);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(screen.contains(shown.frame), qPrintable(QStringLiteral("%1x%2 at %3,%4")
                                                          .arg(shown.frame.width())
                                                          .arg(shown.frame.height())
                                                          .arg(shown.frame.x())
                                                          .arg(shown.frame.y())));
    QVERIFY(screen.contains(shown.button));
    if (!cut) {
        QCOMPARE(shown.text, title);
        QCOMPARE(shown.informativeText, message);
        return;
    }
    // Every line shown is the answer's own line, whole or cut with "…"; what was left out is counted.
    QStringList shownLines = shown.text.split(u'\n');
    const QStringList lines = title.split(u'\n');
    const QRegularExpression note(QStringLiteral("^\\((\\d+) more characters not shown\\)$"));
    const QRegularExpressionMatch noted = note.match(shownLines.constLast());
    if (noted.hasMatch())
        shownLines.removeLast();
    QVERIFY(shownLines.size() <= lines.size());
    qsizetype consumed = 0;
    for (qsizetype line = 0; line < shownLines.size(); ++line) {
        const QString &original = lines.at(line);
        const QString &kept = shownLines.at(line);
        if (kept == original) {
            consumed += original.size() + 1;
            continue;
        }
        QVERIFY2(kept.endsWith(QChar(0x2026)), qPrintable(kept));
        QVERIFY(original.startsWith(kept.chopped(1)));
        consumed += kept.size() - 1;
    }
    if (noted.hasMatch())
        QCOMPARE(noted.captured(1).toLongLong(), qint64(title.size() - consumed));
    else
        QCOMPARE(shownLines.size(), lines.size());
}

QTEST_MAIN(AlertWithinScreenTest)
#include "tst_alert_within_screen.moc"
