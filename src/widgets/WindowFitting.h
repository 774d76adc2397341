#pragma once

class QWidget;

// Room a window manager's title bar and frame take around a window, in the window's own pixels.
inline constexpr int windowFrameAllowance = 48;

// Shrinks a window that is larger than the free part of its screen to that part, less the room of a
// title bar, but never below the window's minimum size. A window that fits keeps its size.
void fitOnScreen(QWidget *window);
