// The setup window's status bar line about the hub's serial device: a device that opens, one refused for
// rights, one held by another program (named, and ModemManager), none, one unplugged and plugged in
// again, sleep and wake, each reason also as a press's answer and in the diagnostics report; and the
// line's wording for each reason an opening can fail.

#include "BalancedWrap.h"
#include "DeviceLink.h"
#include "HubDevice.h"
#include "HubDeviceChoice.h"
#include "HubLineCheck.h"
#include "HubStatusDisplay.h"
#include "HubStatusText.h"
#include "OpenFailureFactsReader.h"
#include "ScriptedDialogs.h"
#include "SerialPortManager.h"
#include "SetupMenuViewController.h"
#include "SimulatedHub.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QSerialPort>
#include <QStatusBar>
#include <QTemporaryDir>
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
    // The link gets this struct as its listener. The struct overrides none of the listener's
    // functions, so a test learns what the link did from the status line, not from here.
    DeviceLink link{*this};
};

// While it lives, files are opened with the rights of another user (the file-system identity only, so
// root's right to open anything does not apply).
class ActingAsUser {
public:
    explicit ActingAsUser(uid_t user) {
        ::setfsuid(user);
        // setfsuid() reports no error; it returns the identity in force before the call. The
        // second call therefore reads back what the first one did: going from 0 to 1234, the first
        // returns 0 and the second 1234. Without root's rights the second still returns the old
        // identity and acting stays false. The identity belongs to the calling thread, so files
        // must be opened in the thread that made this object.
        acting = int(::setfsuid(user)) == int(user);
    }
    // Goes back to 0 without having saved an earlier identity: the change in the constructor works
    // from root, and the kernel ignores this call for a process that may not become root.
    ~ActingAsUser() {
        ::setfsuid(0);
        ::setfsuid(0);
    }
    bool isActing() const { return acting; }

private:
    bool acting = false;
};

// While it lives, the program runs as another user (its effective identity), with this login's groups
// kept: the user database then lists groups of that user's that this login does not have.
class RunningAsUser {
public:
    // Only the effective user changes. The real user stays root, which is what lets the destructor
    // return, and the supplementary groups are not touched.
    explicit RunningAsUser(uid_t user)
        : acting(::seteuid(user) == 0) {}
    ~RunningAsUser() {
        // A change that failed left the identity as it was, so there is nothing to undo.
        if (acting)
            (void)::seteuid(0);
    }
    bool isActing() const { return acting; }

private:
    bool acting = false;
};

// The line for a device that is chosen but that no link has opened, or that was closed for sleep.
QString notOpenText(const QString &path) {
    return QStringLiteral("Serial device %1: not open; the Register Grillora, Wifi Setup and Utilities tabs "
                          "open it")
        .arg(path);
}
} // namespace

// QtTest calls initTestCase() once, and init() and cleanup() around each test and each data row. A
// row thus starts with a new simulated device and a new window, while the port manager and the
// device choice are shared objects that outlive it.
class HubStatusTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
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
    // Not owned: the program's shared manager, through which the tests change the device list and
    // announce arrivals, removals and sleep.
    SerialPortManager *manager = nullptr;
    // What the facts of a failure are read from besides /proc and the user's groups: no USB devices, no
    // rules, no brltty and no bus, whatever this machine has.
    QTemporaryDir factsFolder;
    std::unique_ptr<SetupMenuViewController> setupMenu;
};

void HubStatusTest::initTestCase() {
    QVERIFY(factsFolder.isValid());
    OpenFailureFactsReader::Sources sources;
    // None of the three paths below is ever created in the temporary folder, so a reader that
    // looks there finds nothing.
    sources.usbDevicesFolder = factsFolder.filePath(QStringLiteral("usb"));
    sources.udevRuleFolders = {factsFolder.filePath(QStringLiteral("rules.d"))};
    sources.brlttyPrograms = {factsFolder.filePath(QStringLiteral("brltty"))};
    sources.busConnectionName = QStringLiteral("no-bus");
    OpenFailureFactsReader::readFrom(sources);
    // ModemManager's process by its name: the holder program under that name.
    QVERIFY(QFile::link(QStringLiteral(DEVICE_HOLDER), factsFolder.filePath(QStringLiteral("ModemManager"))));
}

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

// The window goes before the device it reports on. QtTest calls this after a failed or skipped row
// too.
void HubStatusTest::cleanup() {
    setupMenu.reset();
    device.reset();
}

