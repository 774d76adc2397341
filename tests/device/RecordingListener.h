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
    void didReceiveData(const QByteArray &chunk, ChunkSecrecy secrecy) override;
    void deviceWasRemoved() override;

    QByteArray receivedData() const { return chunks.join(); }

    QList<QByteArray> replies;
    QList<QByteArray> chunks;
    // Whether each chunk may hold a secret, as the port told it.
    QList<ChunkSecrecy> secrecies;
    int timeOuts = 0;
    int removals = 0;
    // "data:<bytes>", "reply:<bytes>", "timeout", "removed", in the order they came.
    QStringList events;
    // An event arrived while the handler of another was still running.
    bool handlerReentered = false;

    std::function<void(const QByteArray &)> whenReply;
    std::function<void(const QByteArray &)> whenData;
    std::function<void()> whenTimeOut;
    std::function<void()> whenRemoved;

private:
    void record(const QString &event);
    void leave() { --handlersRunning; }

    int handlersRunning = 0;
};

// Runs a nested event loop for a while, as a modal alert does.
void holdModalAlert(int milliseconds);
// The same, until dismissed() answers true (asked every 10 ms; at most 30 s).
void holdModalAlertUntil(const std::function<bool()> &dismissed);
