#pragma once

#include "ChunkSecrecy.h"

#include <QString>
#include <optional>

// How the utilities pane gathers the answers to "1" (ADC number) and "2" (connection status), which the
// hub sends in chunks. The accumulator survives between presses of the buttons and is emptied only when
// its alert is shown.
namespace AnswerAccumulation {
// The text gathered, and whether a chunk gathered into it may hold a secret: the routing by the last
// command also gathers the answer to a request that another press, or another pane, sent earlier.
struct Accumulator {
    std::optional<QString> text;
    bool holdsSecret = false;
};

// What the pane does with one chunk: write "The string is <text>" to the system log, or show an alert
// titled with everything gathered. takesChunk: the chunk began the gathering (or was no text and began
// nothing), so the pane no longer keeps it as its latest text.
struct Step {
    bool showsAlert = false;
    QString text;
    bool holdsSecret = false;
    bool takesChunk = false;
    bool operator==(const Step &other) const {
        return showsAlert == other.showsAlert && text == other.text && holdsSecret == other.holdsSecret;
    }
};

// The hub's line end after a status value; a chunk holding it is only added to the log.
inline const QString logOnlyMark = QStringLiteral("0\n\r");

// One chunk (null when it was not UTF-8 text, which adds nothing):
// - an empty accumulator takes the chunk and only logs it (takesChunk);
// - else the chunk is appended; a chunk holding "0\n\r" only logs the whole, any other one brings the
//   alert with the whole and empties the accumulator.
// A chunk that may hold a secret marks the accumulator until it is emptied.
Step accumulate(Accumulator &accumulator, const QString &chunk, ChunkSecrecy secrecy = ChunkSecrecy::Plain);

// The system log line of a step that shows no alert: "The string is <text>", or, when the text may hold
// a secret, "The string is (hidden, N bytes)" with the length of its UTF-8 bytes.
QString logLine(const Step &step);
} // namespace AnswerAccumulation
