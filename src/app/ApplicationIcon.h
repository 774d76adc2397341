#pragma once

#include <QIcon>

// The window icon: the icon's small sizes, decoded as PNG without asking the image format plugins. A
// file of unnamed format makes Qt load every plugin (and libjpeg) to ask which one reads it, and the
// window system is given each size, so the sizes stay at what title bars and task switchers show;
// launchers take the larger ones from the installed icon theme. Set once the first frame is on screen:
// decoding and handing over the sizes would hold that frame up.
QIcon applicationIcon();
