#pragma once

#include <QString>
#include <functional>

// An alert's text cut to what its screen can show. fitLine makes a line fit the alert's width (cutting a
// word too wide for it) and tells how many rows it then takes, wrapped at its words. The lines are kept
// while their rows fit in maxRows; the first that does not is cut with "…" to the rows left but one, and
// charactersLeftOut tells how many characters of the text were not shown, for the row that says so.
struct BoundedAlertText {
    QString text;
    qsizetype charactersLeftOut = 0;
};
BoundedAlertText boundedAlertText(const QString &text, int maxRows,
                                  const std::function<int(QString &line)> &fitLine);
