/*
 * Gathers the facts from which the cause of a failed opening is told, reading just the group of
 * facts that the errno value calls for. The read function branches on that value: group membership
 * for a refusal, holders and ModemManager for a busy device, the USB bus and brltty for a missing
 * node. The helpers answer a source that cannot be read with false or an empty value, so a failed
 * lookup looks the same as a fact that does not hold. The places to read are shared state, set by
 * readFrom and used by the two-argument read; the three-argument one leaves them alone.
 */
#include "OpenFailureFactsReader.h"

#include "HubAdapters.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
const QString modemManagerBusName = QStringLiteral("org.freedesktop.ModemManager1");
// The bus answers a name's owner at once; a bus that does not is taken for one without ModemManager.
constexpr int busPatienceMs = 500;

// Built with the real system's paths at the first call, so read works without readFrom having been
// called.
OpenFailureFactsReader::Sources &currentSources() {
    static OpenFailureFactsReader::Sources sources;
    return sources;
}

bool refused(int openError) {
    return openError == EACCES || openError == EPERM;
}

// Counts 0 as well, unlike its namesake in OpenFailureCause.cpp: with no device chosen, the USB
// bus is still searched for an adapter that lacks its serial device.
bool noNode(int openError) {
    return openError == 0 || openError == ENOENT || openError == ENODEV || openError == ENXIO;
}

std::vector<char> databaseBuffer() {
    // sysconf answers -1 when the system names no size; 4096 is then the start, and the callers
    // double it as needed.
    const long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    return std::vector<char>(size_t(size > 4096 ? size : 4096));
}

// Whether the user (the effective one) is in the group by the user and group databases: as a listed
// member or as the user's own group.
bool inGroupByDatabase(gid_t group) {
    std::vector<char> userBuffer = databaseBuffer();
    struct passwd user {};
    struct passwd *foundUser = nullptr;
    // getpwuid_r returns the error number itself instead of setting errno. The strings in user
    // point into userBuffer, so the buffer has to live until the comparison with pw_name below.
    while (::getpwuid_r(::geteuid(), &user, userBuffer.data(), userBuffer.size(), &foundUser) == ERANGE)
        userBuffer.resize(userBuffer.size() * 2);
    if (!foundUser)
        return false;
    // Checked apart from the member list, because a user's own group usually does not list that
    // user as a member.
    if (user.pw_gid == group)
        return true;
    std::vector<char> groupBuffer = databaseBuffer();
    struct group entry {};
    struct group *found = nullptr;
    while (::getgrgid_r(group, &entry, groupBuffer.data(), groupBuffer.size(), &found) == ERANGE)
        groupBuffer.resize(groupBuffer.size() * 2);
    if (!found)
        return false;
    for (char **member = entry.gr_mem; member && *member; ++member) {
        if (std::strcmp(*member, user.pw_name) == 0)
            return true;
    }
    return false;
}

bool inGroupInThisLogin(gid_t group) {
    // POSIX leaves open whether getgroups includes the effective group, so that one is compared
    // first.
    if (::getegid() == group)
        return true;
    // A size of 0 asks only for the number of groups, which then sizes the vector.
    const int count = ::getgroups(0, nullptr);
    if (count <= 0)
        return false;
    std::vector<gid_t> groups(static_cast<size_t>(count));
    const int read = ::getgroups(count, groups.data());
    // A failed second call gives -1, which becomes an empty list; a shorter answer cuts off the
    // unused zeros, which would otherwise read as group 0.
    groups.resize(static_cast<size_t>(std::max(read, 0)));
    return std::find(groups.begin(), groups.end(), group) != groups.end();
}

QString trimmedFile(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // Trimming removes the newline that ends such files: "0403\n" becomes "0403". A file that
    // cannot be opened gives an empty string, which the callers' toUInt then rejects.
    return QString::fromLocal8Bit(file.read(4096)).trimmed();
}

// The names in a folder, read without looking at each entry (a descriptor's link in /proc is not followed).
QStringList entryNames(const QString &folder) {
    QStringList names;
    DIR *listing = ::opendir(QFile::encodeName(folder).constData());
    if (!listing)
        return names;
    while (const dirent *entry = ::readdir(listing)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.append(QFile::decodeName(entry->d_name));
    }
    ::closedir(listing);
    return names;
}

QString linkTarget(const QString &link) {
    char target[4096];
    // readlink writes no terminating zero, so the length has to go along to QByteArray. On failure
    // the result is empty and cannot equal the non-empty device path in holderOf.
    const ssize_t length = ::readlink(QFile::encodeName(link).constData(), target, sizeof target);
    return length > 0 ? QFile::decodeName(QByteArray(target, int(length))) : QString();
}