QString HubStatusTest::statusLine() const {
    QStatusBar *statusBar = setupMenu->window()->statusBar();
    auto *label = statusBar->findChild<QLabel *>(QStringLiteral("hubStatusLabel"));
    // A label counts as visible only while its window is shown, hence showWindow() in init(). The
    // text in parentheses makes a missing or hidden label a readable mismatch instead of a null
    // access. The text comes back as it was set, without the breaks of a wrapped line.
    return label && label->isVisible() ? label->text() : QStringLiteral("(no status line on screen)");
}

void HubStatusTest::openingTheDevice_data() {
    // The test function branches on this key; the row names are for the test's output alone.
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("expected");
    // QtTest runs this function before init(), when the device's folder does not exist yet. The
    // path therefore carries its own %1: arg(link) turns "Serial device %1: open" into "Serial
    // device %1/dev/ttyUSB0: open", and the test puts the folder in the place that is left.
    const QString link = QStringLiteral("%1/dev/ttyUSB0");
    QTest::newRow("opens") << "opens" << QStringLiteral("Serial device %1: open").arg(link);
    QTest::newRow("refused for rights")
        << "refused"
        << QStringLiteral("No permission to open %1: add yourself to the group dialout (sudo adduser $USER "
                          "dialout), then log in again")
               .arg(link);
    QTest::newRow("refused, the group counts from the next login")
        << "group from the next login"
        << QStringLiteral("No permission to open %1 yet: you are in the group nogroup, but this login began "
                          "before you joined it; log out and in again")
               .arg(link);
    QTest::newRow("held by another program")
        << "held"
        << QStringLiteral("%1 is in use by another program: close that program, then select the tab again")
               .arg(link);
    // arg() fills the lowest-numbered place, here %1. Both %2 stay until the test has started the
    // holder and knows its process number.
    QTest::newRow("held by another process")
        << "held elsewhere"
        << QStringLiteral("%1 is in use by device-holder (process %2): close that program (kill %2), then "
                          "select the tab again")
               .arg(link);
    QTest::newRow("held by ModemManager")
        << "held by ModemManager"
        << QStringLiteral(
               "%1 is in use, probably by ModemManager looking for a modem: stop it (sudo systemctl "
               "stop ModemManager) or install the grillora-setup package, whose udev rule keeps it "
               "off the hub, then select the tab again")
               .arg(link);
    const QString notSerial = QStringLiteral("%1 is not a serial device: choose the hub's device");
    QTest::newRow("a regular file") << "file" << notSerial.arg(link);
    QTest::newRow("a FIFO") << "fifo" << notSerial.arg(link);
    // No place is left in this text, so the test's replacement of %1 changes nothing in it.
    QTest::newRow("/dev/null") << "null" << notSerial.arg(QStringLiteral("/dev/null"));
    QTest::newRow("listed, but its node has gone")
        << "gone" << QStringLiteral("No device at %1/dev/ttyUSB9: plug in the hub's USB cable");
    QTest::newRow("no device") << "none"
                               << QStringLiteral("No serial device found: plug in the hub's USB cable");
    QTest::newRow("a device, but no adapter and none chosen")
        << "other"
        << QStringLiteral("No hub adapter found: plug in the hub's USB cable, or choose its device");
}

