// The facts read when a serial device cannot be opened, from real parts: the processes that hold a
// pseudo-terminal (a child process and this one, in /proc), ModemManager's name on a private bus, the
// rule in a rules folder, the node's group against the user's, and a USB device tree laid out as sysfs
// lays it out (the adapter with and without its serial device, brltty there or not).

#include "HubAdapters.h"
#include "OpenFailureFactsReader.h"
#include "SimulatedHub.h"

#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Checks what OpenFailureFactsReader finds when its sources are real processes, a private D-Bus
// daemon and folders laid out by the test. Most tests take emptySources, where nothing can be
// found, point the sources they are about at something real and call read with an errno. That
// errno selects the facts to gather: EBUSY the holder, ModemManager and the rule, EACCES the
// node's group, 0 and ENOENT the USB adapters. The programs sleep and dbus-daemon must be
// installed, and /proc must be there.
const QString modemManagerName = QStringLiteral("org.freedesktop.ModemManager1");

// Makes the parent folders first, so callers can name a path deep in a tree that does not exist
// yet. Any failed step gives false, hence the QVERIFY around the calls; empty content still
// creates the file.
bool writeFile(const QString &path, const QByteArray &content) {
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) &&
           file.write(content) == content.size();
}

// A folder with no processes, no USB devices and no rules: the reader finds nothing there.
OpenFailureFactsReader::Sources emptySources(const QTemporaryDir &folder) {
    OpenFailureFactsReader::Sources sources;
    // None of these paths is created here. A test that wants something found writes it at the same
    // place below the folder, as the adapter test does with usb and brltty.
    sources.processesFolder = folder.filePath(QStringLiteral("proc"));
    sources.usbDevicesFolder = folder.filePath(QStringLiteral("usb"));
    sources.udevRuleFolders = {folder.filePath(QStringLiteral("rules.d"))};
    sources.brlttyPrograms = {folder.filePath(QStringLiteral("brltty"))};
    // No connection is opened under this name, so a ModemManager running on the test machine
    // cannot sway a result.
    sources.busConnectionName = QStringLiteral("no-such-bus");
    return sources;
}
} // namespace

class OpenFailureFactsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void holderInProc();
    void modemManagerOnTheBus_data();
    void modemManagerOnTheBus();
    void ruleInstalled_data();
    void ruleInstalled();
    void groupOfTheNode_data();
    void groupOfTheNode();
    void adapterWithoutSerialDevice_data();
    void adapterWithoutSerialDevice();
    void onlyWhatTheFailureCallsFor();
};

void OpenFailureFactsTest::holderInProc() {
    SimulatedHub hub;
    QVERIFY(hub.start());
    const QString device = hub.devicePath();

    // The simulated hub keeps its device open in this process, as another port of this program would.
    bool heldByThisProgram = false;
    // This process is reported through the flag and not as a holder, so the pid stays 0.
    QCOMPARE(OpenFailureFactsReader::holderOf(device, QStringLiteral("/proc"), &heldByThisProgram).pid, 0);
    QVERIFY(heldByThisProgram);

    // A child with the device as its input; its name is what /proc gives it, the program's file name.
    QProcess child;
    child.setStandardInputFile(device);
    child.start(QStringLiteral("sleep"), {QStringLiteral("600")});
    // QProcess reports the start once the program has been executed; before that, the forked child
    // would still carry this test's name in /proc.
    QVERIFY(child.waitForStarted());
    const DeviceHolder holder =
        OpenFailureFactsReader::holderOf(device, QStringLiteral("/proc"), &heldByThisProgram);
    QCOMPARE(holder.name, QStringLiteral("sleep"));
    QCOMPARE(holder.pid, child.processId());
    // Both holders are reported by one call: finding the child must not hide that this process has
    // the device open too.
    QVERIFY(heldByThisProgram);
    child.kill();
    QVERIFY(child.waitForFinished());

    // Nothing of a device that is gone.
    hub.unplug();
    QCOMPARE(OpenFailureFactsReader::holderOf(device, QStringLiteral("/proc"), &heldByThisProgram).pid, 0);
    // The flag still holds true from the calls above, so holderOf has to set it to false itself.
    QVERIFY(!heldByThisProgram);
}

void OpenFailureFactsTest::modemManagerOnTheBus_data() {
    QTest::addColumn<bool>("owned");
    QTest::newRow("ModemManager runs") << true;
    QTest::newRow("no ModemManager") << false;
}

