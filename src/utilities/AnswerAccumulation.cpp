#include "AnswerAccumulation.h"

#include "HubTrafficText.h"

AnswerAccumulation::Step AnswerAccumulation::accumulate(Accumulator &accumulator, QString &receivedString,
                                                        ChunkSecrecy secrecy) {
    const bool chunkHoldsSecret = secrecy == ChunkSecrecy::MayHoldSecret;
    if (!accumulator.text) {
        // A chunk that is no text leaves the accumulator empty, so the next chunk is taken as the first.
        if (!receivedString.isNull())
            accumulator = Accumulator{receivedString, chunkHoldsSecret};
        receivedString = QString();
        return Step{false, accumulator.text.value_or(QString()), chunkHoldsSecret};
    }
    accumulator.text->append(receivedString);
    accumulator.holdsSecret = accumulator.holdsSecret || chunkHoldsSecret;
    if (receivedString.contains(logOnlyMark))
        return Step{false, *accumulator.text, accumulator.holdsSecret};
    const Step alert{true, *accumulator.text, accumulator.holdsSecret};
    accumulator = Accumulator{};
    return alert;
}

QString AnswerAccumulation::logLine(const Step &step) {
    const QString shown = step.holdsSecret ? HubTraffic::hiddenText(step.text.toUtf8().size()) : step.text;
    return QStringLiteral("The string is ") + shown;
}