// Each row first sets up its situation, then lets a link try to open the device, and compares the
// resulting reason in three places: the status line, the answer to a press and the copied report.
void HubStatusTest::openingTheDevice() {
    QFETCH(QString, situation);
    QFETCH(QString, expected);
    expected.replace(QStringLiteral("%1"), device->folder.path());
    const QString path = device->hub.devicePath();
    // The starting point is the same for all rows: the device is listed and no link has opened it.
    // The expected line must therefore come from what follows.
    QTRY_COMPARE(statusLine(), notOpenText(path));

    QSerialPort otherProgram(path);
    QProcess holder;
    // Both identities are held by pointers so that a QVERIFY, QCOMPARE or QSKIP that returns early
    // still brings root's identity back.
    std::unique_ptr<ActingAsUser> otherUser;
    std::unique_ptr<RunningAsUser> userWithAGroupToCome;
    if (situation == QStringLiteral("refused")) {
        const group *dialout = ::getgrnam("dialout");
        QVERIFY(dialout);
        QCOMPARE(::chown(device->hub.terminalPath().toLocal8Bit().constData(), ::geteuid(), dialout->gr_gid),
                 0);
        // 0660 lets the owner and the group read and write and gives others nothing. A user
        // outside dialout is refused, while joining the group would help, which is what the
        // expected advice depends on.
        QCOMPARE(::chmod(device->hub.terminalPath().toLocal8Bit().constData(), 0660), 0);
        const passwd *nobody = ::getpwnam("nobody");
        QVERIFY(nobody);
        // Taken on last: changing the terminal's owner and mode above needs the rights this gives
        // up.
        otherUser = std::make_unique<ActingAsUser>(nobody->pw_uid);
        if (!otherUser->isActing())
            QSKIP("Acting as another user needs root");
    } else if (situation == QStringLiteral("group from the next login")) {
        // nobody's own group is nogroup, which this login (root's) does not have.
        const passwd *nobody = ::getpwnam("nobody");
        // The C library owns both records, and a later lookup of the same kind may overwrite them,
        // so they are used up before the link tries to open the device.
        const group *nogroup = ::getgrnam("nogroup");
        QVERIFY(nobody && nogroup);
        // Systems differ here: some name this user's group nobody.
        if (nobody->pw_gid != nogroup->gr_gid)
            QSKIP("The user nobody's own group is not nogroup here");
        // The user database puts nobody in nogroup, but the running process lacks that group. The
        // opening is refused although the membership exists, which is the case the word "yet" in
        // the expected line stands for.
        QCOMPARE(::chown(device->hub.terminalPath().toLocal8Bit().constData(), ::geteuid(), nogroup->gr_gid),
                 0);
        QCOMPARE(::chmod(device->hub.terminalPath().toLocal8Bit().constData(), 0660), 0);
        // The link's folders belong to root's group, which this login keeps: it may pass through them.
        for (const QString &folder : {device->folder.path(), device->folder.filePath(QStringLiteral("dev"))})
            QCOMPARE(::chmod(folder.toLocal8Bit().constData(), 0750), 0);
        userWithAGroupToCome = std::make_unique<RunningAsUser>(nobody->pw_uid);
        if (!userWithAGroupToCome->isActing())
            QSKIP("Running as another user needs root");
    } else if (situation == QStringLiteral("held")) {
        // The holder is a second port object in this same process; the expected line names no
        // program, unlike the rows with a separate holder process.
        QVERIFY(otherProgram.open(QIODevice::ReadWrite));
    } else if (situation.startsWith(QStringLiteral("held "))) {
        // Linux names a process after the last part of the path it was started by, cut to 15
        // characters. ModemManager has 12 and device-holder 13, so both names stay whole.
        holder.start(situation == QStringLiteral("held elsewhere")
                         ? QStringLiteral(DEVICE_HOLDER)
                         : factsFolder.filePath(QStringLiteral("ModemManager")),
                     {path});
        QVERIFY(holder.waitForStarted());
        // A started process does not hold the device yet. Waiting for its "holding" line keeps the
        // link from opening the device first.
        QVERIFY(holder.waitForReadyRead());
        QCOMPARE(holder.readLine(), QByteArray("holding\n"));
        // The ModemManager text has no %2 and stays as it is.
        expected.replace(QStringLiteral("%2"), QString::number(holder.processId()));
    } else if (situation == QStringLiteral("file")) {
        // The link to the terminal must be gone first: opening the path for writing would
        // otherwise follow it to the terminal instead of making a plain file.
        device->hub.unplug();
        QFile plainFile(path);
        QVERIFY(plainFile.open(QIODevice::WriteOnly));
        plainFile.close();
    } else if (situation == QStringLiteral("fifo")) {
        device->hub.unplug();
        // mkfifo() fails if the path exists, so this too relies on the unplugging having freed it.
        QCOMPARE(::mkfifo(path.toLocal8Bit().constData(), 0600), 0);
    } else if (situation == QStringLiteral("null")) {
        manager->useGivenDevices({QStringLiteral("/dev/null")});
        // Listing /dev/null is not enough, since it is no hub adapter. Without this choice the
        // line would ask for an adapter, as in the row "other".
        HubDeviceChoice::shared().choose(QStringLiteral("/dev/null"));
    } else if (situation == QStringLiteral("gone")) {
        // Nothing is ever created at this path, so the manager lists a device whose node is
        // missing.
        manager->useGivenDevices({device->folder.filePath(QStringLiteral("dev/ttyUSB9"))});
    } else if (situation == QStringLiteral("none")) {
        manager->useGivenDevices({});
    } else if (situation == QStringLiteral("other")) {
        // The terminal's own path is listed in place of the ttyUSB0 link, so there is a device but
        // none that counts as the hub's adapter.
        manager->useGivenDevices({device->hub.terminalPath()});
    }

    PaneWithLink pane;
    pane.link.initializeSerialPortForCommunication();
    // The borrowed file rights are needed for the opening alone; the checks below run with root's
    // again.
    otherUser.reset();
    QTRY_COMPARE(statusLine(), expected);
    // A press that needs the hub gives the same reason, and the diagnostics report carries it.
    QCOMPARE(HubLineCheck::reasonNotOpen(pane.link),
             situation == QStringLiteral("opens") ? QString() : expected);
    auto *copyDiagnostics =
        setupMenu->window()->menuBar()->findChild<QAction *>(QStringLiteral("copyDiagnosticsAction"));
    QVERIFY(copyDiagnostics);
    copyDiagnostics->trigger();
    // Looks for a whole line of the report, so a reason with anything before or after it does not
    // pass. On failure the full report is printed.
    QVERIFY2(QGuiApplication::clipboard()
                 ->text()
                 .split(QLatin1Char('\n'))
                 .contains(QStringLiteral("Status bar: ") + expected),
             qPrintable(QGuiApplication::clipboard()->text()));
    // Unlike otherUser, this identity stays through the checks above as well as the opening.
    userWithAGroupToCome.reset();
    // End of input is the holder's signal to finish.
    holder.closeWriteChannel();
    // waitForFinished() returns false for a process that is not running, so the state is asked
    // first, for the rows that started no holder.
    QVERIFY(holder.state() == QProcess::NotRunning || holder.waitForFinished());
    // The choice is a shared object and would otherwise carry /dev/null into the next row.
    if (situation == QStringLiteral("null"))
        HubDeviceChoice::shared().choose(QString());
}

