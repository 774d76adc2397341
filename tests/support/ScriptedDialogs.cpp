#include "ScriptedDialogs.h"

#include <QTest>

ScriptedDialogs::ScriptedDialogs() {
    Dialogs::install(this);
}

ScriptedDialogs::~ScriptedDialogs() {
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

bool ScriptedDialogs::askYesNo(const QString &title, const QString &message) {
    questions.append({title, message});
    if (questionAnswers.isEmpty()) {
        ++unansweredPrompts;
        return false;
    }
    return questionAnswers.dequeue();
}

QString ScriptedDialogs::chooseFile(const QString &) {
    if (fileChoices.isEmpty()) {
        ++unansweredPrompts;
        return QString();
    }
    return fileChoices.dequeue();
}

QString ScriptedDialogs::chooseFileToSave(const QString &caption, const QString &) {
    return chooseFile(caption);
}

void ScriptedDialogs::answerNextQuestion(bool yes) {
    questionAnswers.enqueue(yes);
}

void ScriptedDialogs::chooseNextFile(const QString &path) {
    fileChoices.enqueue(path);
}

void ScriptedDialogs::whileAlertIsShown(std::function<void(const Alert &)> action) {
    alertAction = std::move(action);
}
