/*
 * Wraps the application's style to widen push buttons that have a caption and to put off reading
 * the tool bar overflow icons. Everything else goes through to the base style unchanged.
 */
#include "ButtonPaddingStyle.h"

#include "DeferredStyleIcon.h"

#include <QApplication>
#include <QStyleOption>

namespace {
// Added on either side of the caption, in widths of the letter "x".
constexpr int paddingInLetters = 1;
} // namespace

ButtonPaddingStyle::ButtonPaddingStyle(const QString &baseStyle)
    : QProxyStyle(baseStyle) {}

QSize ButtonPaddingStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                           const QWidget *widget) const {
    QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type != CT_PushButton || !option)
        return result;
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    // A button without a caption keeps the base style's size.
    if (!button || button->text.isEmpty())
        return result;
    // Follows the button's own font: with an "x" 7 pixels wide, the button grows by 2 * 7 = 14.
    const int padding = option->fontMetrics.horizontalAdvance(QLatin1Char('x')) * paddingInLetters;
    result.rwidth() += 2 * padding;
    return result;
}

QIcon ButtonPaddingStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                       const QWidget *widget) const {
    // The base style is handed over, not this one: read through this method again, the icon would
    // only yield another deferred icon.
    if (standardIcon == SP_ToolBarHorizontalExtensionButton ||
        standardIcon == SP_ToolBarVerticalExtensionButton)
        return deferredStyleIcon(baseStyle(), standardIcon, widget);
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}

// The base style is created anew from its name, because setStyle deletes the style it replaces. A
// second call finds the proxy in place and does nothing.
void useButtonPaddingStyle() {
    // The style the desktop, the -style option or QT_STYLE_OVERRIDE chose is kept underneath.
    if (!qobject_cast<ButtonPaddingStyle *>(QApplication::style()))
        QApplication::setStyle(new ButtonPaddingStyle(QApplication::style()->name()));
}
