/*
 * Paints the label's text itself, in an area narrowed to the width that balancedWrap finds, so
 * that the word wrap breaks it into even lines.
 */
#include "StatusLineLabel.h"

#include "BalancedWrap.h"

#include <QPainter>
#include <QStyle>

StatusLineLabel::StatusLineLabel(QWidget *parent)
    : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

void StatusLineLabel::paintEvent(QPaintEvent * /*event*/) {
    QPainter painter(this);
    QRect area = contentsRect();
    // A word wider than the label makes the balanced width exceed the area, hence the minimum.
    area.setWidth(qMin(area.width(), balancedWrap(fontMetrics(), text(), area.width()).width));
    const Qt::Alignment alignment = QStyle::visualAlignment(layoutDirection(), this->alignment());
    style()->drawItemText(&painter, area, int(alignment) | Qt::TextWordWrap, palette(), isEnabled(), text(),
                          foregroundRole());
}
