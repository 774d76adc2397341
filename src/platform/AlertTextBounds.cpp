#include "AlertTextBounds.h"

#include <QStringView>
#include <algorithm>

// Only the lines kept are looked at: an answer of a million lines costs one count of its line ends.
BoundedAlertText boundedAlertText(const QString &text, int maxLines,
                                  const std::function<QString(const QString &)> &elideLine) {
    BoundedAlertText bounded;
    if (text.isNull())
        return bounded;
    const int lineCount = int(text.count(QLatin1Char('\n'))) + 1;
    const int keptLines = lineCount > maxLines ? std::max(maxLines - 1, 0) : lineCount;
    bounded.linesLeftOut = lineCount - keptLines;
    bounded.text = QStringLiteral("");
    qsizetype start = 0;
    for (int line = 0; line < keptLines; ++line) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        if (line > 0)
            bounded.text += QLatin1Char('\n');
        bounded.text += elideLine(text.mid(start, end - start));
        start = end + 1;
    }
    return bounded;
}
