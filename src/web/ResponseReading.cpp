/*
 * Turns the raw bytes of an HTTP/1.x answer into a status and a body, however the bytes are split
 * on arrival. take() appends them to pending_ and repeats the step that part_ names until one
 * lacks bytes or the state leaves Reading; each step removes what it used from the front of
 * pending_ and may move part_ on. The head's lines collect the framing fields, from which
 * startBody() chooses how the body ends: by length, by chunks or with the connection. Since
 * connectionEnded() parses nothing, the last bytes must go through take() before it.
 */
#include "ResponseReading.h"

#include <QList>
#include <algorithm>
#include <cctype>

namespace {
// More significant hex digits than this: a chunk of 4 GiB or more, beyond any body limit.
constexpr qsizetype maximumChunkSizeDigits = 8;

bool isDigits(QByteArrayView text) {
    // Empty text is refused so that a Content-Length such as "5," fails on its second element.
    if (text.isEmpty())
        return false;
    for (const char character : text) {
        if (character < '0' || character > '9')
            return false;
    }
    return true;
}

// Only the list is lowered, so token must be given in lower case. Empty elements do no harm:
// connection_ starts with a comma, and ",Keep-Alive" splits into "" and "keep-alive".
bool hasToken(const QByteArray &list, QByteArrayView token) {
    const QList<QByteArray> elements = list.toLower().split(',');
    for (const QByteArray &element : elements) {
        if (element.trimmed() == token)
            return true;
    }
    return false;
}

// "HTTP/1.x 200 OK": the status, or 0 when the line is not an HTTP/1.x status line.
int statusOf(QByteArrayView line, bool &http10) {
    // The size test comes first because the indexes rely on it: "HTTP/1.1 200" is exactly 12
    // characters, with the minor version at 7, a space at 8 and the status at 9 to 11.
    if (line.size() < 12 || !line.startsWith("HTTP/1.") || line[7] < '0' || line[7] > '9' || line[8] != ' ' ||
        !isDigits(line.sliced(9, 3)) || (line.size() > 12 && line[12] != ' '))
        return 0;
    http10 = line[7] == '0';
    return line.sliced(9, 3).toInt();
}

// Field names are tokens; no white space before the colon.
bool isFieldName(QByteArrayView name) {
    static constexpr QByteArrayView others("!#$%&'*+-.^_`|~");
    if (name.isEmpty())
        return false;
    for (const char character : name) {
        const bool alphanumeric = (character >= 'a' && character <= 'z') ||
                                  (character >= 'A' && character <= 'Z') ||
                                  (character >= '0' && character <= '9');
        if (!alphanumeric && !others.contains(character))
            return false;
    }
    return true;
}

void appendField(std::optional<QByteArray> &field, const QByteArray &value) {
    // Repeated fields are joined, not replaced, so that a conflict stays visible: lengths "5" and
    // "7" become "5,7", which contentLengthValue() refuses.
    field = field ? *field + ',' + value : value;
}
} // namespace

std::optional<qsizetype> contentLengthValue(QByteArrayView value) {
    std::optional<qsizetype> length;
    const QList<QByteArray> elements = value.toByteArray().split(',');
    for (const QByteArray &element : elements) {
        const QByteArray digits = element.trimmed();
        // More digits than any length that fits; leading zeros are allowed, so they are cut first.
        qsizetype firstNonZero = 0;
        // Stops before the last digit, so "000" keeps one "0" and reads as zero.
        while (firstNonZero + 1 < digits.size() && digits[firstNonZero] == '0')
            ++firstNonZero;
        // Eighteen digits stay below the largest 64-bit signed value, about 9.2 * 10^18, so
        // toLongLong() cannot overflow.
        if (!isDigits(digits) || digits.size() - firstNonZero > 18)
            return std::nullopt;
        const qsizetype each = digits.mid(firstNonZero).toLongLong();
        // Compared as numbers: "5, 05" is accepted as 5.
        if (length && *length != each)
            return std::nullopt;
        length = each;
    }
    return length;
}

