/*
 * Counts every answer but keeps only the newest title and message.
 */
#include "AnswerGathering.h"

void AnswerGathering::add(const QString &title, const QString &message) {
    ++answerCount;
    lastTitle = title;
    lastMessage = message;
}
