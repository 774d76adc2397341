// Every form the application makes, laid out as it first appears, in the light and in a dark palette (and,
// run again by ctest, at 200 % scale): no text is cut off, no two texts overlap, every text stands out
// from its background.

#include "AppTestSupport.h"
#include "ApplicationForms.h"
#include "ScriptedDialogs.h"
#include "SerialPortManager.h"
#include "StandinAccountService.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>
#include <algorithm>
#include <cmath>

namespace {
QPalette darkPalette() {
    QPalette dark;
    const QColor window(0x2b, 0x2d, 0x30), base(0x1e, 0x1f, 0x22), text(0xe8, 0xe8, 0xe8);
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, base);
    dark.setColor(QPalette::AlternateBase, window);
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Button, QColor(0x3c, 0x3f, 0x41));
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::ToolTipBase, base);
    dark.setColor(QPalette::ToolTipText, text);
    dark.setColor(QPalette::PlaceholderText, QColor(0x9a, 0x9a, 0x9a));
    dark.setColor(QPalette::Highlight, QColor(0x2f, 0x65, 0xca));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::BrightText, Qt::white);
    dark.setColor(QPalette::Link, QColor(0x8a, 0xb4, 0xf8));
    dark.setColor(QPalette::Light, QColor(0x50, 0x53, 0x56));
    dark.setColor(QPalette::Midlight, QColor(0x46, 0x49, 0x4b));
    dark.setColor(QPalette::Mid, QColor(0x32, 0x34, 0x36));
    dark.setColor(QPalette::Dark, QColor(0x18, 0x19, 0x1a));
    dark.setColor(QPalette::Shadow, Qt::black);
    return dark;
}

// The contrast ratio of two colours, as the Web Content Accessibility Guidelines measure it (1 to 21).
double contrastRatio(const QColor &first, const QColor &second) {
    const auto luminance = [](const QColor &colour) {
        const auto channel = [](double value) {
            return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
               0.0722 * channel(colour.blueF());
    };
    const double lighter = std::max(luminance(first), luminance(second));
    const double darker = std::min(luminance(first), luminance(second));
    return (lighter + 0.05) / (darker + 0.05);
}

bool showsText(const QWidget *widget) {
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return !label->text().isEmpty();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return !button->text().isEmpty();
    if (const auto *group = qobject_cast<const QGroupBox *>(widget))
        return !group->title().isEmpty();
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QComboBox *>(widget) ||
           qobject_cast<const QTabBar *>(widget) || qobject_cast<const QPlainTextEdit *>(widget);
}

bool isInside(const QWidget *widget, const QList<QWidget *> &inner) {
    return std::any_of(inner.begin(), inner.end(), [widget](const QWidget *form) {
        return form == widget || form->isAncestorOf(widget);
    });
}

// The widgets of the form that show text, as laid out on screen.
QList<QWidget *> textWidgets(const ApplicationForms::Form &form) {
    QList<QWidget *> widgets;
    for (QWidget *widget : form.root->findChildren<QWidget *>()) {
        if (widget->isVisibleTo(form.root) && !isInside(widget, form.inner) && showsText(widget))
            widgets.append(widget);
    }
    return widgets;
}

QString nameOf(const QWidget *widget) {
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// Why the widget's text does not fit it, or nothing.
QString clipping(const QWidget *widget) {
    const QSize size = widget->size();
    if (const auto *tabBar = qobject_cast<const QTabBar *>(widget)) {
        for (int index = 0; index < tabBar->count(); ++index) {
            if (tabBar->tabRect(index).width() <
                tabBar->fontMetrics().horizontalAdvance(tabBar->tabText(index)))
                return QStringLiteral("tab \"%1\" is narrower than its text").arg(tabBar->tabText(index));
        }
        return {};
    }
    if (const auto *label = qobject_cast<const QLabel *>(widget); label && label->wordWrap()) {
        if (size.height() < label->heightForWidth(size.width()))
            return QStringLiteral("%1 px high for text that needs %2")
                .arg(size.height())
                .arg(label->heightForWidth(size.width()));
        return {};
    }
    const QSize needed = widget->minimumSizeHint();
    if (size.width() < needed.width() || size.height() < needed.height())
        return QStringLiteral("%1x%2 for text that needs %3x%4")
            .arg(size.width())
            .arg(size.height())
            .arg(needed.width())
            .arg(needed.height());
    return {};
}

QRect rectInForm(const QWidget *widget, const QWidget *root) {
    return QRect(widget->mapTo(root, QPoint(0, 0)), widget->size());
}
} // namespace

class FormLayoutTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void textFitsAndStandsOut_data();
    void textFitsAndStandsOut();

private:
    StandinAccountService service;
    QPalette originalPalette;
};

void FormLayoutTest::initTestCase() {
    QVERIFY(AppTestSupport::connectClientTo(service));
    SerialPortManager::shared().useGivenDevices({});
    originalPalette = QApplication::palette();
}

void FormLayoutTest::cleanup() {
    QApplication::setPalette(originalPalette);
}

void FormLayoutTest::textFitsAndStandsOut_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<bool>("dark");
    for (const QString &form : ApplicationForms::names()) {
        QTest::addRow("%s, light", qPrintable(form)) << form << false;
        QTest::addRow("%s, dark", qPrintable(form)) << form << true;
    }
}

void FormLayoutTest::textFitsAndStandsOut() {
    QFETCH(QString, form);
    QFETCH(bool, dark);
    if (dark)
        QApplication::setPalette(darkPalette());
    ScriptedDialogs dialogs;
    ApplicationForms forms;
    const ApplicationForms::Form opened = forms.open(form);
    QVERIFY(opened.root);
    QWidget *window = opened.root->window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCOMPARE(window->devicePixelRatio(),
             qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble());
    QVERIFY(window->width() >= window->minimumSizeHint().width());
    QVERIFY(window->height() >= window->minimumSizeHint().height());

    const QList<QWidget *> widgets = textWidgets(opened);
    QStringList problems;
    for (const QWidget *widget : widgets) {
        if (const QString clipped = clipping(widget); !clipped.isEmpty())
            problems.append(QStringLiteral("%1 is cut off: %2").arg(nameOf(widget), clipped));
        if (widget->isEnabled()) {
            const QPalette &palette = widget->palette();
            const double ratio = contrastRatio(palette.color(widget->foregroundRole()),
                                               palette.color(widget->backgroundRole()));
            if (ratio < 4.5)
                problems.append(
                    QStringLiteral("%1: contrast %2 to 1").arg(nameOf(widget)).arg(ratio, 0, 'f', 1));
        }
    }
    for (qsizetype first = 0; first < widgets.size(); ++first) {
        for (qsizetype second = first + 1; second < widgets.size(); ++second) {
            const QWidget *a = widgets.at(first);
            const QWidget *b = widgets.at(second);
            if (a->isAncestorOf(b) || b->isAncestorOf(a))
                continue;
            if (rectInForm(a, opened.root).intersects(rectInForm(b, opened.root)))
                problems.append(QStringLiteral("%1 overlaps %2").arg(nameOf(a), nameOf(b)));
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

QTEST_MAIN(FormLayoutTest)
#include "tst_form_layout.moc"
