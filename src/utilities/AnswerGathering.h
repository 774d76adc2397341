#pragma once

#include <QString>

// The answers of the hub that came while one of the Utilities pane's alerts was up, each of which would
// have brought an alert of its own: they are gathered into one, the last of them, which says how many
// came. So whatever the hub sends, and however long an alert stays up, at most one more alert waits.
class AnswerGathering {
public:
    // One more answer's alert.
    void add(const QString &title, const QString &message);
    bool isEmpty() const { return answerCount == 0; }
    int count() const { return answerCount; }
    // The last answer's alert.
    const QString &title() const { return lastTitle; }
    const QString &message() const { return lastMessage; }

private:
    int answerCount = 0;
    QString lastTitle;
    QString lastMessage;
};
