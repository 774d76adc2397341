// The reading of an answer from the bytes of its connection: where it ends, what its body is, whether the
// connection may carry another request, and the failures, among them a head, a body or a whole answer over
// its limit and a connection cut without TLS's close_notify. Every row is fed whole, byte by byte and in
// pieces of seven bytes.

#include "ResponseReading.h"

#include <QTest>

namespace {
using State = ResponseReader::State;

// What the connection does after the row's bytes.
enum class Then { StaysOpen, IsClosed, IsCut };

// The status line alone, 17 bytes with its line end. Whoever uses it adds the header lines and the
// empty line.
const QByteArray ok = "HTTP/1.1 200 OK\r\n";
const QByteArray json = R"({"data":[{"Id":"12"}]})";

// The length is counted from the body, so the two agree: json gives Content-Length: 22.
QByteArray withLength(const QByteArray &body) {
    return ok + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

// Header lines that make the head, from its status line to its empty line, exactly size bytes long.
QByteArray headOfSize(qsizetype size) {
    const QByteArray end = "Content-Length: 2\r\n\r\n";
    const QByteArray fillerStart = "X-Filler: ";
    // The last 2 is the line end of the filler line. The fixed parts take 17 + 21 + 10 + 2 = 50
    // bytes, so a head of 65,536 bytes gets 65,486 filler letters; size must not be below 50.
    const qsizetype filler = size - ok.size() - end.size() - fillerStart.size() - 2;
    return ok + fillerStart + QByteArray(filler, 'a') + "\r\n" + end;
}

const QByteArray chunkedHead = ok + "Transfer-Encoding: chunked\r\n\r\n";

// A one-byte chunk "x" with a chunk extension: extension + 9 bytes in all.
QByteArray oneByteChunk(qsizetype extension) {
    // Four bytes stand before the letters and five after them, so 991 letters make a chunk of
    // 1,000 bytes that adds a single byte to the body.
    return "1;e=" + QByteArray(extension, 'a') + "\r\nx\r\n";
}

// A chunked answer of exactly size bytes in all, of one-byte chunks with extensions of about 1,000 bytes.
QByteArray chunkedAnswerOfSize(qsizetype size) {
    const QByteArray lastChunk = "0\r\n\r\n";
    // For 2,097,152 bytes, the head's 47 and the last chunk's 5 leave 2,097,100 to fill.
    qsizetype left = size - chunkedHead.size() - lastChunk.size();
    QByteArray answer = chunkedHead;
    // Stopping below 2,000 leaves at least 1,000 bytes for the two closing chunks. From 2,097,100
    // the loop runs 2,096 times and leaves 1,100.
    while (left >= 2000) {
        answer += oneByteChunk(991);
        left -= 1000;
    }
    // Halves the rest and takes off the 9 fixed bytes of each chunk: 1,100 gives two extensions of
    // 541, and 1,101 gives 541 and 542, so an odd size still comes out exact.
    answer += oneByteChunk(left / 2 - 9) + oneByteChunk(left - left / 2 - 9);
    return answer + lastChunk;
}
} // namespace

// The test table stores its columns as meta-types. The declarations have to stand at global scope,
// outside the namespace above.
Q_DECLARE_METATYPE(ResponseReader::State)
Q_DECLARE_METATYPE(std::optional<qsizetype>)
Q_DECLARE_METATYPE(Then)

class ResponseReadingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs a slot once for each row that the slot of the same name ending in _data has
    // added.
    void answers_data();
    void answers();
    void endlessHeadFailsAtTheLimit();
    void contentLength_data();
    void contentLength();
};

