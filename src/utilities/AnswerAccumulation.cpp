#include "AnswerAccumulation.h"

AnswerAccumulation::Step AnswerAccumulation::accumulate(std::optional<QString> &accumulator,
                                                        QString &receivedString) {
    if (!accumulator) {
        // A chunk that is no text leaves the accumulator empty, so the next chunk is taken as the first.
        if (!receivedString.isNull())
            accumulator = receivedString;
        receivedString = QString();
        return Step{false, accumulator.value_or(QString())};
    }
    accumulator->append(receivedString);
    if (receivedString.contains(logOnlyMark))
        return Step{false, *accumulator};
    const Step alert{true, *accumulator};
    accumulator.reset();
    return alert;
}

QString AnswerAccumulation::logLine(const QString &text) {
    return QStringLiteral("The string is ") + text;
}
