#pragma once

#include <QIcon>

// The window icon: the icon's small sizes, decoded as PNG without asking the image format plugins. A
// file of unnamed format makes Qt load every plugin (and libjpeg) to ask which one reads it, and the
// window system is given each size when the first window is made, so the sizes stay at what title bars
// and task switchers show; launchers take the larger ones from the installed icon theme.
QIcon applicationIcon();
