#pragma once

#include <QProxyStyle>

// The desktop's own style, with room around a push button's caption: some styles size a button to its
// text with a pixel or two to spare, so a long caption seems to touch the button's edges. The bars'
// overflow arrows are read from the style only once they are shown (see DeferredStyleIcon.h), so that
// a window's first frame does not wait for the image plugins.
class ButtonPaddingStyle : public QProxyStyle {
    Q_OBJECT

public:
    // Over the style of that name.
    explicit ButtonPaddingStyle(const QString &baseStyle);

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override;
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                       const QWidget *widget) const override;
};

// Puts the style on the application, once.
void useButtonPaddingStyle();
