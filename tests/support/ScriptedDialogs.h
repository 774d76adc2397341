#pragma once

#include "Dialogs.h"

#include <QList>
#include <QMetaType>
#include <QPointer>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

// Dialogs for tests: every alert is recorded; questions and the file chooser are answered from a script.
// Installs itself for its lifetime.
class ScriptedDialogs : public Dialogs {
public:
    struct Alert {
        QString title;
        QString message;
        // The paragraph under the message (showAlertWithDetail); compared by the tests that name it.
        QString detail = QString();
        bool operator==(const Alert &other) const { return title == other.title && message == other.message; }
    };

    ScriptedDialogs();
    ~ScriptedDialogs() override;

    void showAlert(const QString &title, const QString &message) override;
    // Recorded as an alert, with the window it was put over in alertWindows.
    void showAlertOver(QWidget *window, const QString &title, const QString &message) override;
    void showAlertWithDetail(const QString &title, const QString &message, const QString &detail) override;
    bool askYesNo(const QString &title, const QString &message,
                  DefaultAnswer defaultAnswer = DefaultAnswer::Yes) override;
    QString chooseFile(const QString &caption, const QString &startFolder = QString()) override;
    QString chooseFileToSave(const QString &caption, const QString &suggestedName) override;

    // Answers for the next questions and file choices (to open or to save), in order. An unscripted question
    // answers "No", an unscripted chooser is cancelled; both are recorded as failures in unansweredPrompts.
    void answerNextQuestion(bool yes);
    void chooseNextFile(const QString &path);
    // Runs while an alert is "on screen", before showAlert returns (for instance a nested event loop).
    void whileAlertIsShown(std::function<void(const Alert &)> action);
    // Runs while a question is "on screen", before it is answered.
    void whileQuestionIsAsked(std::function<void(const Alert &)> action);

    QList<Alert> alerts;
    // For each alert, the window it was shown over (null for a plain alert).
    QList<QPointer<QWidget>> alertWindows;
    QList<Alert> questions;
    // The default answer of each question, and the folder each file chooser opened in, in order.
    QList<DefaultAnswer> questionDefaults;
    QStringList chooserFolders;
    int unansweredPrompts = 0;

private:
    QQueue<bool> questionAnswers;
    QQueue<QString> fileChoices;
    std::function<void(const Alert &)> alertAction;
    std::function<void(const Alert &)> questionAction;
};

// An alert can be a column of a test's data table.
Q_DECLARE_METATYPE(ScriptedDialogs::Alert)

// Lets QCOMPARE print an alert (found by argument-dependent lookup).
inline char *toString(const ScriptedDialogs::Alert &alert) {
    return qstrdup(
        QStringLiteral("Alert(\"%1\", \"%2\")").arg(alert.title, alert.message).toUtf8().constData());
}
