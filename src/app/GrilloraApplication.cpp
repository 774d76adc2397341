#include "GrilloraApplication.h"

#include "GrilloraAppDelegate.h"
#include "LastWindowQuitter.h"
#include "LoginViewController.h"
#include "MainWindow.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

GrilloraApplication::GrilloraApplication() {
    QApplication::setApplicationName(applicationName);
    QApplication::setApplicationDisplayName(applicationName);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/grillora/grillora-icon.png")));
    // Windows closing never end the run by themselves: on macOS the application stays without windows,
    // elsewhere LastWindowQuitter ends it.
    QApplication::setQuitOnLastWindowClosed(false);

    window = std::make_unique<MainWindow>();
    delegate = std::make_unique<GrilloraAppDelegate>(window.get());
    login = LoginViewController::create(window.get());
#ifndef Q_OS_MACOS
    lastWindowQuitter = std::make_unique<LastWindowQuitter>();
    lastWindowQuitter->watch(window.get());
    connect(login.get(), &LoginViewController::setupWindowShown, lastWindowQuitter.get(),
            &LastWindowQuitter::watch);
#endif
}

GrilloraApplication::~GrilloraApplication() = default;

void GrilloraApplication::start() {
    window->show();
    QTimer::singleShot(0, delegate.get(), [this] { delegate->applicationDidFinishLaunching(); });
}

MainWindow *GrilloraApplication::mainWindow() const {
    return window.get();
}

GrilloraAppDelegate *GrilloraApplication::appDelegate() const {
    return delegate.get();
}

LoginViewController *GrilloraApplication::loginViewController() const {
    return login.get();
}
