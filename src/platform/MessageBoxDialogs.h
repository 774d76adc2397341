#pragma once

#include "Dialogs.h"

// Application-modal message boxes and the file dialog. Texts are always plain text: what the hub or the
// service sends is shown as it is, never as markup.
class MessageBoxDialogs : public Dialogs {
public:
    void showAlert(const QString &title, const QString &message) override;
    void showAlertOver(QWidget *window, const QString &title, const QString &message) override;
    void showAlertWithDetail(const QString &title, const QString &message, const QString &detail) override;
    bool askYesNo(const QString &title, const QString &message,
                  DefaultAnswer defaultAnswer = DefaultAnswer::Yes) override;
    QString chooseFile(const QString &caption, const QString &startFolder = QString()) override;
    QString chooseFileToSave(const QString &caption, const QString &suggestedName) override;
};
