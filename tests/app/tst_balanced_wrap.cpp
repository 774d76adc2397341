// The status line's wrapping: a text that fits stays on one line; one that does not is wrapped at the
// narrowest width that takes no more lines, and its last line never holds one word on its own.

#include "BalancedWrap.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTest>
#include <QTextLayout>

namespace {
// The lines a text takes when laid out at that width, as Qt's text layout breaks it.
QStringList linesAt(const QString &text, const QFont &font, int width) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

const QString notOpen = QStringLiteral("Serial device /tmp/grillora-demo-Xy12Ab/dev/ttyUSB0: not open; the "
                                       "Register Grillora, Wifi Setup and Utilities tabs open it");
const QString refused = QStringLiteral("No permission to open /dev/ttyUSB0: ask the computer's administrator "
                                       "for the right to read and write it");
const QString inUse = QStringLiteral(
    "/dev/ttyUSB0 is in use by another program: close that program, then select the tab again");
} // namespace

class BalancedWrapTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void wrapsIntoEvenLines_data();
    void wrapsIntoEvenLines();
};

void BalancedWrapTest::wrapsIntoEvenLines_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("share");
    // Each text at widths from a little under its whole length down to a third of it.
    const QList<QPair<const char *, QString>> texts = {
        {"not open", notOpen}, {"refused", refused}, {"in use", inUse}};
    for (const auto &[name, text] : texts) {
        for (const double share : {1.2, 0.98, 0.9, 0.75, 0.6, 0.5, 0.45, 0.35})
            QTest::addRow("%s, %d %% of its length", name, int(share * 100)) << text << share;
    }
}

void BalancedWrapTest::wrapsIntoEvenLines() {
    QFETCH(QString, text);
    QFETCH(double, share);
    const QFont font = QApplication::font();
    const QFontMetrics metrics(font);
    const int width = int(metrics.horizontalAdvance(text) * share);
    const QStringList given = linesAt(text, font, width);

    const WrappedText wrapped = balancedWrap(metrics, text, width);
    QVERIFY(wrapped.width <= width);
    const QStringList lines = linesAt(text, font, wrapped.width);
    QCOMPARE(lines.size(), given.size());
    QCOMPARE(wrapped.lines, given.size());
    QCOMPARE(wrapped.height,
             metrics.boundingRect(QRect(0, 0, wrapped.width, 10000), Qt::TextWordWrap, text).height());
    if (lines.size() > 1)
        QVERIFY2(lines.constLast().contains(QLatin1Char(' ')), qPrintable(lines.join(QStringLiteral(" | "))));
    // One pixel narrower, it would take another line.
    if (lines.size() > 1)
        QCOMPARE(linesAt(text, font, wrapped.width - 1).size(), lines.size() + 1);
}

QTEST_MAIN(BalancedWrapTest)
#include "tst_balanced_wrap.moc"