// A row holds the bytes, what the connection does next and what the reader must then report.
// Failed rows expect an empty body even if body bytes had arrived, but they keep the status once a
// valid status line was read.
void ResponseReadingTest::answers_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Then>("then");
    QTest::addColumn<State>("state");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("reusable");

    const qsizetype headLimit = maximumResponseHeadSize;
    const qsizetype bodyLimit = maximumReplyBodySize;
    QTest::newRow("Content-Length") << withLength(json) << Then::StaysOpen << State::Complete << json << 200
                                    << true;
    // The end of the connection changes nothing after a complete answer. Reusable is judged from
    // the answer, not from whether the connection is still open.
    QTest::newRow("Content-Length, connection then ends")
        << withLength(json) << Then::IsClosed << State::Complete << json << 200 << true;
    QTest::newRow("404 with a body") << QByteArray("HTTP/1.1 404 Not Found\r\nContent-Length: 2\r\n\r\n{}")
                                     << Then::StaysOpen << State::Complete << QByteArray("{}") << 404 << true;
    QTest::newRow("no reason phrase")
        << QByteArray("HTTP/1.1 200\r\nContent-Length: 2\r\n\r\n[]") << Then::StaysOpen << State::Complete
        << QByteArray("[]") << 200 << true;
    QTest::newRow("line ends LF only")
        << QByteArray("HTTP/1.1 200 OK\nContent-Length: 2\n\n[]") << Then::StaysOpen << State::Complete
        << QByteArray("[]") << 200 << true;
    QTest::newRow("Connection: close")
        << ok + "Connection: close\r\nContent-Length: 2\r\n\r\n[]" << Then::StaysOpen << State::Complete
        << QByteArray("[]") << 200 << false;
    // HTTP/1.0 closes by default, so reuse needs the explicit keep-alive of the next row.
    QTest::newRow("HTTP/1.0") << QByteArray("HTTP/1.0 200 OK\r\nContent-Length: 2\r\n\r\n[]")
                              << Then::StaysOpen << State::Complete << QByteArray("[]") << 200 << false;
    QTest::newRow("HTTP/1.0 keep-alive")
        << QByteArray("HTTP/1.0 200 OK\r\nConnection: Keep-Alive\r\nContent-Length: 2\r\n\r\n[]")
        << Then::StaysOpen << State::Complete << QByteArray("[]") << 200 << true;
    // The answer itself stands, but bytes nobody asked for mean that a later answer could be
    // misread, so the connection is given up.
    QTest::newRow("bytes after the answer") << withLength(json) + "HTTP/1.1 200 OK\r\n"
                                            << Then::StaysOpen << State::Complete << json << 200 << false;
    QTest::newRow("204 without a length") << QByteArray("HTTP/1.1 204 No Content\r\n\r\n") << Then::StaysOpen
                                          << State::Complete << QByteArray() << 204 << true;
    // 1xx, 204 and 304 have no body: their framing fields do not make the reader wait for one.
    const QByteArray noContentChunked = "HTTP/1.1 204 No Content\r\nTransfer-Encoding: chunked\r\n\r\n";
    QTest::newRow("204 chunked") << noContentChunked << Then::StaysOpen << State::Complete << QByteArray()
                                 << 204 << true;
    QTest::newRow("304 chunked") << QByteArray(
                                        "HTTP/1.1 304 Not Modified\r\nTransfer-Encoding: chunked\r\n\r\n")
                                 << Then::StaysOpen << State::Complete << QByteArray() << 304 << true;
    // The 22 describes a body that is not sent; waiting for it would leave the reader in Reading.
    QTest::newRow("304 with the length of what did not change")
        << QByteArray("HTTP/1.1 304 Not Modified\r\nContent-Length: 22\r\n\r\n") << Then::StaysOpen
        << State::Complete << QByteArray() << 304 << true;
    // Later rows show a gzip coding and a length that is no number failing a 200. Here neither may
    // be judged, as there is no body to frame.
    QTest::newRow("204 with gzip and a length")
        << QByteArray("HTTP/1.1 204 No Content\r\nTransfer-Encoding: gzip\r\nContent-Length: x\r\n\r\n")
        << Then::StaysOpen << State::Complete << QByteArray() << 204 << true;
    QTest::newRow("204 chunked, Connection: close")
        << QByteArray("HTTP/1.1 204 No Content\r\nConnection: close\r\nTransfer-Encoding: chunked\r\n\r\n")
        << Then::StaysOpen << State::Complete << QByteArray() << 204 << false;
    // The 204 ended at its empty line, so these five bytes are surplus: they cost the reuse, not
    // the answer.
    QTest::newRow("204 chunked, then a last chunk")
        << noContentChunked + "0\r\n\r\n"
        << Then::StaysOpen << State::Complete << QByteArray() << 204 << false;
    // The chunked field belongs to the interim head and must not carry over to the 200, whose body
    // is framed by its length.
    QTest::newRow("100 Continue chunked first")
        << "HTTP/1.1 100 Continue\r\nTransfer-Encoding: chunked\r\n\r\n" + withLength(json) << Then::StaysOpen
        << State::Complete << json << 200 << true;
    QTest::newRow("100 Continue first") << "HTTP/1.1 100 Continue\r\n\r\n" + withLength(json)
                                        << Then::StaysOpen << State::Complete << json << 200 << true;
    // Unlike 100, this is not followed by another HTTP head: the connection would go on in another
    // protocol, so it fails.
    QTest::newRow("101 Switching Protocols")
        << QByteArray("HTTP/1.1 101 Switching\r\n\r\n") << Then::StaysOpen << State::Failed << QByteArray()
        << 101 << false;

    // Without a length or chunks only the end of the connection ends the body. The same bytes are
    // therefore Complete when it is closed, Reading while it is open and Failed when it is cut.
    QTest::newRow("no length: up to the end of the connection")
        << ok + "\r\n" + json << Then::IsClosed << State::Complete << json << 200 << false;
    QTest::newRow("no length, connection still open")
        << ok + "\r\n" + json << Then::StaysOpen << State::Reading << json << 200 << false;
    QTest::newRow("no length, connection cut without close_notify")
        << ok + "\r\n" + json << Then::IsCut << State::Failed << QByteArray() << 200 << false;
    QTest::newRow("no length, cut before the body")
        << ok + "\r\n"
        << Then::IsCut << State::Failed << QByteArray() << 200 << false;
    // The length already proves the body whole, so the missing close_notify does not matter.
    QTest::newRow("Content-Length, connection then cut")
        << withLength(json) << Then::IsCut << State::Complete << json << 200 << true;
    // Chunks of 5 and 2 bytes join into a body of 7, and the extension after the semicolon is
    // dropped.
    QTest::newRow("chunked")
        << ok + "Transfer-Encoding: chunked\r\n\r\n5\r\n{\"a\":\r\n2;x=y\r\n1}\r\n0\r\n\r\n"
        << Then::StaysOpen << State::Complete << QByteArray(R"({"a":1})") << 200 << true;
    QTest::newRow("chunked with trailers")
        << ok + "Transfer-Encoding: Chunked\r\n\r\n2\r\n[]\r\n0\r\nX-T: 1\r\n\r\n"
        << Then::StaysOpen << State::Complete << QByteArray("[]") << 200 << true;
    // The one chunk is whole, but the zero chunk is missing, so even an orderly close must not
    // pass for the end of the body.
    QTest::newRow("chunked, cut short") << ok + "Transfer-Encoding: chunked\r\n\r\n5\r\n{\"a\":\r\n"
                                        << Then::IsClosed << State::Failed << QByteArray() << 200 << false;
    QTest::newRow("chunk without its line end")
        << ok + "Transfer-Encoding: chunked\r\n\r\n2\r\n[]x\r\n0\r\n\r\n"
        << Then::StaysOpen << State::Failed << QByteArray() << 200 << false;
    QTest::newRow("chunk size not hex") << ok + "Transfer-Encoding: chunked\r\n\r\n-2\r\n[]\r\n0\r\n\r\n"
                                        << Then::StaysOpen << State::Failed << QByteArray() << 200 << false;
    QTest::newRow("chunk size of 16 hex digits, leading zeros")
        << chunkedHead + "0000000000000002\r\n[]\r\n0000000000000000\r\n\r\n"
        << Then::StaysOpen << State::Complete << QByteArray("[]") << 200 << true;
    // The value counts, not the number of digits: 31 digits that amount to 2 are a valid size.
    QTest::newRow("chunk size with 30 leading zeros")
        << chunkedHead + QByteArray(30, '0') + "2;x=y\r\n[]\r\n0\r\n\r\n"
        << Then::StaysOpen << State::Complete << QByteArray("[]") << 200 << true;
    // Must fail on the size line alone, before any chunk data has come.
    QTest::newRow("chunk size of 16 hex digits over 1 MiB")
        << chunkedHead + "00000000ffffffff\r\n"
        << Then::StaysOpen << State::Failed << QByteArray() << 200 << false;
    // A 1 with 16 zeros in hex is 2 to the power of 64. Cut to 64 bits it would be 0 and pass for
    // the last chunk.
    QTest::newRow("chunk size beyond 64 bits")
        << chunkedHead + "1" + QByteArray(16, '0') + "\r\n"
        << Then::StaysOpen << State::Failed << QByteArray() << 200 << false;
    // Chunk sizes are hex, hence base 16: one byte over 1 MiB is written 100001.
    QTest::newRow("chunks over 1 MiB")
        << ok + "Transfer-Encoding: chunked\r\n\r\n" + QByteArray::number(bodyLimit + 1, 16) + "\r\n"
        << Then::StaysOpen << State::Failed << QByteArray() << 200 << false;
    QTest::newRow("gzip transfer coding") << ok + "Transfer-Encoding: gzip, chunked\r\n\r\n0\r\n\r\n"
                                          << Then::StaysOpen << State::Failed << QByteArray() << 200 << false;
    // The two fields can disagree on where the body ends, so the answer is refused instead of one
    // being preferred.
    QTest::newRow("Transfer-Encoding and Content-Length")
        << ok + "Transfer-Encoding: chunked\r\nContent-Length: 5\r\n\r\n0\r\n\r\n"
        << Then::StaysOpen << State::Failed << QByteArray() << 200 << false;

    // The limit itself is still allowed, and the two body bytes after the head do not count
    // towards it.
    QTest::newRow("head of 64 KiB") << headOfSize(headLimit) + "[]" << Then::StaysOpen << State::Complete
                                    << QByteArray("[]") << 200 << true;
    QTest::newRow("head of 64 KiB and one byte") << headOfSize(headLimit + 1) + "[]" << Then::StaysOpen
                                                 << State::Failed << QByteArray() << 200 << false;
    QTest::newRow("1 MiB of header lines, then a body")
        << headOfSize(1024 * 1024) + "[]" << Then::StaysOpen << State::Failed << QByteArray() << 200 << false;
    // One interim head is 25 bytes, so 65,536 / 25 + 1 = 2,622 of them make 65,550 bytes, 14 over
    // the limit. The status stays 100 because the 200 is not reached.
    QTest::newRow("informational heads count towards the limit")
        << QByteArray("HTTP/1.1 100 Continue\r\n\r\n").repeated(headLimit / 25 + 1) + withLength(json)
        << Then::StaysOpen << State::Failed << QByteArray() << 100 << false;
    QTest::newRow("body of 1 MiB") << withLength(QByteArray(bodyLimit, ' ')) << Then::StaysOpen
                                   << State::Complete << QByteArray(bodyLimit, ' ') << 200 << true;
    const QByteArray wholeAtTheLimit = chunkedAnswerOfSize(maximumAnswerSize);
    // Each chunk matches the pattern once, so the expected body is one x per chunk: 2,098 bytes at
    // 2 MiB, far below the body limit.
    QTest::newRow("one-byte chunks with long extensions, 2 MiB in all")
        << wholeAtTheLimit << Then::StaysOpen << State::Complete
        << QByteArray(wholeAtTheLimit.count("\r\nx\r\n"), 'x') << 200 << true;
    QTest::newRow("one-byte chunks with long extensions, 2 MiB and one byte in all")
        << chunkedAnswerOfSize(maximumAnswerSize + 1) << Then::StaysOpen << State::Failed << QByteArray()
        << 200 << false;
    // 3,072 chunks of 1,005 bytes are 3,087,360 bytes on the wire but only 3,072 of body, so the
    // limit on the whole answer has to stop them.
    QTest::newRow("one-byte chunks with 1,000-byte extensions without end")
        << chunkedHead + oneByteChunk(996).repeated(3 * 1024) << Then::StaysOpen << State::Failed
        << QByteArray() << 200 << false;
    QTest::newRow("no length, body over 1 MiB")
        << ok + "\r\n" + QByteArray(bodyLimit + 1, ' ') << Then::IsClosed << State::Failed << QByteArray()
        << 200 << false;

    // No valid status line was read in this row and the next two, so the status stays 0.
    QTest::newRow("not HTTP") << QByteArray("<html>\r\n\r\n") << Then::StaysOpen << State::Failed
                              << QByteArray() << 0 << false;
    QTest::newRow("HTTP/2") << QByteArray("HTTP/2 200\r\n\r\n") << Then::StaysOpen << State::Failed
                            << QByteArray() << 0 << false;
    QTest::newRow("status not three digits") << QByteArray("HTTP/1.1 20 OK\r\n\r\n") << Then::StaysOpen
                                             << State::Failed << QByteArray() << 0 << false;
    QTest::newRow("header line without a colon") << ok + "Content-Length 2\r\n\r\n[]" << Then::StaysOpen
                                                 << State::Failed << QByteArray() << 200 << false;
    // A line that starts with a space would continue the value before it, which here is the
    // length; it is refused, not joined.
    QTest::newRow("folded header line") << ok + "Content-Length: 2\r\n X: y\r\n\r\n[]" << Then::StaysOpen
                                        << State::Failed << QByteArray() << 200 << false;
    QTest::newRow("space before the colon") << ok + "Content-Length : 2\r\n\r\n[]" << Then::StaysOpen
                                            << State::Failed << QByteArray() << 200 << false;
    // The connection is closed on purpose in this row and the next: a reader that ignored the bad
    // length would read to the end and report the body as Complete.
    QTest::newRow("negative Content-Length") << ok + "Content-Length: -1\r\n\r\n[]" << Then::IsClosed
                                             << State::Failed << QByteArray() << 200 << false;
    QTest::newRow("Content-Length not a number") << ok + "Content-Length: two\r\n\r\n[]" << Then::IsClosed
                                                 << State::Failed << QByteArray() << 200 << false;
    // Three body bytes are enough for either length, so only the disagreement can make this fail.
    QTest::newRow("two different Content-Lengths")
        << ok + "Content-Length: 2\r\nContent-Length: 3\r\n\r\n[] " << Then::StaysOpen << State::Failed
        << QByteArray() << 200 << false;
    QTest::newRow("two equal Content-Lengths")
        << ok + "Content-Length: 2\r\nContent-Length: 2\r\n\r\n[]" << Then::StaysOpen << State::Complete
        << QByteArray("[]") << 200 << true;
    // One byte over 1 MiB, refused on the announcement alone, as no body follows.
    QTest::newRow("Content-Length over 1 MiB")
        << ok + "Content-Length: 1048577\r\n\r\n"
        << Then::StaysOpen << State::Failed << QByteArray() << 200 << false;
    // The status line is read as soon as its own line ends, so the status is 200 although the head
    // is unfinished.
    QTest::newRow("ended inside the head") << QByteArray("HTTP/1.1 200 OK\r\nContent-Le") << Then::IsClosed
                                           << State::Failed << QByteArray() << 200 << false;
    // Only 22 of the 40 announced bytes arrive.
    QTest::newRow("ended inside the body") << ok + "Content-Length: 40\r\n\r\n" + json << Then::IsClosed
                                           << State::Failed << QByteArray() << 200 << false;
}

