// The setup window's status bar line about the hub's serial device: a device that opens, one refused for
// rights, one held by another program, none, one unplugged and plugged in again, sleep and wake; and the
// line's wording for each reason an opening can fail.

#include "BalancedWrap.h"
#include "DeviceLink.h"
#include "HubDevice.h"
#include "HubDeviceChoice.h"
#include "HubStatusDisplay.h"
#include "HubStatusText.h"
#include "ScriptedDialogs.h"
#include "SerialPortManager.h"
#include "SetupMenuViewController.h"
#include "SimulatedHub.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QSerialPort>
#include <QStatusBar>
#include <QTest>
#include <cerrno>
#include <grp.h>
#include <memory>
#include <pwd.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Stands in for a device pane: only its link matters here.
struct PaneWithLink : DeviceLinkListener {
    DeviceLink link{*this};
};

// While it lives, files are opened with the rights of another user (the file-system identity only, so
// root's right to open anything does not apply).
class ActingAsUser {
public:
    explicit ActingAsUser(uid_t user) {
        ::setfsuid(user);
        acting = int(::setfsuid(user)) == int(user);
    }
    ~ActingAsUser() {
        ::setfsuid(0);
        ::setfsuid(0);
    }
    bool isActing() const { return acting; }

private:
    bool acting = false;
};

QString notOpenText(const QString &path) {
    return QStringLiteral("Serial device %1: not open; the Register Grillora, Wifi Setup and Utilities tabs "
                          "open it")
        .arg(path);
}
} // namespace

class HubStatusTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void openingTheDevice_data();
    void openingTheDevice();
    void unpluggedAndPluggedInAgain();
    void sleepAndWake();
    void chosenLikeTheLinksChoose();
    void longLineWrapsInANarrowWindow();
    void oneHeightOnEveryTab();
    void wording_data();
    void wording();

private:
    QString statusLine() const;

    std::unique_ptr<HubDevice> device;
    SerialPortManager *manager = nullptr;
    std::unique_ptr<SetupMenuViewController> setupMenu;
};

