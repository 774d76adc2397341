/*
 * Gathers the hub's chunks into one text and decides for each chunk between a log line and an
 * alert. The state lives in the caller's Accumulator; the returned Step says what to do.
 */
#include "AnswerAccumulation.h"

#include "HubTrafficText.h"

AnswerAccumulation::Step AnswerAccumulation::accumulate(Accumulator &accumulator, const QString &chunk,
                                                        ChunkSecrecy secrecy) {
    const bool chunkHoldsSecret = secrecy == ChunkSecrecy::MayHoldSecret;
    if (!accumulator.text) {
        // A chunk that is no text leaves the accumulator empty, so the next chunk is taken as the first.
        if (!chunk.isNull())
            accumulator = Accumulator{chunk, chunkHoldsSecret};
        return Step{false, accumulator.text.value_or(QString()), chunkHoldsSecret, true};
    }
    accumulator.text->append(chunk);
    accumulator.holdsSecret = accumulator.holdsSecret || chunkHoldsSecret;
    // With "12" gathered, the chunk "0\n\r" only logs "120\n\r"; a following "5" brings the alert
    // with "120\n\r5".
    if (chunk.contains(logOnlyMark))
        return Step{false, *accumulator.text, accumulator.holdsSecret};
    // Copied out before the reset below, which leaves no text to read.
    const Step alert{true, *accumulator.text, accumulator.holdsSecret};
    accumulator = Accumulator{};
    return alert;
}

QString AnswerAccumulation::logLine(const Step &step) {
    const QString shown = step.holdsSecret ? HubTraffic::hiddenText(step.text.toUtf8().size()) : step.text;
    return QStringLiteral("The string is ") + shown;
}
