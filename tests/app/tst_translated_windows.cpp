// Every window, pane and alert a user meets on the way through the program, in the pseudo-language and in
// each language the program has: no text of the program's own is left in English. Each screen is opened
// twice, without a translation and with one, and the texts it shows are paired in the order they appear:
// in the pseudo-language every text of the program's is marked at both ends, in a language none is the
// English source unless it is the same in that language (a name, an abbreviation, a number).

#include "AppTestSupport.h"
#include "ApplicationForms.h"
#include "IntelHexCheck.h"
#include "ScriptedDialogs.h"
#include "SerialPortManager.h"
#include "StandinAccountService.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTest>
#include <QTranslator>
#include <memory>
#include <utility>

namespace {
const QString pseudoLanguage = QStringLiteral("en_XA");

// A text on a screen: where it is ("a QLabel's text"), and what it says.
struct ShownText {
    QString where;
    QString text;
};

// The texts a user sees on the widget and in it: captions, labels, titles, placeholders, list items, tool
// tips, menus. What the user typed is left out.
void collectTexts(QWidget *widget, QList<ShownText> &texts) {
    const auto add = [&texts, widget](const char *what, const QString &text) {
        if (!text.trimmed().isEmpty())
            texts.append({QStringLiteral("%1 %2 (%3)")
                              .arg(QString::fromLatin1(widget->metaObject()->className()),
                                   QString::fromLatin1(what), widget->objectName()),
                          text});
    };
    if (widget->isWindow())
        add("title", widget->windowTitle());
    add("tool tip", widget->toolTip());
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        add("text", label->text());
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        add("caption", button->text());
    if (const auto *group = qobject_cast<const QGroupBox *>(widget))
        add("title", group->title());
    if (const auto *field = qobject_cast<const QLineEdit *>(widget))
        add("placeholder", field->placeholderText());
    if (const auto *list = qobject_cast<const QComboBox *>(widget)) {
        for (int index = 0; index < list->count(); ++index)
            add("item", list->itemText(index));
    }
    if (const auto *tabs = qobject_cast<const QTabBar *>(widget)) {
        for (int index = 0; index < tabs->count(); ++index)
            add("tab", tabs->tabText(index));
    }
    if (const auto *menuBar = qobject_cast<const QMenuBar *>(widget)) {
        for (const QAction *action : menuBar->actions()) {
            add("menu", action->text());
            if (action->menu()) {
                for (const QAction *item : action->menu()->actions())
                    add("menu item", item->text());
            }
        }
    }
}

QList<ShownText> textsOf(QWidget *root) {
    QList<ShownText> texts;
    collectTexts(root, texts);
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        if (widget->isVisibleTo(root))
            collectTexts(widget, texts);
    }
    return texts;
}

// The screens, each opened as a user opens it, from a freshly started application.
const QStringList screens = {
    QStringLiteral("login window"),
    QStringLiteral("licence agreement"),
    QStringLiteral("setup window"),
    QStringLiteral("pane 1"),
    QStringLiteral("pane 2"),
    QStringLiteral("pane 3"),
    QStringLiteral("pane 4"),
    QStringLiteral("Hub traffic window"),
    QStringLiteral("About"),
    QStringLiteral("login alerts"),
    QStringLiteral("firmware file check"),
};

// A file for each problem the firmware file check names, as the warning before sending shows it.
const QList<QStringList> brokenFirmwareFiles = {
    {QStringLiteral("Not a firmware file")},
    {QStringLiteral(":00000001FG")},
    {QStringLiteral(":00")},
    {QStringLiteral(":0100000000")},
    {QStringLiteral(":00000001FE")},
    {QStringLiteral(":00000006FA")},
    {QStringLiteral(":0100000100FE")},
    {QStringLiteral(":00000001FF"), QStringLiteral("left over")},
    {QStringLiteral(":0000000000")},
};

QAction *menuAction(QWidget *window, const char *name) {
    const auto *mainWindow = qobject_cast<QMainWindow *>(window);
    return mainWindow ? mainWindow->menuBar()->findChild<QAction *>(QString::fromLatin1(name)) : nullptr;
}

// The texts the screen shows in the language installed now; empty when the way there failed.
QList<ShownText> textsOfScreen(const QString &screen) {
    ScriptedDialogs dialogs;
    ApplicationForms forms;
    const auto alertTexts = [&dialogs] {
        QList<ShownText> texts;
        for (const ScriptedDialogs::Alert &alert : std::as_const(dialogs.alerts)) {
            texts.append({QStringLiteral("alert title"), alert.title});
            texts.append({QStringLiteral("alert message"), alert.message});
        }
        return texts;
    };
    if (screen.startsWith(QStringLiteral("pane "))) {
        const int index = screen.section(QLatin1Char(' '), 1).toInt() - 1;
        const QStringList names = ApplicationForms::names();
        const ApplicationForms::Form pane = forms.open(names.value(3 + index));
        return pane.root ? textsOf(pane.root) : QList<ShownText>();
    }
    if (screen == QStringLiteral("firmware file check")) {
        QList<ShownText> texts;
        for (const QStringList &file : brokenFirmwareFiles) {
            const QString problem = IntelHexCheck::firstProblem(file);
            if (problem.isEmpty())
                return {};
            texts.append({QStringLiteral("file check warning"), problem});
        }
        return texts;
    }
    if (screen == QStringLiteral("login alerts")) {
        // The Login button with nothing typed, then with an account ID only.
        QWidget *window = forms.open(QStringLiteral("login window")).root;
        auto *login = window->findChild<QPushButton *>(QStringLiteral("loginButton"));
        auto *account = window->findChild<QLineEdit *>(QStringLiteral("accountId"));
        if (!login || !account)
            return {};
        AppTestSupport::click(login);
        account->setText(QStringLiteral("someone"));
        AppTestSupport::click(login);
        return alertTexts();
    }
    const bool fromSetupWindow =
        screen == QStringLiteral("Hub traffic window") || screen == QStringLiteral("About");
    const ApplicationForms::Form form = forms.open(fromSetupWindow ? QStringLiteral("setup window") : screen);
    if (!form.root)
        return {};
    if (!fromSetupWindow)
        return textsOf(form.root);
    QWidget *window = form.root->window();
    if (screen == QStringLiteral("About")) {
        QAction *about = menuAction(window, "aboutAction");
        if (!about)
            return {};
        about->trigger();
        return alertTexts();
    }
    QAction *traffic = menuAction(window, "hubTrafficAction");
    if (!traffic)
        return {};
    traffic->trigger();
    // A window of its own over the setup window.
    for (QWidget *widget : QApplication::allWidgets()) {
        if (widget->isWindow() && widget->isVisible() &&
            widget->objectName() == QStringLiteral("HubTrafficViewController"))
            return textsOf(widget);
    }
    return {};
}

