/*
 * Looks widgets up by accessible name, gathering every match first and giving a result only when
 * the match is unique, so a duplicate name shows as null and not as an arbitrary widget.
 */
#include "NamedControls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

namespace NamedControls {
namespace {
QWidget *onlyOne(const QList<QWidget *> &widgets) {
    return widgets.size() == 1 ? widgets.constFirst() : nullptr;
}
} // namespace

QList<QWidget *> allNamed(const QWidget *root, const QString &accessibleName, Among among) {
    QList<QWidget *> found;
    if (!root)
        return found;
    const QList<QWidget *> widgets = root->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        // isVisible is false for a widget inside a hidden parent too.
        if (widget->accessibleName() == accessibleName && (among == Among::All || widget->isVisible()))
            found.append(widget);
    }
    return found;
}

QWidget *named(const QWidget *root, const QString &accessibleName, Among among) {
    return onlyOne(allNamed(root, accessibleName, among));
}

QWidget *windowNamed(const QString &accessibleName) {
    QList<QWidget *> found;
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->accessibleName() == accessibleName)
            found.append(window);
    }
    return onlyOne(found);
}

bool press(const QWidget *root, const QString &buttonName) {
    // The cast gives null for a widget that is no button, so a label with the name also returns
    // false.
    auto *button = named<QAbstractButton>(root, buttonName);
    if (!button)
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

} // namespace NamedControls