void OpenFailureFactsTest::modemManagerOnTheBus() {
    QFETCH(bool, owned);
    // Declared before the daemon, so the folder with its socket is removed only after the daemon
    // object is gone.
    QTemporaryDir busFolder;
    QVERIFY(busFolder.isValid());
    QProcess busDaemon;
    // With tmpdir the daemon picks the socket's name itself, so its address has to be read from
    // its output, descriptor 1. Without forking it stays the process that QProcess can terminate.
    busDaemon.start(QStringLiteral("dbus-daemon"),
                    {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                     QStringLiteral("--print-address=1"),
                     QStringLiteral("--address=unix:tmpdir=") + busFolder.path()});
    QVERIFY2(busDaemon.waitForStarted(10000), "dbus-daemon could not be started");
    // A started process is not yet a listening bus; the complete address line is the sign that
    // clients can connect.
    QTRY_VERIFY_WITH_TIMEOUT(busDaemon.canReadLine(), 10000);
    const QString address = QString::fromLocal8Bit(busDaemon.readLine()).trimmed();
    {
        // The inner block ends the life of this object before the disconnects below, because Qt
        // closes a connection only when no QDBusConnection refers to it any more.
        QDBusConnection standIn =
            QDBusConnection::connectToBus(address, QStringLiteral("standin-modemmanager"));
        QVERIFY(standIn.isConnected());
        if (owned)
            QVERIFY(standIn.registerService(modemManagerName));
        // The temporary object goes at once, but the connection stays registered under its name,
        // which is how the reader gets at it.
        QVERIFY(QDBusConnection::connectToBus(address, QStringLiteral("program")).isConnected());

        QTemporaryDir folder;
        OpenFailureFactsReader::Sources sources = emptySources(folder);
        sources.busConnectionName = QStringLiteral("program");
        QCOMPARE(
            OpenFailureFactsReader::read(QStringLiteral("/dev/ttyUSB0"), EBUSY, sources).modemManagerRunning,
            owned);
    }
    // Connection names are shared by the whole process. Left registered, they would give the next
    // row the old connection to a bus that has ended.
    QDBusConnection::disconnectFromBus(QStringLiteral("standin-modemmanager"));
    QDBusConnection::disconnectFromBus(QStringLiteral("program"));
    busDaemon.terminate();
    QVERIFY(busDaemon.waitForFinished(5000));
}

void OpenFailureFactsTest::ruleInstalled_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("installed");
    // The placeholder becomes HubAdapters::ruleFileName. Folder a does not exist in this row, so a
    // missing folder must not end the search.
    QTest::newRow("the rule in the second folder") << QStringLiteral("b/%1") << true;
    // Without a placeholder arg leaves the name as it is, so a folder with some other rule in it
    // is searched in vain.
    QTest::newRow("another rule") << QStringLiteral("a/60-other.rules") << false;
    QTest::newRow("no rule") << QString() << false;
}

void OpenFailureFactsTest::ruleInstalled() {
    QFETCH(QString, file);
    QFETCH(bool, installed);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    if (!file.isEmpty())
        QVERIFY(
            writeFile(folder.filePath(file.arg(QString::fromLatin1(HubAdapters::ruleFileName))), "# rule\n"));
    OpenFailureFactsReader::Sources sources = emptySources(folder);
    sources.udevRuleFolders = {folder.filePath(QStringLiteral("a")), folder.filePath(QStringLiteral("b"))};
    QCOMPARE(OpenFailureFactsReader::read(QStringLiteral("/dev/ttyUSB0"), EBUSY, sources).hubRuleInstalled,
             installed);
}

void OpenFailureFactsTest::groupOfTheNode_data() {
    QTest::addColumn<bool>("ownGroup");
    QTest::newRow("this login's own group") << true;
    QTest::newRow("a group the user is not in") << false;
}

void OpenFailureFactsTest::groupOfTheNode() {
    QFETCH(bool, ownGroup);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString node = folder.filePath(QStringLiteral("ttyUSB0"));
    QVERIFY(writeFile(node, QByteArray()));
    // The result lies in static storage that a later getgrgid may overwrite, so only the number is
    // kept from it.
    const group *nogroup = ::getgrnam("nogroup");
    QVERIFY(nogroup);
    const gid_t gid = ownGroup ? ::getegid() : nogroup->gr_gid;
    // A uid of -1 leaves the owner as it is. An owner may give a file to a group of its own, but
    // nogroup takes root, so that row is skipped for ordinary users.
    if (::chown(QFile::encodeName(node).constData(), uid_t(-1), gid) != 0)
        QSKIP("Giving a file to another group needs root");
    // Set explicitly because the umask usually takes the write right from the group, and
    // mayReadAndWrite needs both rights.
    QCOMPARE(::chmod(QFile::encodeName(node).constData(), 0660), 0);

    const OpenFailureFacts facts = OpenFailureFactsReader::read(node, EACCES, emptySources(folder));
    QCOMPARE(facts.group.name, QString::fromLocal8Bit(::getgrgid(gid)->gr_name));
    QVERIFY(facts.group.mayReadAndWrite);
    QCOMPARE(facts.inGroupInThisLogin, ownGroup);
    // A process can run with an effective group other than its real one, as a set-group-ID program
    // does. Such a group counts for this login, but the user database is not expected to list it.
    QCOMPARE(facts.inGroupByUserDatabase, ownGroup && ::getegid() == ::getgid());
}

