// Takes the README's pictures of the setup window's status bar, one per state, with the simulated hub as
// the serial device, then of the "Hub traffic" window and the About box: grillora-status-screenshots
// FOLDER (run by scripts/screenshots.sh under Xvfb).

#include "DeviceCommandSenders.h"
#include "DeviceLink.h"
#include "HubConnectionControls.h"
#include "HubDeviceChoice.h"
#include "HubTrafficLog.h"
#include "HubTrafficViewController.h"
#include "MessageBoxDialogs.h"
#include "SerialPortManager.h"
#include "SetupMenuViewController.h"
#include "SimulatedHub.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QSerialPort>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <grp.h>
#include <memory>
#include <pwd.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
struct PaneWithLink : DeviceLinkListener {
    DeviceLink link{*this};
    QString queryNumber;
};

bool fail(const char *what) {
    std::fprintf(stderr, "%s\n", what);
    return false;
}

// Saves the window's picture once it is on screen and painted.
bool shoot(QWidget *window, const QString &path) {
    if (!QTest::qWaitForWindowExposed(window))
        return fail("a window was not shown");
    QTest::qWait(300);
    return window->grab().save(path);
}

class Shots {
public:
    Shots(QString folder, QMainWindow *window)
        : folder(std::move(folder))
        , window(window)
        , label(window->statusBar()->findChild<QLabel *>(QStringLiteral("hubStatusLabel"))) {}

    // Waits for the status line to start with the text, then saves the status bar.
    bool take(const QString &name, const QString &start) {
        if (!QTest::qWaitFor([&] { return label->text().startsWith(start); }, 10000))
            return fail(qPrintable(QStringLiteral("%1: the status line is \"%2\"").arg(name, label->text())));
        QTest::qWait(200); // let the window paint the new line
        return window->statusBar()->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

private:
    QString folder;
    QMainWindow *window;
    QLabel *label;
};
} // namespace

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    if (argc != 2)
        return fail("usage: grillora-status-screenshots FOLDER") ? 0 : 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);

    SimulatedHub hub;
    if (!hub.start())
        return fail("no pseudo-terminal") ? 0 : 1;
    const QString path = hub.terminalPath();
    SerialPortManager &manager = SerialPortManager::shared();
    manager.useGivenDevices({path});
    SetupMenuViewController setupMenu;
    // The pseudo-terminal's path is not an adapter's: no device is chosen until the user picks it.
    setupMenu.window()->resize(720, 420);
    setupMenu.showWindow();
    if (!QTest::qWaitForWindowExposed(setupMenu.window()))
        return fail("the setup window was not shown") ? 0 : 1;
    if (!Shots(folder, setupMenu.window())
             .take(QStringLiteral("status-no-adapter"), QStringLiteral("No hub adapter found")))
        return 1;
    HubDeviceChoice::shared().choose(path);
    Shots shots(folder, setupMenu.window());

    bool done = shots.take(QStringLiteral("status-not-open"), QStringLiteral("Serial device"));
    {
        PaneWithLink pane;
        pane.link.initializeSerialPortForCommunication();
        done = done &&
               shots.take(QStringLiteral("status-open"), QStringLiteral("Serial device %1: open").arg(path));
    }

    // Closed (as for sleep), then held by another program when a pane opens it again.
    manager.prepareForSleep(true);
    {
        QSerialPort otherProgram(path);
        otherProgram.open(QIODevice::ReadWrite);
        PaneWithLink pane;
        pane.link.initializeSerialPortForCommunication();
        done = done && shots.take(QStringLiteral("status-in-use"), path + QStringLiteral(" is in use"));
    }

    // The device node belongs to the group dialout, and the user opening it is not in it.
    const group *dialout = ::getgrnam("dialout");
    const passwd *nobody = ::getpwnam("nobody");
    if (!dialout || !nobody || ::chown(path.toLocal8Bit().constData(), ::geteuid(), dialout->gr_gid) != 0 ||
        ::chmod(path.toLocal8Bit().constData(), 0660) != 0)
        return fail("the device node could not be given to dialout (run as root)") ? 0 : 1;
    {
        PaneWithLink pane;
        ::setfsuid(nobody->pw_uid);
        pane.link.initializeSerialPortForCommunication();
        ::setfsuid(0);
        done = done && shots.take(QStringLiteral("status-no-permission"), QStringLiteral("No permission"));
    }

    // A network name and password sent and the password read back, in the traffic window.
    manager.useGivenDevices({});
    QTemporaryDir linkFolder;
    if (!linkFolder.isValid() || !hub.placeLinkAt(linkFolder.filePath(QStringLiteral("dev/ttyUSB0"))))
        return fail("no link to the simulated hub") ? 0 : 1;
    manager.useGivenDevices({hub.devicePath()});
    HubTrafficLog::shared().clear();
    {
        PaneWithLink pane;
        pane.link.initializeSerialPortForCommunication();
        pane.queryNumber = DeviceCommand::sendSSID(pane.link, QStringLiteral("Home Network"));
        pane.queryNumber = DeviceCommand::sendNetworkPassword(pane.link, QStringLiteral("smoke signals"));
        pane.queryNumber = DeviceCommand::queryStoredSSID(pane.link);
        pane.queryNumber = DeviceCommand::queryStoredNetworkPassword(pane.link);
        if (!QTest::qWaitFor([] { return HubTrafficLog::shared().lineCount() >= 12; }, 10000))
            return fail("the simulated hub did not answer") ? 0 : 1;
    }
    HubTrafficViewController traffic(setupMenu.window());
    traffic.window()->resize(560, 340);
    traffic.showWindow();
    done = done && shoot(traffic.window(), folder + QStringLiteral("/hub-traffic.png"));
    traffic.window()->hide();

    // The About box, as the Help menu shows it.
    bool aboutShot = false;
    QTimer::singleShot(0, [&] {
        QWidget *box = QApplication::activeModalWidget();
        aboutShot = box && shoot(box, folder + QStringLiteral("/about.png"));
        if (box)
            box->close();
    });
    MessageBoxDialogs dialogs;
    Dialogs::install(&dialogs);
    setupMenu.window()->findChild<HubConnectionControls *>()->showAbout();
    done = done && aboutShot;

    manager.useGivenDevices({});
    done = done && shots.take(QStringLiteral("status-no-device"), QStringLiteral("No serial device found"));
    return done ? 0 : 1;
}
