#include "BusyDisplay.h"

#include <QGraphicsOpacityEffect>
#include <QProgressBar>
#include <QWidget>

namespace {
QGraphicsOpacityEffect *opacityEffectOf(QWidget *screen) {
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(screen->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(screen);
        effect->setOpacity(1.0);
        screen->setGraphicsEffect(effect);
    }
    return effect;
}
} // namespace

BusyDisplay::BusyDisplay(QWidget *screen, QProgressBar *indicator)
    : screen(screen)
    , indicator(indicator) {
    if (indicator) {
        // A busy indicator: no range, no text, hidden while idle. Its room is kept while it is hidden, so
        // that the screen does not grow, and push what is below it, when it appears.
        indicator->setRange(0, 0);
        indicator->setTextVisible(false);
        QSizePolicy keepsItsRoom = indicator->sizePolicy();
        keepsItsRoom.setRetainSizeWhenHidden(true);
        indicator->setSizePolicy(keepsItsRoom);
        indicator->hide();
    }
}

void BusyDisplay::start() {
    setOpacity(0.3);
    if (indicator)
        indicator->show();
}

void BusyDisplay::stop() {
    setOpacity(1.0);
    if (indicator)
        indicator->hide();
}

void BusyDisplay::setOpacity(double opacity) {
    if (screen)
        opacityEffectOf(screen)->setOpacity(opacity);
}

double BusyDisplay::opacity() const {
    if (!screen)
        return 1.0;
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(screen->graphicsEffect());
    return effect ? effect->opacity() : 1.0;
}

bool BusyDisplay::isBusy() const {
    return indicator && !indicator->isHidden();
}
