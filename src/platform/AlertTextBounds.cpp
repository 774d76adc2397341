#include "AlertTextBounds.h"

#include <algorithm>

// Only the lines shown are looked at: an answer of a million lines costs no more than one of a screenful.
BoundedAlertText boundedAlertText(const QString &text, int maxRows,
                                  const std::function<int(QString &line)> &fitLine) {
    BoundedAlertText bounded;
    if (text.isNull())
        return bounded;
    bounded.text = QStringLiteral("");
    int rows = 0;
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        QString line = text.mid(start, end - start);
        const int lineRows = std::max(fitLine(line), 1);
        const bool last = end == text.size();
        // The last line may take the row that would otherwise say what was left out.
        if (rows + lineRows <= maxRows - (last ? 0 : 1) || (last && rows + lineRows <= maxRows)) {
            if (start > 0)
                bounded.text += QLatin1Char('\n');
            bounded.text += line;
            rows += lineRows;
            start = end + 1;
            continue;
        }
        const int rowsLeft = maxRows - 1 - rows;
        qsizetype kept = 0;
        if (rowsLeft > 0) {
            kept = std::min(line.size() * rowsLeft / lineRows, end - start);
            if (start > 0)
                bounded.text += QLatin1Char('\n');
            bounded.text += line.left(kept) + QChar(0x2026);
        }
        bounded.charactersLeftOut = text.size() - start - kept;
        break;
    }
    return bounded;
}
