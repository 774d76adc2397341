// Every form the application makes, laid out as it first appears, in the light and in a dark palette (run
// by ctest on a 1280x720 screen at 100 % and on a 1920x1080 screen at 200 %): no text is cut off or
// touches its button's edges, no two texts overlap, every text stands out from its background; every
// window fits its screen with room for a title bar, its status bar on screen and no taller than its line,
// and a busy bar that appears does not make the form grow. An alert is wide enough for the system's
// longest texts in three lines and its whole window title. All of it in the language LANGUAGE names, as the
// program starts (ctest runs it in English, in the pseudo-language and in each translation).

#include "AppTestSupport.h"
#include "ApplicationForms.h"
#include "MessageBoxDialogs.h"
#include "ProgramTranslations.h"
#include "ScriptedDialogs.h"
#include "SerialPortManager.h"
#include "StandinAccountService.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QMessageBox>
#include <QPalette>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {
// What a window manager's title bar takes above a window, at least.
constexpr int titleBarHeight = 40;
// Room a push button's caption has on either side, at least.
constexpr int captionRoom = 6;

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
    if (const auto *button = qobject_cast<const QPushButton *>(widget)) {
        const int room = (size.width() - button->fontMetrics().horizontalAdvance(button->text())) / 2;
        if (room < captionRoom)
            return QStringLiteral("its caption has %1 px on either side").arg(room);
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

// The part of the widget that is on show in the form: inside every widget that holds it (a scroll area's
// view shows only part of what it holds).
QRect shownRectInForm(const QWidget *widget, const QWidget *root) {
    QRect shown(widget->mapTo(root, QPoint(0, 0)), widget->size());
    for (const QWidget *holder = widget->parentWidget(); holder && holder != root;
         holder = holder->parentWidget())
        shown &= QRect(holder->mapTo(root, QPoint(0, 0)), holder->size());
    return shown;
}

// What is wrong with the form as laid out: texts cut off, too little contrast, texts that overlap.
QStringList layoutProblems(const ApplicationForms::Form &form) {
    const QList<QWidget *> widgets = textWidgets(form);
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
            if (shownRectInForm(a, form.root).intersects(shownRectInForm(b, form.root)))
                problems.append(QStringLiteral("%1 overlaps %2").arg(nameOf(a), nameOf(b)));
        }
    }
    return problems;
}

// The screen the test runs on, as its rows name it: "1280×720 at 100 %".
QString screenName() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize pixels = screen->geometry().size() * screen->devicePixelRatio();
    return QStringLiteral("%1×%2 at %3 %")
        .arg(pixels.width())
        .arg(pixels.height())
        .arg(qRound(screen->devicePixelRatio() * 100));
}

// Lines a label's text takes at the label's width.
int linesOf(const QLabel *label) {
    if (label->text().isEmpty())
        return 0;
    const int height = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
    const int margins = label->contentsMargins().top() + label->contentsMargins().bottom();
    return qRound(double(height - margins) / label->fontMetrics().lineSpacing());
}

// Opens the form and waits for its window to be on screen with its layouts done: the window, or null when
// either failed.
QWidget *openOnScreen(ApplicationForms &forms, const QString &name, ApplicationForms::Form &opened) {
    opened = forms.open(name);
    if (!opened.root)
        return nullptr;
    QWidget *window = opened.root->window();
    if (!QTest::qWaitForWindowExposed(window))
        return nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    return window;
}
} // namespace

class FormLayoutTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void textFitsAndStandsOut_data();
    void textFitsAndStandsOut();
    void windowFitsTheScreen_data();
    void windowFitsTheScreen();
    void busyBarsKeepTheirRoom_data();
    void busyBarsKeepTheirRoom();
    void alertIsReadable_data();
    void alertIsReadable();

private:
    StandinAccountService service;
    QPalette originalPalette;
};

