/*
 * Draws a combo box whose current text, when too wide, is shortened in the middle so that both
 * ends stay readable. The width is asked of the style at each painting, so the text follows the
 * widget's size.
 */
#include "MiddleElidedComboBox.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

MiddleElidedComboBox::MiddleElidedComboBox(QWidget *parent)
    : QComboBox(parent) {}

int MiddleElidedComboBox::labelWidth() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this).width();
}

QString MiddleElidedComboBox::shownText() const {
    return fontMetrics().elidedText(currentText(), Qt::ElideMiddle, labelWidth());
}

void MiddleElidedComboBox::paintEvent(QPaintEvent * /*event*/) {
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // Only the drawn copy is shortened; currentText() keeps the full text.
    if (currentIndex() >= 0)
        option.currentText = shownText();
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
