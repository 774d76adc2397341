#pragma once

#include <QObject>

class QMainWindow;

// "Help" → "About Grillora Setup" and "Copy diagnostics", in the login window and in the setup window
// alike. A copy is confirmed in the window's status bar. Owned by the window.
class HelpMenu : public QObject {
    Q_OBJECT

public:
    // Adds the menu at the end of the window's menu bar.
    static HelpMenu *addTo(QMainWindow *window);

    void showAbout();
    void copyDiagnostics();

    // How long a confirmation stays in the status bar.
    static constexpr int confirmationMs = 4000;

private:
    explicit HelpMenu(QMainWindow *window);

    QMainWindow *window;
};
