#pragma once

#include <QByteArray>
#include <functional>

// A predicate over a pending request's receive buffer: every byte received since the request was
// written. An empty test accepts at once.
using ReplyTest = std::function<bool(const QByteArray &receiveBuffer)>;

namespace ReplyTests {
// More than n bytes have arrived.
ReplyTest moreThan(int n);
// At least minimumLength bytes have arrived and the last three are LF LF CR.
ReplyTest endsWithLfLfCr(int minimumLength);
// At least 4 bytes have arrived and the last two are LF CR.
ReplyTest endsWithLfCr();
// Always, also when nothing has arrived: the request completes as soon as it is written.
ReplyTest acceptAtOnce();
} // namespace ReplyTests
