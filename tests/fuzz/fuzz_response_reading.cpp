// The reading of an answer from the bytes of its connection, fed whole, in pieces and byte by byte: the
// outcome (state, status, body, whether the connection may be used again) is the same however the bytes are
// cut; no body passes its limit; no answer is whole that needed more than the answer's limit, and nothing
// is read on past it; an answer cut short is never a success: after any prefix that has not made the answer
// whole, a cut connection fails it, and a closed one makes it whole only as a body that runs to the end of
// its connection; a whole or failed answer stays as it is. Read within small limits, which an expanded input
// of a few KiB passes, and within the client's own. A whole 204 or 304 answer has no body.
//
// Input: a byte of flags (bits 0-1: after the bytes the connection stays open, is closed with close_notify
// or is cut; bit 2: the answer is expanded), a byte that seeds the piece sizes, then the answer. Expanded:
// a prefix and a unit (each a length byte and 1 to 256 bytes), a two-byte count of the unit's repeats, and
// the rest.

#include "FuzzTarget.h"
#include "ResponseReading.h"

#include <optional>

namespace {
using State = ResponseReader::State;

constexpr ResponseLimits smallLimits{128, 512, 1024};
const ResponseLimits clientLimits{};

// Within the answer's limit there may still be one line waiting for its end: a head's or a chunk size's.
qsizetype mostReadWhileReading(const ResponseLimits &limits) {
    return limits.answer + std::max(limits.head, maximumChunkSizeLineSize);
}

constexpr qsizetype largestExpandedAnswer = smallLimits.answer + 2 * maximumChunkSizeLineSize;

struct Outcome {
    State state;
    int status;
    QByteArray body;
    bool reusable;

    bool operator==(const Outcome &other) const {
        return state == other.state && status == other.status && body == other.body &&
               reusable == other.reusable;
    }
};

Outcome outcomeOf(const ResponseReader &reader) {
    return {reader.state(), reader.status(), reader.body(), reader.connectionReusable()};
}

QByteArray answerFrom(Fuzz::Input &input, bool expanded) {
    if (!expanded)
        return input.rest();
    QByteArray answer = input.takeSizedPiece();
    const QByteArray unit = input.takeSizedPiece();
    const int repeats = (int(input.takeByte()) << 8) | int(input.takeByte());
    if (!unit.isEmpty())
        answer += unit.repeated(std::min<qsizetype>(repeats, largestExpandedAnswer / unit.size()));
    return answer + input.rest();
}

class Reading {
public:
    Reading(const QByteArray &answer, const ResponseLimits &limits,
            std::optional<ConnectionEnd> connectionEnd, const QByteArray &input)
        : answer(answer)
        , limits(limits)
        , connectionEnd(connectionEnd)
        , input(input) {}

    Outcome whole() const {
        ResponseReader reader(limits);
        if (!answer.isEmpty())
            reader.take(answer);
        checkBody(reader);
        return ended(reader);
    }

    Outcome inPieces(std::uint8_t seed) const {
        ResponseReader reader(limits);
        std::uint32_t random = seed;
        qsizetype at = 0;
        while (at < answer.size()) {
            random = random * 1103515245U + 12345U;
            const qsizetype piece = std::min(qsizetype(random >> 16) % 97 + 1, answer.size() - at);
            reader.take(QByteArrayView(answer).sliced(at, piece));
            checkBody(reader);
            at += piece;
        }
        return ended(reader);
    }

    Outcome byteByByte() const {
        ResponseReader reader(limits);
        for (qsizetype at = 0; at < answer.size(); ++at) {
            checkEndsAfter(reader);
            const State before = reader.state();
            // Only once the answer is whole or failed: a copy of a body still growing would be copied anew
            // at every byte.
            const QByteArray bodyBefore = before == State::Reading ? QByteArray() : reader.body();
            const State after = reader.take(QByteArrayView(answer).sliced(at, 1));
            checkBody(reader);
            if (before != State::Reading) {
                Fuzz::check(after == before && reader.body() == bodyBefore,
                            "a whole or failed answer stays so", input);
            }
            if (before == State::Reading && after == State::Complete)
                Fuzz::check(at + 1 <= limits.answer, "no answer whole beyond the answer's limit", input);
            if (after == State::Reading)
                Fuzz::check(at + 1 <= mostReadWhileReading(limits), "nothing read on past the answer's limit",
                            input);
        }
        checkEndsAfter(reader);
        return ended(reader);
    }

private:
    Outcome ended(ResponseReader &reader) const {
        const State before = reader.state();
        if (connectionEnd)
            reader.connectionEnded(*connectionEnd);
        if (connectionEnd == ConnectionEnd::Cut && reader.state() == State::Complete)
            Fuzz::check(before == State::Complete, "a cut connection completes no answer", input);
        return outcomeOf(reader);
    }

    void checkBody(const ResponseReader &reader) const {
        Fuzz::check(reader.body().size() <= limits.body, "no body over its limit", input);
        const bool bodiless = reader.status() == 204 || reader.status() == 304;
        if (reader.state() == State::Complete && bodiless)
            Fuzz::check(reader.body().isEmpty(), "a whole 204 or 304 answer has no body", input);
    }

    // After the bytes so far, the connection ends: cut, the answer fails unless it was whole already;
    // closed, it is whole only as a body up to the connection's end, which leaves the connection unusable.
    void checkEndsAfter(const ResponseReader &reader) const {
        if (reader.state() != State::Reading)
            return;
        ResponseReader cut = reader;
        Fuzz::check(cut.connectionEnded(ConnectionEnd::Cut) == State::Failed,
                    "an answer cut short is never a success", input);
        ResponseReader closed = reader;
        if (closed.connectionEnded(ConnectionEnd::Closed) == State::Complete) {
            Fuzz::check(!closed.connectionReusable() && closed.body() == reader.body(),
                        "closed, only a body up to the connection's end is whole, as read", input);
        }
    }

    const QByteArray &answer;
    const ResponseLimits &limits;
    std::optional<ConnectionEnd> connectionEnd;
    const QByteArray &input;
};

void checkWithin(const ResponseLimits &limits, const QByteArray &answer, std::uint8_t seed,
                 std::optional<ConnectionEnd> connectionEnd, const QByteArray &input) {
    const Reading reading(answer, limits, connectionEnd, input);
    const Outcome whole = reading.whole();
    Fuzz::check(reading.inPieces(seed) == whole, "the same outcome fed in pieces", input);
    Fuzz::check(reading.byteByByte() == whole, "the same outcome fed byte by byte", input);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    Fuzz::Input input(data, size);
    const std::uint8_t flags = input.takeByte();
    const std::uint8_t seed = input.takeByte();
    std::optional<ConnectionEnd> connectionEnd;
    if ((flags & 3) == 1)
        connectionEnd = ConnectionEnd::Closed;
    else if ((flags & 3) >= 2)
        connectionEnd = ConnectionEnd::Cut;
    const bool expanded = (flags & 4) != 0;
    const QByteArray answer = answerFrom(input, expanded);

    checkWithin(smallLimits, answer, seed, connectionEnd, input.all());
    // Expanded answers are there to reach the small limits; within the client's they read like any other
    // answer of a few KiB.
    if (!expanded)
        checkWithin(clientLimits, answer, seed, connectionEnd, input.all());
    return 0;
}
