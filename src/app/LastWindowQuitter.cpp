/*
 * Filters the events of the watched windows and, after a close, looks from the event loop whether
 * one of them is still visible; if none is, it quits the application.
 */
#include "LastWindowQuitter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

LastWindowQuitter::LastWindowQuitter(QObject *parent)
    : QObject(parent) {}

void LastWindowQuitter::watch(QWidget *window) {
    if (!window || windows.contains(window))
        return;
    windows.append(window);
    window->installEventFilter(this);
}

bool LastWindowQuitter::eventFilter(QObject *watched, QEvent *event) {
    // The filter runs before the window handles the close, when the window is still visible, so
    // the check has to wait for the event loop.
    if (event->type() == QEvent::Close)
        QTimer::singleShot(0, this, [this] { quitIfNoWindowIsOpen(); });
    return QObject::eventFilter(watched, event);
}

void LastWindowQuitter::quitIfNoWindowIsOpen() {
    for (const QPointer<QWidget> &window : std::as_const(windows)) {
        if (window && window->isVisible())
            return;
    }
    QCoreApplication::quit();
}