// Texts that are the same in every language: no letters at all (numbers, signs), the product's and the
// standards' names, the hub's and the service's words, paths.
bool sameInEveryLanguage(const QString &text) {
    static const QSet<QString> names = {
        QStringLiteral("OK"),      QStringLiteral("Grillora"),   QStringLiteral("WPA2"),
        QStringLiteral("WPA"),     QStringLiteral("WEP"),        QStringLiteral("WPA mixed"),
        QStringLiteral("MAC"),     QStringLiteral("ADC"),        QStringLiteral("Grillora Setup"),
        QStringLiteral("Wi-Fi"),   QStringLiteral("SSID"),       QStringLiteral("Hub"),
        QStringLiteral("WEP-64"),  QStringLiteral("WEP-128"),    QStringLiteral("WPA1"),
        QStringLiteral("Celsius"), QStringLiteral("Fahrenheit"),
    };
    static const QRegularExpression noLetters(QStringLiteral("^[^\\p{L}]*$"));
    static const QRegularExpression path(QStringLiteral("^/\\S*$"));
    return names.contains(text) || noLetters.match(text).hasMatch() || path.match(text).hasMatch();
}

// Texts the same as the English source in that language.
bool sameInLanguage(const QString &language, const QString &text) {
    static const QHash<QString, QSet<QString>> same = {
        {QStringLiteral("de"), {QStringLiteral("Name")}},
        {QStringLiteral("fr"), {QStringLiteral("E-mail")}},
        {QStringLiteral("es"), {QStringLiteral("ERROR")}},
    };
    return same.value(language).contains(text);
}

bool isMarked(const QString &text) {
    return text.startsWith(QStringLiteral("[!!")) && text.endsWith(QStringLiteral("!!]"));
}

// The program's translation into the language, and Qt's own, installed for the object's life.
class InstalledLanguage {
public:
    explicit InstalledLanguage(const QString &language) {
        loaded =
            own.load(QStringLiteral("grillora-setup_") + language, QStringLiteral(":/grillora/translations"));
        if (loaded)
            QCoreApplication::installTranslator(&own);
        if (language != pseudoLanguage &&
            qt.load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&qt);
    }
    ~InstalledLanguage() {
        QCoreApplication::removeTranslator(&qt);
        QCoreApplication::removeTranslator(&own);
    }
    InstalledLanguage(const InstalledLanguage &) = delete;
    InstalledLanguage &operator=(const InstalledLanguage &) = delete;

    bool loaded = false;

private:
    QTranslator own;
    QTranslator qt;
};
} // namespace

class TranslatedWindowsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void noTextLeftInEnglish_data();
    void noTextLeftInEnglish();

private:
    StandinAccountService service;
};

void TranslatedWindowsTest::initTestCase() {
    QVERIFY(AppTestSupport::connectClientTo(service));
    SerialPortManager::shared().useGivenDevices({});
}

void TranslatedWindowsTest::noTextLeftInEnglish_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("screen");
    for (const QString &language :
         {pseudoLanguage, QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")}) {
        for (const QString &screen : screens)
            QTest::addRow("%s, %s", qPrintable(language), qPrintable(screen)) << language << screen;
    }
}

void TranslatedWindowsTest::noTextLeftInEnglish() {
    QFETCH(QString, language);
    QFETCH(QString, screen);
    const QList<ShownText> english = textsOfScreen(screen);
    QVERIFY(!english.isEmpty());
    QList<ShownText> translated;
    {
        const InstalledLanguage installed(language);
        QVERIFY(installed.loaded);
        translated = textsOfScreen(screen);
    }
    QStringList wheres;
    for (const ShownText &shown : translated)
        wheres.append(shown.where);
    QStringList englishWheres;
    for (const ShownText &shown : english)
        englishWheres.append(shown.where);
    QCOMPARE(wheres, englishWheres);

    QStringList problems;
    for (qsizetype index = 0; index < english.size(); ++index) {
        const QString &source = english.at(index).text;
        const QString &text = translated.at(index).text;
        const bool own = !sameInEveryLanguage(source);
        const bool leftInEnglish = language == pseudoLanguage
                                       ? own && !isMarked(text)
                                       : own && text == source && !sameInLanguage(language, source);
        if (!leftInEnglish)
            continue;
        problems.append(QStringLiteral("%1: \"%2\"").arg(english.at(index).where, text));
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

QTEST_MAIN(TranslatedWindowsTest)
#include "tst_translated_windows.moc"
