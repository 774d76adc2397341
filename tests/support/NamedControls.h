#pragma once

#include <QList>
#include <QString>
#include <QWidget>

// Controls found as a screen reader or a user's script finds them: by their accessible names.
namespace NamedControls {

// Whether a hidden widget counts.
enum class Among { All, Shown };

// Every widget inside root with that accessible name, in the order QObject::findChildren gives them.
QList<QWidget *> allNamed(const QWidget *root, const QString &accessibleName, Among among = Among::All);

// The one widget inside root with that accessible name; null when root is null or there is none or more
// than one.
QWidget *named(const QWidget *root, const QString &accessibleName, Among among = Among::All);

template <typename Widget>
Widget *named(const QWidget *root, const QString &accessibleName, Among among = Among::All) {
    return qobject_cast<Widget *>(named(root, accessibleName, among));
}

// The one top-level window of the application with that accessible name; null when there is none or more
// than one.
QWidget *windowNamed(const QString &accessibleName);

// Clicks the one button inside root with that accessible name, with the mouse; false when there is none.
bool press(const QWidget *root, const QString &buttonName);

} // namespace NamedControls