void ResponseReadingTest::answers() {
    QFETCH(QByteArray, bytes);
    QFETCH(Then, then);
    QFETCH(State, state);
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(bool, reusable);

    // The result must not depend on how the bytes are split. Single bytes break every line end and
    // chunk size apart; sevens also mix the end of one part with the start of the next.
    for (const qsizetype piece : {bytes.size(), qsizetype(1), qsizetype(7)}) {
        ResponseReader reader;
        // Feeding goes on after Complete or Failed, so the reader has to keep its verdict on later
        // bytes. The last piece is cut to what is left.
        for (qsizetype at = 0; at < bytes.size(); at += piece)
            reader.take(QByteArrayView(bytes).sliced(at, std::min(piece, bytes.size() - at)));
        // Reported only after all bytes are in, as the end of the connection can decide the state
        // of an answer without a length.
        if (then != Then::StaysOpen)
            reader.connectionEnded(then == Then::IsClosed ? ConnectionEnd::Closed : ConnectionEnd::Cut);
        QCOMPARE(reader.state(), state);
        QCOMPARE(reader.body(), body);
        QCOMPARE(reader.status(), status);
        QCOMPARE(reader.connectionReusable(), reusable);
    }
}

// The reader keeps no more than the limit of a head that does not end.
void ResponseReadingTest::endlessHeadFailsAtTheLimit() {
    ResponseReader reader;
    const QByteArray line = "X-Filler: " + QByteArray(100, 'a') + "\r\n";
    QCOMPARE(reader.take("HTTP/1.1 200 OK\r\n"), State::Reading);
    // The size of the status line just taken. The loop adds only lines the reader accepted, so the
    // line that fails is not counted.
    qsizetype taken = 17;
    while (reader.take(line) == State::Reading)
        taken += line.size();
    // Together the two checks pin the failure to the first line over the limit. A line is 112
    // bytes: at 65,536, 584 lines bring the count to 65,425, and one more would make 65,537.
    QVERIFY(taken <= maximumResponseHeadSize);
    QVERIFY(taken + line.size() > maximumResponseHeadSize);
    // A failed reader stays failed when more bytes come.
    QCOMPARE(reader.take(line), State::Failed);
}