// The link is told to open the device once. After the device returns it must open it again by
// itself, with the manager's announcement as the only prompt.
void HubStatusTest::unpluggedAndPluggedInAgain() {
    const QString path = device->hub.devicePath();
    PaneWithLink pane;
    pane.link.initializeSerialPortForCommunication();
    QTRY_COMPARE(statusLine(), QStringLiteral("Serial device %1: open").arg(path));

    // The port sees the hang-up itself and takes the device off the list.
    device->hub.unplug();
    // The list is now empty, so the line speaks of no device at all rather than of one that is not
    // open.
    QTRY_COMPARE(statusLine(), QStringLiteral("No serial device found: plug in the hub's USB cable"));

    QVERIFY(device->hub.plugIn());
    manager->announceArrival(path);
    QTRY_COMPARE(statusLine(), QStringLiteral("Serial device %1: open").arg(path));
}

// As with the system's own sleep signal, true comes before sleep and false after waking. The port
// is closed in between and the same link gets it back without a new call.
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
    // No pane exists in this test, so nothing opens either device: the line shows which one is
    // chosen, in the wording for a device that is not open.
    manager->useGivenDevices({other.devicePath(), device->hub.devicePath()});
    QTRY_COMPARE(statusLine(), notOpenText(device->hub.devicePath()));

    // The other device stays listed, hence "No hub adapter found" and not "No serial device
    // found".
    manager->announceRemoval(device->hub.devicePath());
    QTRY_COMPARE(statusLine(),
                 QStringLiteral("No hub adapter found: plug in the hub's USB cable, or choose its device"));
    HubDeviceChoice::shared().choose(other.devicePath());
    QTRY_COMPARE(statusLine(), notOpenText(other.devicePath()));
}

void HubStatusTest::longLineWrapsInANarrowWindow() {
    // This path has 62 characters against the 12 of /dev/ttyUSB0, and no space to break at. No
    // such device need exist, because the test opens nothing.
    const QString path = QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0");
    manager->useGivenDevices({path});
    HubDeviceChoice::shared().choose(path);
    QMainWindow *window = setupMenu->window();
    window->resize(420, 300);
    QTRY_COMPARE(statusLine(), notOpenText(path));
    // Carries out the pending layout at once, so that the sizes measured below belong to the new
    // text.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

    const auto *label = window->statusBar()->findChild<QLabel *>(QStringLiteral("hubStatusLabel"));
    // The long line must wrap instead of forcing the window wider through the label's minimum
    // size.
    QCOMPARE(window->width(), 420);
    // right() is the last pixel column inside the label: one starting at 0 and 420 wide ends at
    // 419, which still fits a bar 420 wide.
    QVERIFY(label->geometry().right() < window->statusBar()->width());
    // heightForWidth() gives the height the wrapped text needs at the present width; a lower label
    // would cut lines off.
    QVERIFY2(label->height() >= label->heightForWidth(label->width()),
             qPrintable(QStringLiteral("%1 px high, needs %2")
                            .arg(label->height())
                            .arg(label->heightForWidth(label->width()))));
}

