/*
 * Shows the licence agreement as a dialog over a parent window and reports the answer as the
 * dialog's result code. Accepting also closes the parent, while declining leaves it open.
 */
#include "EULAWindowViewController.h"

#include "ui_EULAWindowViewController.h"

#include <QDialog>

namespace {
// The values match QDialog's Accepted and Rejected, so done() also emits accepted() or rejected().
constexpr int acceptedResult = 1;
constexpr int declinedResult = 0;
} // namespace

EULAWindowViewController::EULAWindowViewController(QWidget *sheetParent)
    : ui(std::make_unique<Ui::EULAWindowViewController>())
    , sheet(new QDialog(sheetParent)) {
    ui->setupUi(sheet);
    // Blocks input to the parent window while the sheet is open.
    sheet->setWindowModality(Qt::WindowModal);
    connect(ui->buttonCancel, &QPushButton::clicked, this, [this] { buttonCancel(ui->buttonCancel); });
    connect(ui->buttonAccept, &QPushButton::clicked, this, [this] { buttonAccept(ui->buttonAccept); });
    windowDidLoad();
}

EULAWindowViewController::~EULAWindowViewController() {
    delete sheet.data();
}

QDialog *EULAWindowViewController::window() const {
    return sheet;
}

void EULAWindowViewController::windowDidLoad() {}

void EULAWindowViewController::buttonCancel(QObject * /*sender*/) {
    if (sheet)
        sheet->done(declinedResult);
}

void EULAWindowViewController::buttonAccept(QObject * /*sender*/) {
    if (!sheet)
        return;
    // Fetched before done(), whose listeners may delete the sheet or its parent; the QPointer
    // turns null if the parent goes.
    const QPointer<QWidget> sheetWindow = sheet->parentWidget();
    // The login screen's completion opens the setup window from here.
    sheet->done(acceptedResult);
    // A parent that the completion has already hidden or closed is left alone.
    if (sheetWindow && sheetWindow->isVisible())
        sheetWindow->close();
}
