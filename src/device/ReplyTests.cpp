/*
 * Builds the predicates that tell when a reply is complete; limits are captured by value, so a
 * test may outlive the call that made it.
 */
#include "ReplyTests.h"

ReplyTest ReplyTests::moreThan(int n) {
    // The comparison is strict: moreThan(0) waits for one byte.
    return [n](const QByteArray &buffer) { return buffer.size() > n; };
}

ReplyTest ReplyTests::endsWithLfLfCr(int minimumLength) {
    return [minimumLength](const QByteArray &buffer) {
        return buffer.size() >= minimumLength && buffer.endsWith("\n\n\r");
    };
}

ReplyTest ReplyTests::endsWithLfCr() {
    return [](const QByteArray &buffer) { return buffer.size() >= 4 && buffer.endsWith("\n\r"); };
}

ReplyTest ReplyTests::acceptAtOnce() {
    return [](const QByteArray &) { return true; };
}
