#include "RecordingListener.h"

#include <QEventLoop>
#include <QTimer>

void RecordingListener::didReceiveReply(const QByteArray &reply) {
    replies.append(reply);
    events.append(QStringLiteral("reply:") + QString::fromLatin1(reply));
    if (whenReply)
        whenReply(reply);
}

void RecordingListener::requestDidTimeOut() {
    ++timeOuts;
    events.append(QStringLiteral("timeout"));
    if (whenTimeOut)
        whenTimeOut();
}

void RecordingListener::didReceiveData(const QByteArray &chunk) {
    chunks.append(chunk);
    events.append(QStringLiteral("data:") + QString::fromLatin1(chunk));
    if (whenData)
        whenData(chunk);
}

void RecordingListener::deviceWasRemoved() {
    ++removals;
    events.append(QStringLiteral("removed"));
    if (whenRemoved)
        whenRemoved();
}

void holdModalAlert(int milliseconds) {
    QEventLoop alert;
    QTimer::singleShot(milliseconds, &alert, &QEventLoop::quit);
    alert.exec();
}
