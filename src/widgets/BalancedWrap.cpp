#include "BalancedWrap.h"

#include <QFontMetrics>
#include <QRect>

namespace {
// Tall enough for any status line; the text is laid out from the top.
constexpr int unlimitedHeight = 1 << 20;

WrappedText wrappedAt(const QFontMetrics &metrics, const QString &text, int width) {
    const QRect bounds = metrics.boundingRect(QRect(0, 0, width, unlimitedHeight),
                                              Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    const int lineSpacing = qMax(1, metrics.lineSpacing());
    return {width, bounds.height(), qMax(1, (bounds.height() + lineSpacing / 2) / lineSpacing)};
}
} // namespace

WrappedText balancedWrap(const QFontMetrics &metrics, const QString &text, int width) {
    const WrappedText given = wrappedAt(metrics, text, width);
    if (given.lines <= 1)
        return given;
    // The narrowest width with as few lines: more lines below it, as many at it and above.
    int narrowest = widestWordWidth(metrics, text);
    int widest = qMax(narrowest, width);
    while (narrowest < widest) {
        const int middle = narrowest + (widest - narrowest) / 2;
        if (wrappedAt(metrics, text, middle).lines <= given.lines)
            widest = middle;
        else
            narrowest = middle + 1;
    }
    return wrappedAt(metrics, text, widest);
}

int widestWordWidth(const QFontMetrics &metrics, const QString &text) {
    return metrics
        .boundingRect(QRect(0, 0, 1, unlimitedHeight), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text)
        .width();
}
