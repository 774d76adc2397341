#pragma once

#include <QByteArray>
#include <functional>
#include <optional>

class QNetworkReply;
class QObject;

// The largest body read from the service, far above any of its answers (a few hundred bytes).
inline constexpr qint64 maximumReplyBodySize = 1024 * 1024;

// Follows a reply the manager has just made, on behalf of context (disconnecting the reply from context
// stops it), and calls done once when the reply ends: with the body, or std::nullopt when the request
// failed, when the body is bigger than maximumReplyBodySize, or when the HTTP stack was about to send
// the request a second time. In the last two cases the reply is aborted, which drops its connection,
// and nothing more is read. The reply is deleted later.
void readReplyOnce(QNetworkReply *reply, QObject *context,
                   std::function<void(const std::optional<QByteArray> &body)> done);
