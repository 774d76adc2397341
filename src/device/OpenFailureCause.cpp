/*
 * Turns the facts gathered about a failed opening into one cause, and that cause into a sentence
 * for the user. Both functions walk the same constant table: openFailureCause asks the rows'
 * predicates in turn and stops at the first that holds, while openFailureText finds a row by its
 * cause and fills in its text. Narrow rows stand before the broad ones for the same errno values,
 * so moving a row can change the answer. Nothing is kept between the two calls, so the text needs
 * the same facts the cause was told from.
 */
#include "OpenFailureCause.h"

#include <QCoreApplication>
#include <array>
#include <cerrno>
#include <cstring>

namespace {
bool refused(const OpenFailureFacts &facts) {
    return facts.openError == EACCES || facts.openError == EPERM;
}

bool inUse(const OpenFailureFacts &facts) {
    return facts.openError == EBUSY;
}

// No device node at the path (it went between the listing and the opening), or none there to open.
bool noNode(const OpenFailureFacts &facts) {
    return facts.openError == ENOENT || facts.openError == ENODEV || facts.openError == ENXIO;
}

// Joining the node's group gives the right to open it.
bool groupGivesTheRight(const OpenFailureFacts &facts) {
    // An empty name is the default, left when no group could be told. A node of the group root
    // fails here too and ends at NoRightToDevice, whose text names no group.
    return !facts.group.name.isEmpty() && facts.group.mayReadAndWrite &&
           facts.group.name != QStringLiteral("root");
}

// The name ModemManager's process goes by in /proc.
const QString modemManagerProcess = QStringLiteral("ModemManager");

// A new cause needs an enumerator, a row and a larger array size together. A size larger than the
// number of rows would compile, but leave null function pointers at the end for the loops below to
// call.
struct CauseRow {
    OpenFailureCause cause;
    // Plain function pointers: the lambdas in the table convert to them only as long as they
    // capture nothing.
    bool (*shows)(const OpenFailureFacts &facts);
    QString (*text)(const QString &path, const OpenFailureFacts &facts);
};

// In order: the first row whose facts hold is the cause.
const std::array<CauseRow, 10> causes = {{
    {OpenFailureCause::AdapterTakenByBrltty,
     [](const OpenFailureFacts &facts) {
         // Has to stand before DeviceGone, which holds for the same errno values and would hide
         // it. It is also the only row that can hold when openError is 0.
         return (facts.openError == 0 || noNode(facts)) && facts.adapterWithoutSerialDevice &&
                facts.brlttyInstalled;
     },
     [](const QString &, const OpenFailureFacts &) {
         return QCoreApplication::translate(
             "HubStatusText",
             "The hub's USB adapter has no serial device: the Braille display service brltty has taken it; "
             "without a Braille display, remove brltty (sudo apt remove brltty), then plug the hub in again");
     }},
    {OpenFailureCause::NotInDeviceGroup,
     [](const OpenFailureFacts &facts) {
         return refused(facts) && groupGivesTheRight(facts) && !facts.inGroupByUserDatabase;
     },
     [](const QString &path, const OpenFailureFacts &facts) {
         return QCoreApplication::translate("HubStatusText", "No permission to open %1: add yourself to the "
                                                             "group %2 (sudo adduser $USER %2), then log in "
                                                             "again")
             .arg(path, facts.group.name);
     }},
    {OpenFailureCause::GroupCountsFromNextLogin,
     [](const OpenFailureFacts &facts) {
         // No look at the user database is needed: a user missing there was caught by the row
         // above. With EACCES, a group that may read and write, inGroupByUserDatabase true and
         // inGroupInThisLogin false, the search ends here.
         return refused(facts) && groupGivesTheRight(facts) && !facts.inGroupInThisLogin;
     },
     [](const QString &path, const OpenFailureFacts &facts) {
         return QCoreApplication::translate("HubStatusText",
                                            "No permission to open %1 yet: you are in the group %2, but this "
                                            "login began before you joined "
                                            "it; log out and in again")
             .arg(path, facts.group.name);
     }},
    {OpenFailureCause::NoRightToDevice, refused,
     [](const QString &path, const OpenFailureFacts &) {
         // Takes the refusals left over: the group does not give the right, or this login already
         // has the group and was refused all the same.
         return QCoreApplication::translate("HubStatusText",
                                            "No permission to open %1: ask the computer's administrator for "
                                            "the right to read and write it")
             .arg(path);
     }},
    {OpenFailureCause::HeldByNamedProgram,
     [](const OpenFailureFacts &facts) {
         return inUse(facts) && facts.holder.pid != 0 && facts.holder.name != modemManagerProcess;
     },
     [](const QString &path, const OpenFailureFacts &facts) {
         // One arg call with all three values fills the places in a single pass, so a percent sign
         // in the path or the process name is not taken for a place. %3 occurs twice and gets the
         // pid both times.
         return QCoreApplication::translate("HubStatusText", "%1 is in use by %2 (process %3): close that "
                                                             "program (kill %3), then select the tab again")
             .arg(path, facts.holder.name, QString::number(facts.holder.pid));
     }},
    {OpenFailureCause::ProbedByModemManager,
     [](const OpenFailureFacts &facts) {
         if (!inUse(facts))
             return false;
         // A holder that was found settles the matter by its name, whether or not the udev rule is
         // installed.
         if (facts.holder.pid != 0)
             return facts.holder.name == modemManagerProcess;
         // With pid 0 ModemManager is only inferred: it runs, no rule keeps it off, and this
         // program is not the one holding the device.
         return !facts.heldByThisProgram && facts.modemManagerRunning && !facts.hubRuleInstalled;
     },
     [](const QString &path, const OpenFailureFacts &) {
         return QCoreApplication::translate("HubStatusText",
                                            "%1 is in use, probably by ModemManager looking for a modem: "
                                            "stop it (sudo systemctl stop "
                                            "ModemManager) or install the grillora-setup package, whose udev "
                                            "rule keeps it off the hub, then "
                                            "select the tab again")
             .arg(path);
     }},
    {OpenFailureCause::HeldByAnotherProgram, inUse,
     [](const QString &path, const OpenFailureFacts &) {
         // Catches every EBUSY that the two rows above did not explain, for instance no holder
         // found and ModemManager not running.
         return QCoreApplication::translate(
                    "HubStatusText",
                    "%1 is in use by another program: close that program, then select the tab again")
             .arg(path);
     }},
    {OpenFailureCause::DeviceGone, noNode,
     [](const QString &path, const OpenFailureFacts &) {
         return QCoreApplication::translate("HubStatusText", "No device at %1: plug in the hub's USB cable")
             .arg(path);
     }},
    {OpenFailureCause::NotASerialDevice,
     [](const OpenFailureFacts &facts) { return facts.openError == ENOTTY; },
     [](const QString &path, const OpenFailureFacts &) {
         return QCoreApplication::translate("HubStatusText",
                                            "%1 is not a serial device: choose the hub's device")
             .arg(path);
     }},
    {OpenFailureCause::SystemError, [](const OpenFailureFacts &facts) { return facts.openError != 0; },
     [](const QString &path, const OpenFailureFacts &facts) {
         // strerror gives its text in the locale's encoding, hence fromLocal8Bit.
         return QCoreApplication::translate("HubStatusText", "Could not open %1: %2")
             .arg(path, QString::fromLocal8Bit(std::strerror(facts.openError)));
     }},
}};
} // namespace

std::optional<OpenFailureCause> openFailureCause(const OpenFailureFacts &facts) {
    for (const CauseRow &row : causes) {
        if (row.shows(facts))
            return row.cause;
    }
    return std::nullopt;
}

QString openFailureText(OpenFailureCause cause, const QString &path, const OpenFailureFacts &facts) {
    for (const CauseRow &row : causes) {
        // The row's predicate is not asked again; the cause is taken as given, and the text uses
        // whatever the facts hold.
        if (row.cause == cause)
            return row.text(path, facts);
    }
    return QString();
}
