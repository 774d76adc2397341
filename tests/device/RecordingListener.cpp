/*
 * Each handler stores what came with the event, has record() note it in order of arrival, runs the
 * test's callback if one is set, and ends with leave(). The count of running handlers between
 * record() and leave() shows when an event lands inside another's callback. The two alert
 * functions run a nested event loop, which lets such events arrive while a callback is blocked.
 */
#include "RecordingListener.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

void RecordingListener::record(const QString &event) {
    if (handlersRunning > 0)
        handlerReentered = true;
    ++handlersRunning;
    events.append(event);
}

void RecordingListener::didReceiveReply(const QByteArray &reply) {
    replies.append(reply);
    record(QStringLiteral("reply:") + QString::fromLatin1(reply));
    if (whenReply)
        whenReply(reply);
    leave();
}

void RecordingListener::requestDidTimeOut() {
    ++timeOuts;
    record(QStringLiteral("timeout"));
    if (whenTimeOut)
        whenTimeOut();
    leave();
}

void RecordingListener::didReceiveData(const QByteArray &chunk, ChunkSecrecy secrecy) {
    chunks.append(chunk);
    secrecies.append(secrecy);
    record(QStringLiteral("data:") + QString::fromLatin1(chunk));
    if (whenData)
        whenData(chunk);
    leave();
}

void RecordingListener::deviceWasRemoved() {
    ++removals;
    record(QStringLiteral("removed"));
    if (whenRemoved)
        whenRemoved();
    leave();
}

void holdModalAlert(int milliseconds) {
    QEventLoop alert;
    QTimer::singleShot(milliseconds, &alert, &QEventLoop::quit);
    alert.exec();
}

void holdModalAlertUntil(const std::function<bool()> &dismissed) {
    QEventLoop alert;
    const QDeadlineTimer limit(30000);
    QTimer ask;
    // Both conditions are looked at on timer ticks, so dismissed() is first asked about 10 ms in.
    QObject::connect(&ask, &QTimer::timeout, &alert, [&] {
        if (dismissed() || limit.hasExpired())
            alert.quit();
    });
    ask.start(10);
    alert.exec();
}
