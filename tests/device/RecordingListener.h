#pragma once

#include "DeviceLinkListener.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <functional>

// A pane stand-in: records every event of the link in order, and can act inside any handler.
class RecordingListener : public DeviceLinkListener {
public:
    void didReceiveReply(const QByteArray &reply) override;
    void requestDidTimeOut() override;
    void didReceiveData(const QByteArray &chunk) override;
    void deviceWasRemoved() override;

    QByteArray receivedData() const { return chunks.join(); }

    QList<QByteArray> replies;
    QList<QByteArray> chunks;
    int timeOuts = 0;
    int removals = 0;
    // "data:<bytes>", "reply:<bytes>", "timeout", "removed", in the order they came.
    QStringList events;

    std::function<void(const QByteArray &)> whenReply;
    std::function<void(const QByteArray &)> whenData;
    std::function<void()> whenTimeOut;
    std::function<void()> whenRemoved;
};

// Runs a nested event loop for a while, as a modal alert does.
void holdModalAlert(int milliseconds);
