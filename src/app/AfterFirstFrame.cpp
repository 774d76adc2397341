/*
 * Watches a window through an event filter until its first paint event, then hands the work to the
 * event loop. A null window drops the work.
 */
#include "AfterFirstFrame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

void AfterFirstFrame::run(QWidget *window, std::function<void()> work) {
    if (window)
        new AfterFirstFrame(window, std::move(work));
}

AfterFirstFrame::AfterFirstFrame(QWidget *window, std::function<void()> work)
    : QObject(window)
    , window(window)
    , work(std::move(work)) {
    window->installEventFilter(this);
}

bool AfterFirstFrame::eventFilter(QObject *watched, QEvent *event) {
    if (watched != window || event->type() != QEvent::Paint)
        return false;
    // Removed at once, so a second paint cannot schedule the work again.
    window->removeEventFilter(this);
    // The frame is flushed once the paint events of this pass have been handled.
    QTimer::singleShot(0, this, [this] {
        // Moved into a local so that the function outlives this object, should the work destroy
        // the window that owns it.
        const std::function<void()> toRun = std::move(work);
        deleteLater();
        toRun();
    });
    return false;
}
