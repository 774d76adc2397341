/*
 * Resizes a window to the free area of its screen when it is larger.
 */
#include "WindowFitting.h"

#include <QScreen>
#include <QWidget>

void fitOnScreen(QWidget *window) {
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    const QSize room = screen->availableGeometry().size() - QSize(0, windowFrameAllowance);
    // The minimum size is applied last and so wins over the room: 1400x800 in a room of 1366x720
    // becomes 1366x720, unless the minimum is larger.
    const QSize fitting = window->size().boundedTo(room).expandedTo(window->minimumSizeHint());
    if (fitting != window->size())
        window->resize(fitting);
}