void HubStatusTest::init() {
    device = std::make_unique<HubDevice>();
    QVERIFY(device->attach());
    // Others than root may pass through to the link (the refused opening acts as another user).
    QVERIFY(QFile::setPermissions(device->folder.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                             QFile::ExeOwner | QFile::ReadOther |
                                                             QFile::ExeOther));
    QVERIFY(QFile::setPermissions(device->folder.filePath(QStringLiteral("dev")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                      QFile::ExeOther));
    manager = &SerialPortManager::shared();
    setupMenu = std::make_unique<SetupMenuViewController>();
    setupMenu->showWindow();
}

void HubStatusTest::cleanup() {
    setupMenu.reset();
    device.reset();
}

QString HubStatusTest::statusLine() const {
    QStatusBar *statusBar = setupMenu->window()->statusBar();
    auto *label = statusBar->findChild<QLabel *>(QStringLiteral("hubStatusLabel"));
    return label && label->isVisible() ? label->text() : QStringLiteral("(no status line on screen)");
}

void HubStatusTest::openingTheDevice_data() {
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("expected");
    const QString link = QStringLiteral("%1/dev/ttyUSB0");
    QTest::newRow("opens") << "opens" << QStringLiteral("Serial device %1: open").arg(link);
    QTest::newRow("refused for rights")
        << "refused"
        << QStringLiteral("No permission to open %1: add yourself to the group dialout, then log in again")
               .arg(link);
    QTest::newRow("held by another program")
        << "held"
        << QStringLiteral("%1 is in use by another program: close that program, then select the tab again")
               .arg(link);
    const QString notSerial = QStringLiteral("%1 is not a serial device: choose the hub's device");
    QTest::newRow("a regular file") << "file" << notSerial.arg(link);
    QTest::newRow("a FIFO") << "fifo" << notSerial.arg(link);
    QTest::newRow("/dev/null") << "null" << notSerial.arg(QStringLiteral("/dev/null"));
    QTest::newRow("listed, but its node has gone")
        << "gone" << QStringLiteral("No device at %1/dev/ttyUSB9: plug in the hub's USB cable");
    QTest::newRow("no device") << "none"
                               << QStringLiteral("No serial device found: plug in the hub's USB cable");
    QTest::newRow("a device, but no adapter and none chosen")
        << "other"
        << QStringLiteral("No hub adapter found: plug in the hub's USB cable, or choose its device");
}

void HubStatusTest::openingTheDevice() {
    QFETCH(QString, situation);
    QFETCH(QString, expected);
    expected.replace(QStringLiteral("%1"), device->folder.path());
    const QString path = device->hub.devicePath();
    QTRY_COMPARE(statusLine(), notOpenText(path));

    QSerialPort otherProgram(path);
    std::unique_ptr<ActingAsUser> otherUser;
    if (situation == QStringLiteral("refused")) {
        const group *dialout = ::getgrnam("dialout");
        QVERIFY(dialout);
        QCOMPARE(::chown(device->hub.terminalPath().toLocal8Bit().constData(), ::geteuid(), dialout->gr_gid),
                 0);
        QCOMPARE(::chmod(device->hub.terminalPath().toLocal8Bit().constData(), 0660), 0);
        const passwd *nobody = ::getpwnam("nobody");
        QVERIFY(nobody);
        otherUser = std::make_unique<ActingAsUser>(nobody->pw_uid);
        if (!otherUser->isActing())
            QSKIP("Acting as another user needs root");
    } else if (situation == QStringLiteral("held")) {
        QVERIFY(otherProgram.open(QIODevice::ReadWrite));
    } else if (situation == QStringLiteral("file")) {
        device->hub.unplug();
        QFile plainFile(path);
        QVERIFY(plainFile.open(QIODevice::WriteOnly));
        plainFile.close();
    } else if (situation == QStringLiteral("fifo")) {
        device->hub.unplug();
        QCOMPARE(::mkfifo(path.toLocal8Bit().constData(), 0600), 0);
    } else if (situation == QStringLiteral("null")) {
        manager->useGivenDevices({QStringLiteral("/dev/null")});
        HubDeviceChoice::shared().choose(QStringLiteral("/dev/null"));
    } else if (situation == QStringLiteral("gone")) {
        manager->useGivenDevices({device->folder.filePath(QStringLiteral("dev/ttyUSB9"))});
    } else if (situation == QStringLiteral("none")) {
        manager->useGivenDevices({});
    } else if (situation == QStringLiteral("other")) {
        manager->useGivenDevices({device->hub.terminalPath()});
    }

    PaneWithLink pane;
    pane.link.initializeSerialPortForCommunication();
    otherUser.reset();
    QTRY_COMPARE(statusLine(), expected);
    if (situation == QStringLiteral("null"))
        HubDeviceChoice::shared().choose(QString());
}

void HubStatusTest::unpluggedAndPluggedInAgain() {
    const QString path = device->hub.devicePath();
    PaneWithLink pane;
    pane.link.initializeSerialPortForCommunication();
    QTRY_COMPARE(statusLine(), QStringLiteral("Serial device %1: open").arg(path));

    // The port sees the hang-up itself and takes the device off the list.
    device->hub.unplug();
    QTRY_COMPARE(statusLine(), QStringLiteral("No serial device found: plug in the hub's USB cable"));

    QVERIFY(device->hub.plugIn());
    manager->announceArrival(path);
    QTRY_COMPARE(statusLine(), QStringLiteral("Serial device %1: open").arg(path));
}

void HubStatusTest::sleepAndWake() {
    const QString path = device->hub.devicePath();
    PaneWithLink pane;
    pane.link.initializeSerialPortForCommunication();
    QTRY_COMPARE(statusLine(), QStringLiteral("Serial device %1: open").arg(path));

    manager->prepareForSleep(true);
    QTRY_COMPARE(statusLine(), notOpenText(path));
    manager->prepareForSleep(false);
    QTRY_COMPARE(statusLine(), QStringLiteral("Serial device %1: open").arg(path));
}

// With another serial device listed first, the line names the hub's adapter, as the links choose it; when
// the adapter goes, no device is chosen until the user picks the other one.
void HubStatusTest::chosenLikeTheLinksChoose() {
    SimulatedHub other;
    QVERIFY(other.start());
    manager->useGivenDevices({other.devicePath(), device->hub.devicePath()});
    QTRY_COMPARE(statusLine(), notOpenText(device->hub.devicePath()));

    manager->announceRemoval(device->hub.devicePath());
    QTRY_COMPARE(statusLine(),
                 QStringLiteral("No hub adapter found: plug in the hub's USB cable, or choose its device"));
    HubDeviceChoice::shared().choose(other.devicePath());
    QTRY_COMPARE(statusLine(), notOpenText(other.devicePath()));
}

void HubStatusTest::longLineWrapsInANarrowWindow() {
    const QString path = QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0");
    manager->useGivenDevices({path});
    HubDeviceChoice::shared().choose(path);
    QMainWindow *window = setupMenu->window();
    window->resize(420, 300);
    QTRY_COMPARE(statusLine(), notOpenText(path));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

    const auto *label = window->statusBar()->findChild<QLabel *>(QStringLiteral("hubStatusLabel"));
    QCOMPARE(window->width(), 420);
    QVERIFY(label->geometry().right() < window->statusBar()->width());
    QVERIFY2(label->height() >= label->heightForWidth(label->width()),
             qPrintable(QStringLiteral("%1 px high, needs %2")
                            .arg(label->height())
                            .arg(label->heightForWidth(label->width()))));
}

// The account tab's line (not open) is longer than the device tabs' (open): the bar keeps its height
// across them, and a line that fits is not wrapped.
void HubStatusTest::oneHeightOnEveryTab() {
    const ScriptedDialogs dialogs;
    QStatusBar *statusBar = setupMenu->window()->statusBar();
    const auto *label = statusBar->findChild<QLabel *>(QStringLiteral("hubStatusLabel"));
    const QString path = device->hub.devicePath();
    QList<int> heights;
    for (const int tab : {0, 1, 2, 3, 0, 3}) {
        setupMenu->tabView()->setCurrentIndex(tab);
        QTRY_COMPARE(statusLine(), tab == 0 && heights.isEmpty()
                                       ? notOpenText(path)
                                       : QStringLiteral("Serial device %1: open").arg(path));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        heights.append(statusBar->height());
    }
    QCOMPARE(heights, QList<int>(heights.size(), heights.constFirst()));
    // The open line fits its width, and is painted on one line.
    const QString openLine = label->text();
    QVERIFY(label->fontMetrics().horizontalAdvance(openLine) <= label->contentsRect().width());
    QCOMPARE(balancedWrap(label->fontMetrics(), openLine, label->contentsRect().width()).lines, 1);
}

void HubStatusTest::wording_data() {
    QTest::addColumn<int>("openError");
    QTest::addColumn<QString>("groupName");
    QTest::addColumn<bool>("groupMayReadAndWrite");
    QTest::addColumn<QString>("expected");
    const QString refusedByGroup = QStringLiteral(
        "No permission to open /dev/ttyUSB0: add yourself to the group dialout, then log in again");
    const QString refusedOtherwise = QStringLiteral("No permission to open /dev/ttyUSB0: ask the computer's "
                                                    "administrator for the right to read and write it");
    QTest::newRow("EACCES, group may read and write") << EACCES << "dialout" << true << refusedByGroup;
    QTest::newRow("EPERM, group may read and write") << EPERM << "dialout" << true << refusedByGroup;
    QTest::newRow("EACCES, group may not write") << EACCES << "tty" << false << refusedOtherwise;
    QTest::newRow("EACCES, the group is root") << EACCES << "root" << true << refusedOtherwise;
    QTest::newRow("EACCES, group unknown") << EACCES << "" << false << refusedOtherwise;
    QTest::newRow("EBUSY") << EBUSY << "" << false
                           << QStringLiteral(
                                  "/dev/ttyUSB0 is in use by another program: close that program, then "
                                  "select the tab again");
    for (const int gone : {ENOENT, ENODEV, ENXIO})
        QTest::addRow("no device node, errno %d", gone)
            << gone << "" << false
            << QStringLiteral("No device at /dev/ttyUSB0: plug in the hub's USB cable");
    QTest::newRow("ENOTTY") << ENOTTY << "" << false
                            << QStringLiteral("/dev/ttyUSB0 is not a serial device: choose the hub's device");
    QTest::newRow("EIO") << EIO << "" << false
                         << QStringLiteral("Could not open /dev/ttyUSB0: Input/output error");
}

void HubStatusTest::wording() {
    QFETCH(int, openError);
    QFETCH(QString, groupName);
    QFETCH(bool, groupMayReadAndWrite);
    QFETCH(QString, expected);
    HubLineState state;
    state.path = QStringLiteral("/dev/ttyUSB0");
    state.openError = openError;
    state.group = {groupName, groupMayReadAndWrite};
    QCOMPARE(hubStatusText(state), expected);
}

QTEST_MAIN(HubStatusTest)
#include "tst_hub_status.moc"
