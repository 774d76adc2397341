/*
 * Builds a hidden row of a message and two buttons, and fills and shows it when it is given a
 * record. The buttons do nothing by themselves here: the pane that holds the notice connects them
 * through its accessors and calls showRecord again when the record may have changed.
 */
#include "UnfinishedUpdateNotice.h"

#include "UnfinishedUpdateRecord.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

UnfinishedUpdateNotice::UnfinishedUpdateNotice(QWidget *parent)
    : QFrame(parent)
    , message(new QLabel(this))
    , finish(new QPushButton(tr("Finish update"), this))
    , forget(new QPushButton(tr("Forget this update"), this)) {
    setFrameShape(QFrame::StyledPanel);
    setAccessibleName(tr("Unfinished firmware update"));
    message->setWordWrap(true);
    message->setTextFormat(Qt::PlainText);
    finish->setAccessibleName(tr("Finish update"));
    forget->setAccessibleName(tr("Forget this update"));
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(message, 1);
    layout->addWidget(finish);
    layout->addWidget(forget);
    hide();
}

QString UnfinishedUpdateNotice::text(const UnfinishedUpdate &record) {
    return tr("The last firmware update of this hub did not finish: it started %1, and %2 of %3 lines had "
              "been sent. The hub may be waiting in its bootloader until Finish update sends the file again.")
        .arg(QLocale().toString(record.started.toLocalTime(), QLocale::ShortFormat))
        .arg(record.linesSent)
        .arg(record.lineCount);
}

// The facts are copied into the label's text during the call, so the caller may pass a pointer to
// a local record.
void UnfinishedUpdateNotice::showRecord(const UnfinishedUpdate *record) {
    if (!record) {
        hide();
        return;
    }
    message->setText(text(*record));
    show();
}
