#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class GrilloraApplication;
class QWidget;

// The application's forms, each made the way the application makes it: the login window at start, the
// licence agreement from the Register button, the setup window from the agreement's Accept, and each
// pane from the selection of its tab (whatever panes the setup window has).
class ApplicationForms {
public:
    struct Form {
        QWidget *root = nullptr;
        // Forms of their own inside this one (the panes inside the setup window).
        QList<QWidget *> inner;
    };

    // "login window", "licence agreement", "setup window", then "<tab label> pane" for each tab.
    static QStringList names();

    ApplicationForms();
    ~ApplicationForms();

    // Goes to the form as a user would, from a freshly started application; a null root when the way
    // there failed.
    Form open(const QString &name);

private:
    std::unique_ptr<GrilloraApplication> application;
};

// The controls of a form that a user can reach with the keyboard, in the order they were found: widgets
// shown in it that take focus by Tab, and its menu bar. Qt's inner parts of a control (a tab widget's tab
// bar, a spin box's or an editable combo box's line edit) count as that control. Controls inside the
// inner forms are left out.
QList<QWidget *> reachableControls(const ApplicationForms::Form &form);

// The controls in the order Tab takes the focus through them, starting from the first one.
QList<QWidget *> tabOrder(const ApplicationForms::Form &form);

// The controls in reading order: rows from top to bottom, and left to right within a row.
QList<QWidget *> readingOrder(const ApplicationForms::Form &form);

// "objectName (accessible name)" of each, for messages.
QStringList describe(const QList<QWidget *> &controls);
