#pragma once

#include <QIcon>
#include <QStyle>

// A style's standard icon that is read from the style only once it is drawn or measured. The menu bar
// and tool bars make an overflow button with such an icon as soon as they are made, and reading it loads
// the image plugins (and libjpeg); the button is hidden unless the bar overflows. The style must outlive
// the icon's use; widget, when given, is asked
// for its layout direction then, as the style would ask it now.
QIcon deferredStyleIcon(const QStyle *style, QStyle::StandardPixmap icon, const QWidget *widget = nullptr);
