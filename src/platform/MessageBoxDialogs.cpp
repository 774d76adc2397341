#include "MessageBoxDialogs.h"

#include "AlertTextBounds.h"
#include "ModalPlacement.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <climits>

namespace {
// An alert's text is this many average characters wide, so that a sentence or two take three lines.
constexpr int textWidthInCharacters = 64;
// Beside the window title, a window manager puts the window's icon and its buttons.
constexpr int titleBarButtonsWidth = 160;
// Kept free on either side when the screen is narrower than the alert would be.
constexpr int screenMargin = 16;

// Of the screen's height, what the box's frame, margins and buttons take besides its two texts.
constexpr int heightBesideTheTexts = 200;
// Of the box's width, what its margins take beside a line of text.
constexpr int widthBesideALine = 48;
// The fewest lines each text keeps, however small the screen.
constexpr int fewestLines = 2;
// Taller than any text is wrapped to.
constexpr int unboundedHeight = 16777216;
// The most characters an alert counts as left out.
constexpr qsizetype countedCharacters = INT_MAX;

// The rows a text takes, wrapped at its words.
int wrappedRows(const QString &text, const QFontMetrics &metrics, int lineWidth) {
    const QRect wrapped =
        metrics.boundingRect(QRect(0, 0, lineWidth, unboundedHeight), Qt::TextWordWrap, text);
    return wrapped.height() / metrics.lineSpacing();
}

// As wide as a sentence or two in three lines, and as the window title needs, within the screen.
int readableWidth(const QMessageBox &box) {
    const QFontMetrics textMetrics(box.font());
    const QFontMetrics titleMetrics(QApplication::font("QMdiSubWindowTitleBar"));
    int width = qMax(textMetrics.averageCharWidth() * textWidthInCharacters,
                     titleMetrics.horizontalAdvance(box.windowTitle()) + titleBarButtonsWidth);
    if (const QScreen *screen = box.screen())
        width = qMin(width, screen->availableGeometry().width() - 2 * screenMargin);
    return width;
}

// A message box makes itself as narrow as its longest word; an empty row as wide as the text should be
// makes it wider. Setting the icon lays the box out anew, so this comes last.
void makeReadable(QMessageBox &box) {
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    grid->addItem(new QSpacerItem(readableWidth(box), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

// A line with no word wider than the box; the rows it takes there, wrapped at its words.
int fitToWidth(QString &line, const QFontMetrics &metrics, int lineWidth) {
    QStringList words = line.split(QLatin1Char(' '));
    for (QString &word : words) {
        if (metrics.horizontalAdvance(word) > lineWidth)
            word = metrics.elidedText(word, Qt::ElideRight, lineWidth);
    }
    line = words.join(QLatin1Char(' '));
    return wrappedRows(line, metrics, lineWidth);
}

// A text as the box shows it: no word wider than the box, no more rows than the screen has room for, the
// characters left out counted in the last.
QString shownText(const QString &text, int maxRows, const QFontMetrics &metrics, int lineWidth) {
    const BoundedAlertText bounded = boundedAlertText(
        text, maxRows, [&metrics, lineWidth](QString &line) { return fitToWidth(line, metrics, lineWidth); });
    if (bounded.charactersLeftOut == 0)
        return bounded.text;
    const int leftOut = int(std::min(bounded.charactersLeftOut, countedCharacters));
    return QCoreApplication::translate("MessageBoxDialogs", "%1\n(%n more characters not shown)", nullptr,
                                       leftOut)
        .arg(bounded.text);
}

// Both texts within the screen the box is on, so that its buttons are always there too: the title (the
// hub's or the service's text, as it came) takes up to half the rows, the message the rest.
void prepare(QMessageBox &box, const QString &title, const QString &message) {
    box.setWindowTitle(QApplication::applicationDisplayName());
    box.setTextFormat(Qt::PlainText);
    const QFontMetrics metrics(box.font());
    const int lineWidth = qMax(readableWidth(box) - widthBesideALine, metrics.averageCharWidth());
    const int screenHeight = box.screen() ? box.screen()->availableGeometry().height() : 0;
    const int lines = qMax(2 * fewestLines, (screenHeight - heightBesideTheTexts) / metrics.lineSpacing());
    const QString shownTitle = shownText(title, lines / 2, metrics, lineWidth);
    const int titleRows = shownTitle.isEmpty() ? 0 : wrappedRows(shownTitle, metrics, lineWidth);
    box.setText(shownTitle);
    box.setInformativeText(shownText(message, qMax(fewestLines, lines - titleRows), metrics, lineWidth));
    box.setWindowModality(Qt::ApplicationModal);
}
} // namespace

void MessageBoxDialogs::showAlert(const QString &title, const QString &message) {
    showAlertOver(nullptr, title, message);
}

void MessageBoxDialogs::showAlertOver(QWidget *window, const QString &title, const QString &message) {
    QMessageBox box;
    prepare(box, title, message);
    box.setIcon(QMessageBox::NoIcon);
    box.addButton(QCoreApplication::translate("MessageBoxDialogs", "OK"), QMessageBox::AcceptRole);
    makeReadable(box);
    placeOverWindow(box, window);
    box.exec();
}

void MessageBoxDialogs::showAlertWithDetail(const QString &title, const QString &message,
                                            const QString &detail) {
    showAlertOver(nullptr, title, detail.isEmpty() ? message : message + QStringLiteral("\n\n") + detail);
}

bool MessageBoxDialogs::askYesNo(const QString &title, const QString &message, DefaultAnswer defaultAnswer) {
    QMessageBox box;
    prepare(box, title, message);
    box.setIcon(QMessageBox::Warning);
    QPushButton *yes =
        box.addButton(QCoreApplication::translate("MessageBoxDialogs", "Yes"), QMessageBox::YesRole);
    QPushButton *no =
        box.addButton(QCoreApplication::translate("MessageBoxDialogs", "No"), QMessageBox::NoRole);
    box.setDefaultButton(defaultAnswer == DefaultAnswer::Yes ? yes : no);
    box.setEscapeButton(no);
    makeReadable(box);
    box.exec();
    return box.clickedButton() == static_cast<QAbstractButton *>(yes);
}

QString MessageBoxDialogs::chooseFile(const QString &caption, const QString &startFolder) {
    QFileDialog dialog(nullptr, caption, startFolder);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

QString MessageBoxDialogs::chooseFileToSave(const QString &caption, const QString &suggestedName) {
    QFileDialog dialog(nullptr, caption);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.selectFile(suggestedName);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}
