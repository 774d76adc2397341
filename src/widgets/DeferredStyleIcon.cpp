/*
 * Provides an icon whose engine keeps only the style, the icon's number and the widget until
 * something needs its pixels or sizes. Drawing and measuring go through resolved(), which reads
 * the real icon the first time and keeps it for later calls.
 */
#include "DeferredStyleIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QWidget>
#include <optional>

namespace {
class DeferredStyleIconEngine : public QIconEngine {
public:
    DeferredStyleIconEngine(const QStyle *style, QStyle::StandardPixmap icon, const QWidget *widget)
        : style(style)
        , icon(icon)
        , widget(widget) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override {
        resolved().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return resolved().pixmap(size, mode, state);
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return resolved().pixmap(size, scale, mode, state);
    }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return resolved().actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return resolved().availableSizes(mode, state);
    }

    // Unread, the icon is taken to be there: the styles have every standard icon.
    bool isNull() override { return read && read->isNull(); }

    QString key() const override { return QStringLiteral("DeferredStyleIconEngine"); }

    // A copy made before the first reading will read for itself; one made later shares the icon
    // already read.
    QIconEngine *clone() const override {
        auto *copy = new DeferredStyleIconEngine(style, icon, widget);
        copy->read = read;
        return copy;
    }

private:
    // The result is kept even when it is a null icon, so the style is asked once at most. From
    // then on isNull() answers for the icon really read.
    const QIcon &resolved() {
        if (!read)
            read = style ? style->standardIcon(icon, nullptr, widget) : QIcon();
        return *read;
    }

    // A guarded pointer: if the style is gone before the first reading, the icon comes out empty
    // instead of being read through a dangling pointer.
    QPointer<const QStyle> style;
    QStyle::StandardPixmap icon;
    // Its layout direction chooses the arrow's.
    QPointer<const QWidget> widget;
    // Unset means not read yet, which differs from a null icon that was read.
    std::optional<QIcon> read;
};
} // namespace

// The QIcon takes ownership of the engine.
QIcon deferredStyleIcon(const QStyle *style, QStyle::StandardPixmap icon, const QWidget *widget) {
    return QIcon(new DeferredStyleIconEngine(style, icon, widget));
}
