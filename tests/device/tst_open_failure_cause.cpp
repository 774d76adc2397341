// Why a serial device cannot be opened, or why there is none, told from faked facts: each cause of the
// table with the facts that show it and its exact sentence, and the facts that must not be taken for it.

#include "OpenFailureCause.h"

#include <QTest>
#include <cerrno>
#include <optional>

// Feeds hand-made facts to openFailureCause and compares the cause it returns, then the sentence
// openFailureText makes of that cause; no device, process or bus is touched. Small builders start
// from an errno and add the facts that belong to one kind of failure. Each row of the table pairs
// such facts with the expected cause, or none, and the sentence, and the single test slot runs
// once per row. Many rows differ from a neighbour in one fact, which pins down which fact outranks
// which.
Q_DECLARE_METATYPE(OpenFailureFacts)
Q_DECLARE_METATYPE(std::optional<OpenFailureCause>)

namespace {
// Reaches openFailureText as an argument and is not part of the facts; the expected sentences
// spell it out, so a change here has to be made in them too.
const QString path = QStringLiteral("/dev/ttyUSB0");

// Sets the errno and leaves the other facts at their defaults. An errno of 0 is used below for a
// device that was never chosen, so nothing was tried.
OpenFailureFacts failed(int openError) {
    OpenFailureFacts facts;
    facts.openError = openError;
    return facts;
}

// The two memberships are separate facts because a login keeps the groups it started with: after
// adduser the database says yes while the running login still says no.
OpenFailureFacts refusedWithGroup(const QString &name, bool mayReadAndWrite, bool inDatabase, bool inLogin) {
    OpenFailureFacts facts = failed(EACCES);
    facts.group = {name, mayReadAndWrite};
    facts.inGroupByUserDatabase = inDatabase;
    facts.inGroupInThisLogin = inLogin;
    return facts;
}

// An empty holder means that no process was found with the device open.
OpenFailureFacts inUse(const DeviceHolder &holder, bool modemManagerRunning, bool ruleInstalled,
                       bool heldByThisProgram = false) {
    OpenFailureFacts facts = failed(EBUSY);
    facts.holder = holder;
    facts.modemManagerRunning = modemManagerRunning;
    facts.hubRuleInstalled = ruleInstalled;
    facts.heldByThisProgram = heldByThisProgram;
    return facts;
}

OpenFailureFacts noNode(int openError, bool adapterWithoutSerialDevice, bool brlttyInstalled) {
    OpenFailureFacts facts = failed(openError);
    facts.adapterWithoutSerialDevice = adapterWithoutSerialDevice;
    facts.brlttyInstalled = brlttyInstalled;
    return facts;
}

const QString notInGroup = QStringLiteral("No permission to open /dev/ttyUSB0: add yourself to the group "
                                          "dialout (sudo adduser $USER dialout), then "
                                          "log in again");
// Names no group, as joining one is not the advice in the four rows that expect it.
const QString noRight = QStringLiteral("No permission to open /dev/ttyUSB0: ask the computer's administrator "
                                       "for the right to read and write it");
const QString heldByAnother = QStringLiteral(
    "/dev/ttyUSB0 is in use by another program: close that program, then select the tab again");
// Serves both the row where ModemManager was found as the holder and the one where it is only
// inferred from running.
const QString probedByModemManager = QStringLiteral(
    "/dev/ttyUSB0 is in use, probably by ModemManager looking for a modem: stop it (sudo systemctl stop "
    "ModemManager) or install the grillora-setup package, whose udev rule keeps it off the hub, then select "
    "the tab again");
// Has no path in it, since it must also fit the row where no device was chosen.
const QString takenByBrltty = QStringLiteral(
    "The hub's USB adapter has no serial device: the Braille display service brltty has taken it; without a "
    "Braille display, remove brltty (sudo apt remove brltty), then plug the hub in again");
const QString gone = QStringLiteral("No device at /dev/ttyUSB0: plug in the hub's USB cable");
} // namespace

class OpenFailureCauseTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void causeAndSentence_data();
    void causeAndSentence();
};