ResponseReader::State ResponseReader::take(QByteArrayView bytes) {
    if (state_ != State::Reading) {
        // Bytes after a whole answer belong to no request: the connection is not used again.
        if (!bytes.isEmpty())
            keepAlive_ = false;
        return state_;
    }
    pending_.append(bytes.data(), bytes.size());
    bool progressed = true;
    // A step returns false when it needs more bytes or has failed; either ends the loop, and part_
    // remembers where the next take() goes on.
    while (state_ == State::Reading && progressed) {
        switch (part_) {
        case Part::Head:
            progressed = readHead();
            break;
        case Part::Body:
            progressed = takeBody(bodyLeft_);
            if (progressed && bodyLeft_ == 0)
                finish();
            break;
        case Part::BodyToEnd:
            progressed = takeBody(pending_.size());
            break;
        case Part::ChunkSize:
            progressed = readChunkSize();
            break;
        case Part::ChunkData:
            progressed = readChunkData();
            break;
        case Part::ChunkEnd:
            progressed = readChunkEnd();
            break;
        case Part::Trailers:
            progressed = readTrailers();
            break;
        case Part::Done:
            progressed = false;
            break;
        }
        // Checked after the step, so it also overrules an answer that this very step completed.
        if (answerBytes_ > limits_.answer)
            fail();
        if (pending_.isEmpty())
            progressed = false;
    }
    return state_;
}

ResponseReader::State ResponseReader::connectionEnded(ConnectionEnd end) {
    if (state_ != State::Reading)
        return state_;
    // Only a body without a declared end can be completed by the connection's end; in any other
    // part, bytes are still owed.
    if (part_ == Part::BodyToEnd && end == ConnectionEnd::Closed)
        return finish();
    return fail();
}

bool ResponseReader::connectionReusable() const {
    // pending_ holds surplus bytes that came in the same take() as the answer's end; those of a
    // later take() clear keepAlive_ instead.
    return state_ == State::Complete && keepAlive_ && pending_.isEmpty();
}

ResponseReader::State ResponseReader::fail() {
    state_ = State::Failed;
    pending_.clear();
    body_.clear();
    return state_;
}

ResponseReader::State ResponseReader::finish() {
    part_ = Part::Done;
    state_ = State::Complete;
    return state_;
}

std::optional<QByteArray> ResponseReader::nextLine(qsizetype limit) {
    const qsizetype end = pending_.indexOf('\n', scanned_);
    if (end < 0) {
        // The next call searches only the new bytes. The offset stays right because it goes back
        // to 0 with each line taken, and body bytes are removed only after that.
        scanned_ = pending_.size();
        if (pending_.size() > limit)
            fail();
        return std::nullopt;
    }
    // The limit counts the line end too: with a limit of 2, "\r\n" passes and "a\r\n" fails.
    if (end + 1 > limit) {
        fail();
        return std::nullopt;
    }
    QByteArray line = pending_.left(end);
    pending_.remove(0, end + 1);
    answerBytes_ += end + 1;
    scanned_ = 0;
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}

std::optional<QByteArray> ResponseReader::nextHeadLine() {
    // Measured before nextLine() removes the line, since the line it returns has lost its CR and
    // LF.
    const qsizetype lineSize = pending_.indexOf('\n', scanned_) + 1;
    std::optional<QByteArray> line = nextLine(limits_.head - headBytes_);
    if (line)
        headBytes_ += lineSize;
    return line;
}

bool ResponseReader::readHead() {
    const std::optional<QByteArray> line = nextHeadLine();
    return line && readHeadLine(*line);
}

bool ResponseReader::readHeadLine(const QByteArray &line) {
    if (!statusRead_) {
        status_ = statusOf(line, http10_);
        // Catches both the 0 of an unreadable line and a number such as 099.
        if (status_ < 100) {
            fail();
            return false;
        }
        statusRead_ = true;
        return true;
    }
    if (!line.isEmpty()) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0 || !isFieldName(QByteArrayView(line).first(colon))) {
            fail(); // also a folded line, which starts with white space
            return false;
        }
        const QByteArray name = line.left(colon).toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "content-length")
            appendField(contentLength_, value);
        else if (name == "transfer-encoding")
            appendField(transferEncoding_, value);
        else if (name == "connection")
            connection_ += ',' + value;
        return true;
    }
    // The empty line: the head is whole.
    if (status_ < 200) {
        // An informational head; the answer's own follows. 101 switches protocols, which a GET never asks.
        if (status_ == 101) {
            fail();
            return false;
        }
        // The next head must not inherit these framing fields. headBytes_ is kept, so that a run
        // of informational heads still meets the head limit.
        statusRead_ = false;
        connection_.clear();
        contentLength_.reset();
        transferEncoding_.reset();
        return true;
    }
    return startBody();
}

