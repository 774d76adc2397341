// The request worker and its reply tests over any answer in any chunks, on a real port over a real
// pseudo-terminal: every byte arrives as data in order; bytes from before the request are not its reply;
// a request whose test needs nothing completes unseen; otherwise the reply is exactly the chunks from the
// request's write up to the first one after which the test accepts, delivered right after that chunk's
// data, and nothing after it is a reply.
//
// Input: the test (moreThan, endsWithLfLfCr, endsWithLfCr, acceptAtOnce, none), its number, how many chunks
// come before the request, then chunks of 1 to 256 bytes, each a length byte and its bytes.

#include "DeviceChunkFeeder.h"
#include "FuzzTarget.h"
#include "ReplyTests.h"
#include "SerialPort.h"

namespace {
constexpr int maximumChunks = 48;

enum class Test { MoreThan, EndsWithLfLfCr, EndsWithLfCr, AcceptAtOnce, None, Count };

ReplyTest replyTest(Test test, int number) {
    switch (test) {
    case Test::MoreThan:
        return ReplyTests::moreThan(number);
    case Test::EndsWithLfLfCr:
        return ReplyTests::endsWithLfLfCr(number);
    case Test::EndsWithLfCr:
        return ReplyTests::endsWithLfCr();
    case Test::AcceptAtOnce:
        return ReplyTests::acceptAtOnce();
    default:
        return {};
    }
}

// The tests as the hub's command set states them.
bool accepts(Test test, int number, const QByteArray &buffer) {
    switch (test) {
    case Test::MoreThan:
        return buffer.size() > number;
    case Test::EndsWithLfLfCr:
        return buffer.size() >= number && buffer.size() >= 3 && buffer.right(3) == "\n\n\r";
    case Test::EndsWithLfCr:
        return buffer.size() >= 4 && buffer.right(2) == "\n\r";
    default:
        return true;
    }
}

QString data(const QByteArray &chunk) {
    return QStringLiteral("data:") + QString::fromLatin1(chunk.toHex());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size) {
    Fuzz::Input input(bytes, size);
    const auto test = Test(input.takeByte() % int(Test::Count));
    const int number = input.takeByte() % 40;
    const int chunksBefore = input.takeByte() % 3;
    QList<QByteArray> chunks;
    while (!input.atEnd() && chunks.size() < maximumChunks) {
        const QByteArray chunk = input.takeSizedPiece();
        if (!chunk.isEmpty()) // the input ran out inside its length
            chunks.append(chunk);
    }

    DeviceChunkFeeder &feeder = DeviceChunkFeeder::shared();
    std::shared_ptr<SerialPort> port = feeder.openPort();
    feeder.interpose(*port);
    feeder.clearEvents();

    qsizetype next = 0;
    for (; next < chunks.size() && next < chunksBefore; ++next)
        Fuzz::check(feeder.feed(chunks[next]), "every byte arrives", input.all());
    QStringList expected;
    for (qsizetype index = 0; index < next; ++index)
        expected.append(data(chunks[index]));

    port->queueRequest(DeviceRequest{QByteArrayLiteral("0"), replyTest(test, number)});
    const bool completedUnseen = test == Test::AcceptAtOnce || test == Test::None;
    bool replied = completedUnseen;
    QByteArray buffer;
    for (; next < chunks.size(); ++next) {
        Fuzz::check(feeder.feed(chunks[next]), "every byte arrives", input.all());
        expected.append(data(chunks[next]));
        if (replied)
            continue;
        buffer.append(chunks[next]);
        if (accepts(test, number, buffer)) {
            expected.append(QStringLiteral("reply:") + QString::fromLatin1(buffer.toHex()));
            replied = true;
        }
    }

    // A loaded machine may let the time-out pass; what came before it must still hold.
    QStringList events = feeder.events();
    const qsizetype timeout = events.indexOf(QStringLiteral("timeout"));
    if (timeout >= 0) {
        events = events.mid(0, timeout);
        expected = expected.mid(0, timeout);
    }
    Fuzz::check(events == expected,
                "the events are the chunks, and the reply right after the chunk that passed", input.all());
    return 0;
}