// The account tab's line (not open) is longer than the device tabs' (open): the bar keeps its height
// across them, and a line that fits is not wrapped.
void HubStatusTest::oneHeightOnEveryTab() {
    // Selecting the tabs may raise alerts; while this object lives they are recorded instead of
    // waiting for a user.
    const ScriptedDialogs dialogs;
    QStatusBar *statusBar = setupMenu->window()->statusBar();
    const auto *label = statusBar->findChild<QLabel *>(QStringLiteral("hubStatusLabel"));
    const QString path = device->hub.devicePath();
    QList<int> heights;
    // The account tab comes first, while the device is closed, and again after the device tabs
    // have opened it.
    for (const int tab : {0, 1, 2, 3, 0, 3}) {
        setupMenu->tabView()->setCurrentIndex(tab);
        // heights is empty only in the first round, since each round ends by adding to it. The six
        // visits thus expect "not open" once and then "open" five times, also on the second visit
        // to tab 0.
        QTRY_COMPARE(statusLine(), tab == 0 && heights.isEmpty()
                                       ? notOpenText(path)
                                       : QStringLiteral("Serial device %1: open").arg(path));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        heights.append(statusBar->height());
    }
    // Compares with a list of six copies of the first height, so a failure names the visit at
    // which the bar changed.
    QCOMPARE(heights, QList<int>(heights.size(), heights.constFirst()));
    // The open line fits its width, and is painted on one line.
    const QString openLine = label->text();
    QVERIFY(label->fontMetrics().horizontalAdvance(openLine) <= label->contentsRect().width());
    // Fitting is not enough: the wrapping that evens out line lengths must also leave a fitting
    // line whole.
    QCOMPARE(balancedWrap(label->fontMetrics(), openLine, label->contentsRect().width()).lines, 1);
}

void HubStatusTest::wording_data() {
    QTest::addColumn<int>("openError");
    QTest::addColumn<QString>("groupName");
    QTest::addColumn<bool>("groupMayReadAndWrite");
    QTest::addColumn<QString>("expected");
    // This advice needs both a group with read and write rights and a group other than root. The
    // rows below take away one condition at a time.
    const QString refusedByGroup =
        QStringLiteral("No permission to open /dev/ttyUSB0: add yourself to the group "
                       "dialout (sudo adduser $USER dialout), then log in again");
    const QString refusedOtherwise = QStringLiteral("No permission to open /dev/ttyUSB0: ask the computer's "
                                                    "administrator for the right to read and write it");
    QTest::newRow("EACCES, group may read and write") << EACCES << "dialout" << true << refusedByGroup;
    QTest::newRow("EPERM, group may read and write") << EPERM << "dialout" << true << refusedByGroup;
    // Joining a group that cannot write would not help, so the user is sent to the administrator.
    QTest::newRow("EACCES, group may not write") << EACCES << "tty" << false << refusedOtherwise;
    QTest::newRow("EACCES, the group is root") << EACCES << "root" << true << refusedOtherwise;
    QTest::newRow("EACCES, group unknown") << EACCES << "" << false << refusedOtherwise;
    // No holder is filled in, so the general wording is expected, without a program's name.
    QTest::newRow("EBUSY") << EBUSY << "" << false
                           << QStringLiteral(
                                  "/dev/ttyUSB0 is in use by another program: close that program, then "
                                  "select the tab again");
    // Three error numbers share one line. The number goes into the row's name to keep the names
    // apart: ENOENT, which is 2 on Linux, gives "no device node, errno 2".
    for (const int gone : {ENOENT, ENODEV, ENXIO})
        QTest::addRow("no device node, errno %d", gone)
            << gone << "" << false
            << QStringLiteral("No device at /dev/ttyUSB0: plug in the hub's USB cable");
    QTest::newRow("ENOTTY") << ENOTTY << "" << false
                            << QStringLiteral("/dev/ttyUSB0 is not a serial device: choose the hub's device");
    // An error without wording of its own falls back on the system's description of it, here in
    // English.
    QTest::newRow("EIO") << EIO << "" << false
                         << QStringLiteral("Could not open /dev/ttyUSB0: Input/output error");
}

void HubStatusTest::wording() {
    QFETCH(int, openError);
    QFETCH(QString, groupName);
    QFETCH(bool, groupMayReadAndWrite);
    QFETCH(QString, expected);
    // The state is filled in by hand, so these rows test the wording alone, with no device opened
    // and errors that are hard to provoke.
    HubLineState state;
    state.path = QStringLiteral("/dev/ttyUSB0");
    state.failure.openError = openError;
    state.failure.group = {groupName, groupMayReadAndWrite};
    QCOMPARE(hubStatusText(state), expected);
}

// Makes the QApplication that the windows and the clipboard need before it runs the tests.
QTEST_MAIN(HubStatusTest)
#include "tst_hub_status.moc"