void FormLayoutTest::initTestCase() {
    ProgramTranslations::install();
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
    ApplicationForms::Form opened;
    QWidget *window = openOnScreen(forms, form, opened);
    QVERIFY(window);
    QCOMPARE(window->devicePixelRatio(),
             qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble());
    QVERIFY(window->width() >= window->minimumSizeHint().width());
    QVERIFY(window->height() >= window->minimumSizeHint().height());

    const QStringList problems = layoutProblems(opened);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

void FormLayoutTest::windowFitsTheScreen_data() {
    QTest::addColumn<QString>("form");
    for (const QString &form : ApplicationForms::names())
        QTest::addRow("%s, %s", qPrintable(form), qPrintable(screenName())) << form;
}

void FormLayoutTest::windowFitsTheScreen() {
    QFETCH(QString, form);
    ScriptedDialogs dialogs;
    ApplicationForms forms;
    ApplicationForms::Form opened;
    QWidget *window = openOnScreen(forms, form, opened);
    QVERIFY(window);

    const QSize room = window->screen()->availableGeometry().size() - QSize(0, titleBarHeight);
    const QSize frame = window->frameGeometry().size();
    QVERIFY2(frame.width() <= room.width() && frame.height() <= room.height(),
             qPrintable(QStringLiteral("%1x%2 with its frame, the screen has room for %3x%4")
                            .arg(frame.width())
                            .arg(frame.height())
                            .arg(room.width())
                            .arg(room.height())));
    if (const auto *mainWindow = qobject_cast<QMainWindow *>(window);
        mainWindow && mainWindow->findChild<QStatusBar *>(QString(), Qt::FindDirectChildrenOnly)) {
        const QStatusBar *statusBar = mainWindow->statusBar();
        QVERIFY(statusBar->isVisible());
        QVERIFY(window->rect().contains(statusBar->geometry()));
        const auto *line = statusBar->findChild<QLabel *>(QStringLiteral("hubStatusLabel"));
        QVERIFY(line);
        const int lineHeight = line->fontMetrics()
                                   .boundingRect(QRect(0, 0, line->contentsRect().width(), 10000),
                                                 Qt::TextWordWrap, line->text())
                                   .height();
        QVERIFY2(statusBar->height() <= lineHeight + 2 * statusBar->fontMetrics().height(),
                 qPrintable(QStringLiteral("the status bar is %1 px high for a line of %2 px")
                                .arg(statusBar->height())
                                .arg(lineHeight)));
    }
    // Everything on the window, the pane on show included.
    const QStringList problems = layoutProblems({window, {}});
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

void FormLayoutTest::busyBarsKeepTheirRoom_data() {
    QTest::addColumn<QString>("form");
    const QString paneSuffix = QStringLiteral(" pane");
    for (const QString &form :
         {QStringLiteral("login window"),
          QCoreApplication::translate("SetupMenuViewController", "Wifi Setup") + paneSuffix,
          QCoreApplication::translate("SetupMenuViewController", "Utilities") + paneSuffix})
        QTest::addRow("%s", qPrintable(form)) << form;
}

// A bar shown while the form waits, or while it sends a firmware file, takes no room the form did not
// already keep for it: the form does not grow, so the window and its status bar stay where they were.
void FormLayoutTest::busyBarsKeepTheirRoom() {
    QFETCH(QString, form);
    ScriptedDialogs dialogs;
    ApplicationForms forms;
    ApplicationForms::Form opened;
    QWidget *window = openOnScreen(forms, form, opened);
    QVERIFY(window);
    QList<QProgressBar *> bars;
    for (QProgressBar *bar : opened.root->findChildren<QProgressBar *>()) {
        if (!isInside(bar, opened.inner) && bar->isHidden())
            bars.append(bar);
    }
    QVERIFY(!bars.isEmpty());
    const QSize minimum = opened.root->minimumSizeHint();
    const QSize windowSize = window->size();
    for (QProgressBar *bar : std::as_const(bars))
        bar->show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCOMPARE(opened.root->minimumSizeHint().height(), minimum.height());
    QCOMPARE(window->size(), windowSize);
    const QStringList problems = layoutProblems(opened);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

void FormLayoutTest::alertIsReadable_data() {
    QTest::addColumn<bool>("question");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    // In the language installed, as the program shows them.
    const auto shown = [](const char *context, const char *source) {
        return QCoreApplication::translate(context, source);
    };
    QTest::addRow("account ID help, %s", qPrintable(screenName()))
        << false << shown("AccountInfoViewController", "Help")
        << shown("AccountInfoViewController",
                 "The account ID is created by the user. It must be letters and/or numbers with no spaces.");
    QTest::addRow("guest password like the password, %s", qPrintable(screenName()))
        << false << shown("PaneAlerts", "ERROR")
        << shown("AccountSaveChecks",
                 "Guest Passwords cannot be the same as password.Please re-enter the passwords");
    QTest::addRow("no network, %s", qPrintable(screenName()))
        << false << shown("PaneAlerts", "Wi-Fi not connected")
        << shown("PaneAlerts", "Please check your connection and try again");
    QTest::addRow("firmware question, %s", qPrintable(screenName()))
        << true
        << shown("UtilitiesViewController",
                 "You must have downloaded the update file(grillora.hex) from %1"
                 " downloads before proceeding. Do you want to proceed with updating the Grillora Firmware?")
               .arg(QStringLiteral("www.grillora.com"))
        << QString();
}

void FormLayoutTest::alertIsReadable() {
    QFETCH(bool, question);
    QFETCH(QString, title);
    QFETCH(QString, message);
    QApplication::setApplicationDisplayName(QStringLiteral("Grillora Setup"));
    // The pseudo-language's texts are some 40 % longer, their padding one word that does not break.
    const bool pseudo = ProgramTranslations::candidates(QLocale::system().uiLanguages()).value(0) ==
                        QLatin1String(ProgramTranslations::pseudoLanguage);
    const int mostLines = pseudo ? 5 : 3;
    QStringList problems;
    bool seen = false;
    QTimer look;
    connect(&look, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        look.stop();
        seen = true;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        for (const char *name : {"qt_msgbox_label", "qt_msgbox_informativelabel"}) {
            const auto *label = box->findChild<QLabel *>(QLatin1String(name));
            if (label && label->isVisible() && linesOf(label) > mostLines)
                problems.append(
                    QStringLiteral("\"%1\" takes %2 lines").arg(label->text()).arg(linesOf(label)));
        }
        const int titleWidth =
            QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(box->windowTitle());
        if (box->width() < titleWidth + 150)
            problems.append(
                QStringLiteral("%1 px wide for a title of %2 px").arg(box->width()).arg(titleWidth));
        if (box->frameGeometry().width() > box->screen()->availableGeometry().width())
            problems.append(QStringLiteral("wider than the screen: %1 px").arg(box->frameGeometry().width()));
        box->done(0);
    });
    look.start(10);
    MessageBoxDialogs dialogs;
    if (question)
        dialogs.askYesNo(title, message);
    else
        dialogs.showAlert(title, message);
    QVERIFY(seen);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

QTEST_MAIN(FormLayoutTest)
#include "tst_form_layout.moc"
