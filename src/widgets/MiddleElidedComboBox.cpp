/*
 * A combo box that paints its own label, with the middle of a long text cut out. The size hint,
 * the shortened text and the painting all rest on the label width the style reports.
 */
#include "MiddleElidedComboBox.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

MiddleElidedComboBox::MiddleElidedComboBox(QWidget *parent)
    : QComboBox(parent) {
    // The size hint depends on the current entry, so the layout has to ask for it again.
    connect(this, &QComboBox::currentIndexChanged, this, &QWidget::updateGeometry);
}

QSize MiddleElidedComboBox::minimumSizeHint() const {
    // Leaves out the widening that sizeHint() adds, so a layout may squeeze the box and the text
    // is then shortened.
    return QComboBox::sizeHint();
}

QSize MiddleElidedComboBox::sizeHint() const {
    QSize hint = QComboBox::sizeHint();
    const QFontMetrics metrics = fontMetrics();
    const int wanted = metrics.horizontalAdvance(fullText()) - labelWidth();
    // With an average character of 7 pixels and a minimum contents length of 12, at most 7 * (32 -
    // 12) = 140 pixels are added.
    const int most = metrics.averageCharWidth() * (preferredCharacters - minimumContentsLength());
    hint.rwidth() += qBound(0, wanted, most);
    return hint;
}

int MiddleElidedComboBox::labelWidth() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this).width();
}

QString MiddleElidedComboBox::fullText() const {
    return currentIndex() < 0 ? placeholderText() : currentText();
}

QString MiddleElidedComboBox::shownText() const {
    return fontMetrics().elidedText(fullText(), Qt::ElideMiddle, labelWidth());
}

void MiddleElidedComboBox::paintEvent(QPaintEvent * /*event*/) {
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // Changed after the frame is drawn, so only the label takes the placeholder colour.
    if (currentIndex() < 0)
        option.palette.setBrush(QPalette::ButtonText, option.palette.placeholderText());
    option.currentText = shownText();
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