void OpenFailureFactsTest::adapterWithoutSerialDevice_data() {
    QTest::addColumn<QString>("vendor");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("serialDevice");
    QTest::addColumn<bool>("brlttyThere");
    QTest::addColumn<bool>("withoutSerialDevice");
    QTest::addColumn<bool>("brlttyInstalled");
    QTest::newRow("CH340 without its device, brltty there") << "1a86"
                                                            << "7523"
                                                            << "" << true << true << true;
    QTest::newRow("CH340 without its device, no brltty") << "1a86"
                                                         << "7523"
                                                         << "" << false << true << false;
    // brltty is there, yet the expected brlttyInstalled is false: it is reported only when an
    // adapter lacks its serial device. The two rows below expect the same.
    QTest::newRow("CH340 with ttyUSB0") << "1a86"
                                        << "7523"
                                        << "ttyUSB0" << true << false << false;
    // Here the interface holds a folder named tty instead of one named after the device; that
    // counts as a serial device as well.
    QTest::newRow("an ACM device with its tty") << "10c4"
                                                << "ea60"
                                                << "tty" << true << false << false;
    QTest::newRow("not a hub adapter, without a device") << "046d"
                                                         << "c52b"
                                                         << "" << true << false << false;
}

void OpenFailureFactsTest::adapterWithoutSerialDevice() {
    QFETCH(QString, vendor);
    QFETCH(QString, product);
    QFETCH(QString, serialDevice);
    QFETCH(bool, brlttyThere);
    QFETCH(bool, withoutSerialDevice);
    QFETCH(bool, brlttyInstalled);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // As in sysfs: the device 1-2 with its IDs and its interface 1-2:1.0 as a folder in it; a root hub
    // (usb1) without an interface beside it.
    const QString device = folder.filePath(QStringLiteral("usb/1-2"));
    // The line end is there as in sysfs, so the reader has to strip it before comparing IDs.
    QVERIFY(writeFile(device + QStringLiteral("/idVendor"), vendor.toLatin1() + '\n'));
    QVERIFY(writeFile(device + QStringLiteral("/idProduct"), product.toLatin1() + '\n'));
    QVERIFY(QDir().mkpath(device + QStringLiteral("/1-2:1.0")));
    if (!serialDevice.isEmpty())
        QVERIFY(QDir().mkpath(device + QStringLiteral("/1-2:1.0/") + serialDevice));
    // Present in every row, so the rows that expect false also show that a root hub is not taken
    // for an adapter without its device.
    QVERIFY(writeFile(folder.filePath(QStringLiteral("usb/usb1/idVendor")), "1d6b\n"));
    QVERIFY(writeFile(folder.filePath(QStringLiteral("usb/usb1/idProduct")), "0002\n"));
    if (brlttyThere) {
        QVERIFY(writeFile(folder.filePath(QStringLiteral("brltty")), "#!/bin/sh\n"));
        // An installed program is executable, which a file just written is not.
        QVERIFY(QFile::setPermissions(folder.filePath(QStringLiteral("brltty")),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    // No device chosen and a node that is missing must lead to the same adapter facts.
    for (const int openError : {0, ENOENT}) {
        const OpenFailureFacts facts =
            OpenFailureFactsReader::read(QStringLiteral("/dev/ttyUSB0"), openError, emptySources(folder));
        QCOMPARE(facts.adapterWithoutSerialDevice, withoutSerialDevice);
        QCOMPARE(facts.brlttyInstalled, brlttyInstalled);
    }
}

// A refusal reads no holder, a held device no group, a missing one neither.
void OpenFailureFactsTest::onlyWhatTheFailureCallsFor() {
    SimulatedHub hub;
    QVERIFY(hub.start());
    QProcess child;
    child.setStandardInputFile(hub.devicePath());
    child.start(QStringLiteral("sleep"), {QStringLiteral("600")});
    QVERIFY(child.waitForStarted());
    QTemporaryDir folder;
    OpenFailureFactsReader::Sources sources = emptySources(folder);
    // The real /proc is needed for the child to be found; the other sources stay empty.
    sources.processesFolder = QStringLiteral("/proc");

    QCOMPARE(OpenFailureFactsReader::read(hub.devicePath(), EBUSY, sources).holder.pid, child.processId());
    QVERIFY(OpenFailureFactsReader::read(hub.devicePath(), EBUSY, sources).group.name.isEmpty());
    // The child still has the device open, so a pid of 0 shows that no holder was looked for, not
    // that there was none.
    QCOMPARE(OpenFailureFactsReader::read(hub.devicePath(), EACCES, sources).holder.pid, 0);
    QVERIFY(!OpenFailureFactsReader::read(hub.devicePath(), EACCES, sources).group.name.isEmpty());
    // EIO is neither a refusal nor a busy device, so both facts stay empty although the holder and
    // the node's group are there to be read.
    QCOMPARE(OpenFailureFactsReader::read(hub.devicePath(), EIO, sources).holder.pid, 0);
    QVERIFY(OpenFailureFactsReader::read(hub.devicePath(), EIO, sources).group.name.isEmpty());
    child.kill();
    QVERIFY(child.waitForFinished());
}

// QProcess and the waiting macros need an application object with an event loop, but no display.
QTEST_GUILESS_MAIN(OpenFailureFactsTest)
#include "tst_open_failure_facts.moc"
