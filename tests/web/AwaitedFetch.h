#pragma once

#include "WebServiceClient.h"

#include <QJsonDocument>
#include <QString>
#include <optional>

// Runs one fetch to its end on the event loop and says what the handler received and how often it ran.

struct AwaitedJSON {
    int handlerCalls = 0;
    bool calledBeforeReturn = false;
    QJsonDocument reply;
};

struct AwaitedText {
    int handlerCalls = 0;
    bool calledBeforeReturn = false;
    std::optional<QString> body;
};

AwaitedJSON awaitJSON(WebServiceClient &client, const QString &url);
AwaitedText awaitText(WebServiceClient &client, const QString &url);

// The reply in compact JSON, or "null" for a null reply: easy to compare in one assertion.
QByteArray compactJSON(const QJsonDocument &reply);
