/*
 * Centres a modal box over a window and ties it above.
 */
#include "ModalPlacement.h"

#include <QWidget>
#include <QWindow>

void placeOverWindow(QWidget &box, const QWidget *window) {
    const QWidget *over = window ? window->window() : nullptr;
    if (!over || !over->isVisible())
        return;
    box.adjustSize();
    box.move(over->frameGeometry().center() - box.rect().center());
    // Forces the native window to exist, since windowHandle() can be null before.
    box.winId();
    if (box.windowHandle() && over->windowHandle())
        box.windowHandle()->setTransientParent(over->windowHandle());
}
