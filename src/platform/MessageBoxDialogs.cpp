#include "MessageBoxDialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

namespace {
// An alert's text is this many average characters wide, so that a sentence or two take three lines.
constexpr int textWidthInCharacters = 64;
// Beside the window title, a window manager puts the window's icon and its buttons.
constexpr int titleBarButtonsWidth = 160;
// Kept free on either side when the screen is narrower than the alert would be.
constexpr int screenMargin = 16;

// A message box makes itself as narrow as its longest word; an empty row as wide as the text should be
// makes it wider. Setting the icon lays the box out anew, so this comes last.
void makeReadable(QMessageBox &box) {
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    const QFontMetrics textMetrics(box.font());
    const QFontMetrics titleMetrics(QApplication::font("QMdiSubWindowTitleBar"));
    int width = qMax(textMetrics.averageCharWidth() * textWidthInCharacters,
                     titleMetrics.horizontalAdvance(box.windowTitle()) + titleBarButtonsWidth);
    if (const QScreen *screen = box.screen())
        width = qMin(width, screen->availableGeometry().width() - 2 * screenMargin);
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

void prepare(QMessageBox &box, const QString &title, const QString &message) {
    box.setWindowTitle(QApplication::applicationDisplayName());
    box.setTextFormat(Qt::PlainText);
    box.setText(title);
    box.setInformativeText(message);
    box.setWindowModality(Qt::ApplicationModal);
}
} // namespace

void MessageBoxDialogs::showAlert(const QString &title, const QString &message) {
    showAlertOver(nullptr, title, message);
}

// The box is not the window's child: a window that goes away while the alert is up must not take the
// box with it. It is placed over the window's centre and stacked above it instead.
void MessageBoxDialogs::showAlertOver(QWidget *window, const QString &title, const QString &message) {
    QMessageBox box;
    prepare(box, title, message);
    box.setIcon(QMessageBox::NoIcon);
    box.addButton(QCoreApplication::translate("MessageBoxDialogs", "OK"), QMessageBox::AcceptRole);
    makeReadable(box);
    const QPointer<QWidget> over = window ? window->window() : nullptr;
    if (over && over->isVisible()) {
        box.adjustSize();
        box.move(over->frameGeometry().center() - box.rect().center());
        box.winId();
        if (box.windowHandle() && over->windowHandle())
            box.windowHandle()->setTransientParent(over->windowHandle());
    }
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