bool ResponseReader::startBody() {
    keepAlive_ = http10_ ? hasToken(connection_, "keep-alive") : !hasToken(connection_, "close");
    // These have no body, whatever their framing fields say: the answer ends at the empty line.
    if (status_ == 204 || status_ == 304) {
        finish();
        return true;
    }
    if (transferEncoding_) {
        // Both, or a coding the client cannot read: the end of the body is not known for certain.
        if (contentLength_ || transferEncoding_->trimmed().toLower() != "chunked") {
            fail();
            return false;
        }
        part_ = Part::ChunkSize;
        return true;
    }
    if (contentLength_) {
        const std::optional<qsizetype> length = contentLengthValue(*contentLength_);
        if (!length || *length > limits_.body) {
            fail();
            return false;
        }
        bodyLeft_ = *length;
        part_ = Part::Body;
        // Finished here because takeBody(0) reports no progress, and the answer would never
        // complete.
        if (bodyLeft_ == 0)
            finish();
        return true;
    }
    keepAlive_ = false;
    part_ = Part::BodyToEnd;
    return true;
}

bool ResponseReader::takeBody(qsizetype size) {
    const qsizetype taken = std::min(size, pending_.size());
    if (taken == 0)
        return false;
    // A declared length or chunk size was checked beforehand; this test is what bounds a body that
    // runs to the connection's end.
    if (body_.size() + taken > limits_.body) {
        fail();
        return false;
    }
    body_.append(pending_.constData(), taken);
    pending_.remove(0, taken);
    answerBytes_ += taken;
    if (part_ != Part::BodyToEnd)
        bodyLeft_ -= taken;
    return true;
}

// Reads "1A;name=x" as 26: the extension is cut off and the rest taken as hexadecimal.
bool ResponseReader::readChunkSize() {
    const std::optional<QByteArray> line = nextLine(maximumChunkSizeLineSize);
    if (!line)
        return false;
    const qsizetype extension = line->indexOf(';');
    const QByteArray size = (extension < 0 ? *line : line->left(extension)).trimmed();
    bool isHex = !size.isEmpty();
    for (const char character : size)
        isHex = isHex && std::isxdigit(static_cast<unsigned char>(character));
    if (!isHex) {
        fail();
        return false;
    }
    // Leading zeros are allowed, as many as the line holds.
    qsizetype firstNonZero = 0;
    while (firstNonZero + 1 < size.size() && size[firstNonZero] == '0')
        ++firstNonZero;
    const QByteArray digits = size.mid(firstNonZero);
    if (digits.size() > maximumChunkSizeDigits) {
        fail();
        return false;
    }
    bodyLeft_ = digits.toLongLong(nullptr, 16);
    // Refused on the announced size, before any of the chunk's data is kept.
    if (body_.size() + bodyLeft_ > limits_.body) {
        fail();
        return false;
    }
    // A chunk of size zero is the last one and has no data; the trailers follow directly.
    part_ = bodyLeft_ == 0 ? Part::Trailers : Part::ChunkData;
    return true;
}

bool ResponseReader::readChunkData() {
    // May take only part of a chunk: with 4 of 10 bytes arrived, bodyLeft_ drops to 6 and part_
    // stays ChunkData.
    if (!takeBody(bodyLeft_))
        return false;
    if (bodyLeft_ == 0)
        part_ = Part::ChunkEnd;
    return true;
}

bool ResponseReader::readChunkEnd() {
    // Two bytes leave room for CR LF or a bare LF alone, so data longer than its announced size
    // fails here.
    const std::optional<QByteArray> line = nextLine(2);
    if (!line)
        return false;
    if (!line->isEmpty()) {
        fail();
        return false;
    }
    part_ = Part::ChunkSize;
    return true;
}

// Trailer lines are dropped unread, but count towards the head limit; the empty line completes the
// answer.
bool ResponseReader::readTrailers() {
    const std::optional<QByteArray> line = nextHeadLine();
    if (!line)
        return false;
    if (line->isEmpty())
        finish();
    return true;
}