void ResponseReadingTest::contentLength_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<std::optional<qsizetype>>("length");

    QTest::newRow("digits") << QByteArray("22") << std::optional<qsizetype>(22);
    QTest::newRow("zero") << QByteArray("0") << std::optional<qsizetype>(0);
    QTest::newRow("leading zeros") << QByteArray("007") << std::optional<qsizetype>(7);
    // Equal values in one comma-separated field count as one, like two equal header lines;
    // differing ones give no length.
    QTest::newRow("the same twice") << QByteArray("7, 7") << std::optional<qsizetype>(7);
    QTest::newRow("two different") << QByteArray("7,8") << std::optional<qsizetype>();
    QTest::newRow("negative") << QByteArray("-1") << std::optional<qsizetype>();
    // Signs, prefixes, points and inner spaces are refused, though a general number parser may
    // accept some of them.
    QTest::newRow("plus sign") << QByteArray("+7") << std::optional<qsizetype>();
    QTest::newRow("empty") << QByteArray() << std::optional<qsizetype>();
    QTest::newRow("hex") << QByteArray("0x10") << std::optional<qsizetype>();
    QTest::newRow("decimal point") << QByteArray("7.0") << std::optional<qsizetype>();
    QTest::newRow("inner space") << QByteArray("1 0") << std::optional<qsizetype>();
    // Twenty nines exceed even an unsigned 64-bit number, so the result must be empty and not a
    // wrapped value.
    QTest::newRow("beyond 64 bits") << QByteArray("99999999999999999999") << std::optional<qsizetype>();
    // Far over the body limit, yet returned as it is: this function only reads the number, and the
    // limit is applied elsewhere.
    QTest::newRow("18 digits") << QByteArray("999999999999999999")
                               << std::optional<qsizetype>(999'999'999'999'999'999);
}

void ResponseReadingTest::contentLength() {
    QFETCH(QByteArray, value);
    QFETCH(std::optional<qsizetype>, length);
    QCOMPARE(contentLengthValue(value), length);
}

// No application object is needed, since the reader is fed by hand and no event loop runs.
QTEST_APPLESS_MAIN(ResponseReadingTest)
#include "tst_response_reading.moc"