void OpenFailureCauseTest::causeAndSentence_data() {
    QTest::addColumn<OpenFailureFacts>("facts");
    QTest::addColumn<std::optional<OpenFailureCause>>("cause");
    QTest::addColumn<QString>("sentence");
    using Cause = OpenFailureCause;

    QTest::newRow("refused, not in the device's group")
        << refusedWithGroup(QStringLiteral("dialout"), true, false, false)
        << std::optional(Cause::NotInDeviceGroup) << notInGroup;
    // Only the errno differs from the row before, so EPERM has to be treated like EACCES.
    QTest::newRow("refused (EPERM), not in the group") << [] {
        OpenFailureFacts facts = refusedWithGroup(QStringLiteral("dialout"), true, false, false);
        facts.openError = EPERM;
        return facts;
    }() << std::optional(Cause::NotInDeviceGroup) << notInGroup;
    QTest::newRow("refused, the group is uucp")
        << refusedWithGroup(QStringLiteral("uucp"), true, false, false)
        << std::optional(Cause::NotInDeviceGroup)
        << QStringLiteral("No permission to open /dev/ttyUSB0: add yourself to the group uucp (sudo adduser "
                          "$USER uucp), then log in again");
    QTest::newRow("refused, in the group since this login began")
        << refusedWithGroup(QStringLiteral("dialout"), true, true, false)
        << std::optional(Cause::GroupCountsFromNextLogin)
        << QStringLiteral(
               "No permission to open /dev/ttyUSB0 yet: you are in the group dialout, but this login "
               "began before you joined it; log out and in again");
    // Membership is already in force here, so joining the group or logging in again would change
    // nothing.
    QTest::newRow("refused, in the group and in this login's groups")
        << refusedWithGroup(QStringLiteral("dialout"), true, true, true)
        << std::optional(Cause::NoRightToDevice) << noRight;
    // The user is outside this group too, but joining it would not give write access, so the
    // group's rights outrank the missing membership.
    QTest::newRow("refused, the group may not write")
        << refusedWithGroup(QStringLiteral("tty"), false, false, false)
        << std::optional(Cause::NoRightToDevice) << noRight;
    // The flags equal those of the first row; the name root alone turns the advice away from
    // joining the group.
    QTest::newRow("refused, the group is root")
        << refusedWithGroup(QStringLiteral("root"), true, false, false)
        << std::optional(Cause::NoRightToDevice) << noRight;
    QTest::newRow("refused, group unknown") << refusedWithGroup(QString(), false, false, false)
                                            << std::optional(Cause::NoRightToDevice) << noRight;

    // ModemManager runs and no rule holds it off, which would blame it if the holder were unseen;
    // a holder found by name comes first.
    QTest::newRow("in use by a program found in /proc")
        << inUse({QStringLiteral("picocom"), 4242}, true, false) << std::optional(Cause::HeldByNamedProgram)
        << QStringLiteral("/dev/ttyUSB0 is in use by picocom (process 4242): close that program (kill 4242), "
                          "then select the tab again");
    // Found as the holder, ModemManager is blamed even with the rule installed; the rule only
    // counts against it when the holder is unseen.
    QTest::newRow("in use by ModemManager, found in /proc")
        << inUse({QStringLiteral("ModemManager"), 612}, true, true)
        << std::optional(Cause::ProbedByModemManager) << probedByModemManager;
    QTest::newRow("in use, holder unseen, ModemManager runs, no rule")
        << inUse({}, true, false) << std::optional(Cause::ProbedByModemManager) << probedByModemManager;
    QTest::newRow("in use, holder unseen, ModemManager runs, the rule keeps it off")
        << inUse({}, true, true) << std::optional(Cause::HeldByAnotherProgram) << heldByAnother;
    QTest::newRow("in use, holder unseen, no ModemManager")
        << inUse({}, false, false) << std::optional(Cause::HeldByAnotherProgram) << heldByAnother;
    // Same facts as the unseen holder without a rule, except that this program has the device
    // open, which is enough not to suspect ModemManager.
    QTest::newRow("in use by this program itself, ModemManager runs")
        << inUse({}, true, false, true) << std::optional(Cause::HeldByAnotherProgram) << heldByAnother;

    QTest::newRow("no device chosen, the adapter taken by brltty")
        << noNode(0, true, true) << std::optional(Cause::AdapterTakenByBrltty) << takenByBrltty;
    QTest::newRow("device gone, the adapter taken by brltty")
        << noNode(ENOENT, true, true) << std::optional(Cause::AdapterTakenByBrltty) << takenByBrltty;
    // The expected cause is an empty optional, so the empty sentence is a filler that is not
    // compared.
    QTest::newRow("no device chosen, adapter without device, no brltty")
        << noNode(0, true, false) << std::optional<Cause>() << QString();
    QTest::newRow("no device chosen, nothing to explain")
        << noNode(0, false, false) << std::optional<Cause>() << QString();
    // brltty is installed in these rows, but no adapter lacks its serial device, so it must not be
    // blamed. The errno in the row name keeps the three names apart.
    for (const int missing : {ENOENT, ENODEV, ENXIO})
        QTest::addRow("device gone, errno %d", missing)
            << noNode(missing, false, true) << std::optional(Cause::DeviceGone) << gone;
    QTest::newRow("no serial line") << failed(ENOTTY) << std::optional(Cause::NotASerialDevice)
                                    << QStringLiteral(
                                           "/dev/ttyUSB0 is not a serial device: choose the hub's device");
    // An errno without a cause of its own ends the sentence with the system's text for it, here
    // the English one for EIO.
    QTest::newRow("any other error") << failed(EIO) << std::optional(Cause::SystemError)
                                     << QStringLiteral("Could not open /dev/ttyUSB0: Input/output error");
}

void OpenFailureCauseTest::causeAndSentence() {
    QFETCH(OpenFailureFacts, facts);
    QFETCH(std::optional<OpenFailureCause>, cause);
    QFETCH(QString, sentence);
    QCOMPARE(openFailureCause(facts), cause);
    // QCOMPARE leaves the function on a mismatch, so here the expected cause equals the computed
    // one. Without this check an empty optional would be dereferenced.
    if (cause)
        QCOMPARE(openFailureText(*cause, path, facts), sentence);
}

QTEST_APPLESS_MAIN(OpenFailureCauseTest)
#include "tst_open_failure_cause.moc"