// A USB device's interface holds its serial device as a child: ttyUSB<n> (usbserial) or tty (cdc-acm).
bool interfaceHasSerialDevice(const QString &interfaceFolder) {
    const QStringList children = QDir(interfaceFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    return std::any_of(children.begin(), children.end(), [](const QString &child) {
        return child.startsWith(QStringLiteral("ttyUSB")) || child == QStringLiteral("tty");
    });
}

bool hubAdapterWithoutSerialDevice(const QString &usbDevicesFolder) {
    const QDir devices(usbDevicesFolder);
    for (const QString &name : devices.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // Interfaces are named <device>:<configuration>.<interface>; devices have no colon.
        if (name.contains(QLatin1Char(':')))
            continue;
        const QString device = devices.filePath(name);
        bool vendorRead = false;
        bool productRead = false;
        // The IDs are hexadecimal without a prefix, so "0403" reads as 0x0403. Entries where
        // either ID cannot be read are skipped.
        const uint vendor = trimmedFile(device + QStringLiteral("/idVendor")).toUInt(&vendorRead, 16);
        const uint product = trimmedFile(device + QStringLiteral("/idProduct")).toUInt(&productRead, 16);
        if (!vendorRead || !productRead || !HubAdapters::isHubAdapter({quint16(vendor), quint16(product)}))
            continue;
        // For the device 1-2 this matches children such as 1-2:1.0. An adapter without any
        // interface folder counts as one without a serial device.
        const QStringList interfaces = QDir(device).entryList({name + QStringLiteral(":*")}, QDir::Dirs);
        const bool hasSerialDevice =
            std::any_of(interfaces.begin(), interfaces.end(), [&](const QString &face) {
                return interfaceHasSerialDevice(device + QLatin1Char('/') + face);
            });
        // One such adapter is enough, even if another hub adapter on the bus has its serial
        // device.
        if (!hasSerialDevice)
            return true;
    }
    return false;
}

bool hasOwnerOnBus(const QString &connectionName, const QString &busName) {
    const QDBusConnection bus =
        connectionName.isEmpty() ? QDBusConnection::systemBus() : QDBusConnection(connectionName);
    if (!bus.isConnected())
        return false;
    QDBusMessage question = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
    question << busName;
    // Blocks without running the event loop, so no handler runs meanwhile.
    const QDBusMessage answer = bus.call(question, QDBus::Block, busPatienceMs);
    // An error or a time-out comes back as an ErrorMessage, so both count as no owner.
    return answer.type() == QDBusMessage::ReplyMessage && !answer.arguments().isEmpty() &&
           answer.arguments().constFirst().toBool();
}

bool ruleInstalled(const QStringList &folders) {
    const QString ruleFile = QString::fromLatin1(HubAdapters::ruleFileName);
    return std::any_of(folders.begin(), folders.end(), [&](const QString &folder) {
        return QFileInfo::exists(folder + QLatin1Char('/') + ruleFile);
    });
}
} // namespace

void OpenFailureFactsReader::readFrom(const Sources &sources) {
    currentSources() = sources;
}

OpenFailureFacts OpenFailureFactsReader::read(const QString &path, int openError) {
    return read(path, openError, currentSources());
}

OpenFailureFacts OpenFailureFactsReader::read(const QString &path, int openError, const Sources &sources) {
    OpenFailureFacts facts;
    facts.openError = openError;
    // An errno value outside the three branches, such as ENOTTY, leaves all other facts at their
    // defaults.
    if (refused(openError)) {
        facts.group = owningGroupOf(path);
        // stat follows links, so for a path under /dev/serial/by-id/ this is the group of the node
        // itself, not of the link.
        struct stat status {};
        if (::stat(QFile::encodeName(path).constData(), &status) == 0) {
            facts.inGroupByUserDatabase = inGroupByDatabase(status.st_gid);
            facts.inGroupInThisLogin = inGroupInThisLogin(status.st_gid);
        }
    } else if (openError == EBUSY) {
        facts.holder = holderOf(path, sources.processesFolder, &facts.heldByThisProgram);
        facts.modemManagerRunning = hasOwnerOnBus(sources.busConnectionName, modemManagerBusName);
        facts.hubRuleInstalled = ruleInstalled(sources.udevRuleFolders);
    } else if (noNode(openError)) {
        facts.adapterWithoutSerialDevice = hubAdapterWithoutSerialDevice(sources.usbDevicesFolder);
        // The programs are looked for only when an adapter lacks its serial device, so false here
        // does not by itself mean that brltty is absent.
        facts.brlttyInstalled =
            facts.adapterWithoutSerialDevice &&
            std::any_of(sources.brlttyPrograms.begin(), sources.brlttyPrograms.end(),
                        [](const QString &program) { return QFileInfo(program).isExecutable(); });
    }
    return facts;
}

// Compares the targets of each process's descriptor links with the device's real path.
// heldByThisProgram is written without a check, so it must not be null.
DeviceHolder OpenFailureFactsReader::holderOf(const QString &path, const QString &processesFolder,
                                              bool *heldByThisProgram) {
    *heldByThisProgram = false;
    // The links in /proc name the real node, so a by-id link has to be resolved before comparing.
    // A path that does not exist gives an empty string, and no process is searched.
    const QString device = QFileInfo(path).canonicalFilePath();
    if (device.isEmpty())
        return {};
    const qint64 thisProgram = QCoreApplication::applicationPid();
    DeviceHolder holder;
    for (const QString &name : entryNames(processesFolder)) {
        bool isProcess = false;
        const qint64 pid = name.toLongLong(&isProcess);
        // Skips entries that are not numbers, such as "self". Once a holder is known only this
        // program is still looked at: if 812 and 950 both have the device open and 812 is listed
        // first, 812 is reported, and the loop goes on just to set heldByThisProgram.
        if (!isProcess || (holder.pid != 0 && pid != thisProgram))
            continue;
        // Readable for the user's own processes only (all of them for root).
        const QString process = processesFolder + QLatin1Char('/') + name;
        const QString descriptors = process + QStringLiteral("/fd");
        // Another user's process usually gives an empty list here, so it is passed over as if it
        // did not have the device open.
        const QStringList links = entryNames(descriptors);
        const bool hasDevice = std::any_of(links.begin(), links.end(), [&](const QString &link) {
            return linkTarget(descriptors + QLatin1Char('/') + link) == device;
        });
        if (!hasDevice)
            continue;
        if (pid == thisProgram)
            *heldByThisProgram = true;
        else
            holder = {trimmedFile(process + QStringLiteral("/comm")), pid};
    }
    return holder;
}
