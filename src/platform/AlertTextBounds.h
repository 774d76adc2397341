#pragma once

#include <QString>
#include <functional>

// An alert's text cut to what its screen can show: each line as elideLine gives it back (cut to the
// alert's width), and at most maxLines lines. A text of more lines keeps its first maxLines - 1, and
// linesLeftOut tells how many it lost, for the line that says so in their place.
struct BoundedAlertText {
    QString text;
    int linesLeftOut = 0;
};
BoundedAlertText boundedAlertText(const QString &text, int maxLines,
                                  const std::function<QString(const QString &)> &elideLine);
