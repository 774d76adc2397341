#pragma once

#include <QObject>
#include <memory>

class GrilloraAppDelegate;
class LoginViewController;
class MainWindow;
class SetupMenuViewController;

// The application as it starts: its name, the main window with the login screen in it, the
// application delegate, and how the run ends (on Linux with the last window; on macOS only by Quit).
// The process entry and the demo launcher both start it this way, after making the QApplication:
//
//     GrilloraApplication application;
//     application.start();
//     return QApplication::exec();
class GrilloraApplication : public QObject {
    Q_OBJECT

public:
    GrilloraApplication();
    ~GrilloraApplication() override;

    // Shows the login window, and gives the windows their icon once its first frame is on screen; the
    // delegate hears that launch is complete once the event loop runs.
    void start();

    MainWindow *mainWindow() const;
    LoginViewController *loginViewController() const;
    // Null until the user has logged in or taken the new-account path.
    SetupMenuViewController *setupMenuViewController() const;

private:
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<GrilloraAppDelegate> delegate;
    std::shared_ptr<LoginViewController> login;
};
