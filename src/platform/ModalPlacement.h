#pragma once

class QWidget;

// Where a modal box goes: over the centre of the window it belongs to and stacked above it, not the
// window's child, so that a window that goes away while the box is up does not take the box with it.
// Nothing is done when there is no such window or it is not shown.
void placeOverWindow(QWidget &box, const QWidget *window);
