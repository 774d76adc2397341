/*
 * Turns the client's callback fetches into calls that return a filled result. The handler writes
 * to a shared result while the event loop runs, then the caller gets a copy. A handler that stays
 * silent past the limit shows as zero calls, not as an error here.
 */
#include "AwaitedFetch.h"

#include <QTest>
#include <memory>

namespace {
constexpr int handlerLimitMs = 30000;
// Time given after the handler ran for a second, wrong call to show up.
constexpr int secondCallGraceMs = 100;

template <typename Result> void waitForHandler(const std::shared_ptr<Result> &result) {
    [[maybe_unused]] const bool called =
        QTest::qWaitFor([&result]() { return result->handlerCalls > 0; }, handlerLimitMs);
    QTest::qWait(secondCallGraceMs);
}
} // namespace

AwaitedJSON awaitJSON(WebServiceClient &client, const QString &url) {
    // Shared with the handler, so a late reply still has somewhere to write.
    auto result = std::make_shared<AwaitedJSON>();
    const HoldCount screen;
    client.fetchJSON(url, screen.take(), [result](const QJsonDocument &reply) {
        ++result->handlerCalls;
        result->reply = reply;
    });
    // Read before the event loop runs: true means the handler ran inside the fetch call itself.
    result->calledBeforeReturn = result->handlerCalls > 0;
    waitForHandler(result);
    return *result;
}

AwaitedText awaitText(WebServiceClient &client, const QString &url) {
    auto result = std::make_shared<AwaitedText>();
    const HoldCount screen;
    client.fetchText(url, screen.take(), [result](const std::optional<QString> &body) {
        ++result->handlerCalls;
        result->body = body;
    });
    result->calledBeforeReturn = result->handlerCalls > 0;
    waitForHandler(result);
    return *result;
}

QByteArray compactJSON(const QJsonDocument &reply) {
    return reply.isNull() ? QByteArray("null") : reply.toJson(QJsonDocument::Compact);
}
