#pragma once

#include <QString>

class QWidget;

// The one way every screen shows a modal alert, asks a Yes/No question or lets the user choose a file.
// The application uses message boxes and the file dialog; tests install a scripted replacement.
class Dialogs {
public:
    // The button of a question that Return presses.
    enum class DefaultAnswer { Yes, No };

    virtual ~Dialogs() = default;

    // Modal alert with a title, a message and one "OK" button; returns when it is dismissed.
    virtual void showAlert(const QString &title, const QString &message) = 0;
    // The same alert, centred on that window (a window of its own, such as "Hub traffic", whose errors
    // belong over it); the plain alert unless the dialogs place it.
    virtual void showAlertOver(QWidget *window, const QString &title, const QString &message) {
        (void)window;
        showAlert(title, message);
    }
    // The alert with a further paragraph under its message: what went wrong, in the words the user can act
    // on. The message boxes show it below the message.
    virtual void showAlertWithDetail(const QString &title, const QString &message, const QString &detail) = 0;
    // Warning-style question with "Yes" first and "No" second; true for "Yes". Escape answers "No".
    virtual bool askYesNo(const QString &title, const QString &message,
                          DefaultAnswer defaultAnswer = DefaultAnswer::Yes) = 0;
    // One existing file, the chooser opening in startFolder (its own choice when null); a null string
    // when the user cancelled.
    virtual QString chooseFile(const QString &caption, const QString &startFolder = QString()) = 0;
    // A file to write (new or existing, the user asked before one is replaced); a null string when the
    // user cancelled.
    virtual QString chooseFileToSave(const QString &caption, const QString &suggestedName) = 0;

    // The dialogs in use: the message boxes unless another set was installed.
    static Dialogs &current();
    // Installs a replacement (not owned); nullptr restores the message boxes.
    static void install(Dialogs *dialogs);
};

inline void showAlert(const QString &title, const QString &message) {
    Dialogs::current().showAlert(title, message);
}
