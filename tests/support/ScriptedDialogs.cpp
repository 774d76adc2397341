/*
 * Takes the place of the application's dialogs: each call returns without user input, answered
 * from queues the test fills beforehand. Alerts and questions are recorded first, then handed to
 * the test's action, so the action finds the lists already up to date.
 */
#include "ScriptedDialogs.h"

#include <QTest>

ScriptedDialogs::ScriptedDialogs() {
    Dialogs::install(this);
}

ScriptedDialogs::~ScriptedDialogs() {
    // No earlier instance is remembered, so lifetimes must not nest.
    Dialogs::install(nullptr);
}

void ScriptedDialogs::showAlert(const QString &title, const QString &message) {
    showAlertOver(nullptr, title, message);
}

void ScriptedDialogs::showAlertOver(QWidget *window, const QString &title, const QString &message) {
    alerts.append({title, message});
    alertWindows.append(window);
    if (alertAction)
        alertAction(alerts.constLast());
}

void ScriptedDialogs::showAlertWithDetail(const QString &title, const QString &message,
                                          const QString &detail) {
    alerts.append({title, message, detail});
    // Keeps alertWindows in step with alerts, index for index.
    alertWindows.append(nullptr);
    if (alertAction)
        alertAction(alerts.constLast());
}

bool ScriptedDialogs::askYesNo(const QString &title, const QString &message, DefaultAnswer defaultAnswer) {
    questions.append({title, message});
    questionDefaults.append(defaultAnswer);
    if (questionAction)
        questionAction(questions.constLast());
    // Checked after the action has run, so the action may still queue the answer to this very
    // question.
    if (questionAnswers.isEmpty()) {
        ++unansweredPrompts;
        return false;
    }
    return questionAnswers.dequeue();
}

QString ScriptedDialogs::chooseFile(const QString &, const QString &startFolder) {
    chooserFolders.append(startFolder);
    if (fileChoices.isEmpty()) {
        ++unansweredPrompts;
        return QString();
    }
    return fileChoices.dequeue();
}

QString ScriptedDialogs::chooseFileToSave(const QString &, const QString &) {
    // Shares its queue with chooseFile: with two paths queued, an open followed by a save takes
    // the first, then the second.
    if (fileChoices.isEmpty()) {
        ++unansweredPrompts;
        return QString();
    }
    return fileChoices.dequeue();
}

void ScriptedDialogs::answerNextQuestion(bool yes) {
    questionAnswers.enqueue(yes);
}

void ScriptedDialogs::chooseNextFile(const QString &path) {
    fileChoices.enqueue(path);
}

void ScriptedDialogs::whileQuestionIsAsked(std::function<void(const Alert &)> action) {
    questionAction = std::move(action);
}

void ScriptedDialogs::whileAlertIsShown(std::function<void(const Alert &)> action) {
    // Passing nullptr leaves the function empty, and the alert methods then skip it.
    alertAction = std::move(action);
}
