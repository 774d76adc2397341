#include "GrilloraApplication.h"

#include "AfterFirstFrame.h"
#include "ApplicationIcon.h"
#include "ButtonPaddingStyle.h"
#include "GrilloraAppDelegate.h"
#include "LoginViewController.h"
#include "MainWindow.h"
#include "ProgramInfo.h"
#include "SerialPortManager.h"
#include "WebServiceClient.h"

#include <QApplication>
#include <QTimer>

GrilloraApplication::GrilloraApplication() {
    QApplication::setApplicationName(ProgramInfo::applicationName);
    // The alerts' window title, in the user's language; the name above stays as the settings' key.
    QApplication::setApplicationDisplayName(
        QCoreApplication::translate("GrilloraApplication", "Grillora Setup"));
    useButtonPaddingStyle();
    // The launcher entry's name: desktops match the windows to it (on Wayland by this name alone).
    QGuiApplication::setDesktopFileName(ProgramInfo::desktopFileName);
#ifdef Q_OS_MACOS
    // On macOS the application stays without windows until the user quits it.
    QApplication::setQuitOnLastWindowClosed(false);
#else
    // Elsewhere it ends with its last window. Qt looks again once the close has been handled, so the login
    // window closing just before the setup window opens does not end it.
    QApplication::setQuitOnLastWindowClosed(true);
#endif

    // The computer shuts down: the program ends as at the desktop session's end, asking first during a
    // firmware update.
    connect(&SerialPortManager::shared(), &SerialPortManager::shutdownIsComing, this,
            [] { QCoreApplication::quit(); });
    window = std::make_unique<MainWindow>();
    delegate = std::make_unique<GrilloraAppDelegate>(window.get());
    login = LoginViewController::create(window.get());
}

GrilloraApplication::~GrilloraApplication() = default;

void GrilloraApplication::start() {
    window->show();
    // What the login window's first frame does not need. The window icon is decoded and handed to the
    // window system then: title bars and task switchers take it up when it changes.
    AfterFirstFrame::run(window.get(), [this] {
        QApplication::setWindowIcon(applicationIcon());
        window->useNativeMenuBar();
        WebServiceClient::readTrustAhead();
    });
    QTimer::singleShot(0, delegate.get(), [this] { delegate->applicationDidFinishLaunching(); });
}

MainWindow *GrilloraApplication::mainWindow() const {
    return window.get();
}

LoginViewController *GrilloraApplication::loginViewController() const {
    return login.get();
}

SetupMenuViewController *GrilloraApplication::setupMenuViewController() const {
    return login->setupMenuViewController();
}
