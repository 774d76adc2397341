/*
 * Settles everything an update needs from the user and the file before any command goes to the
 * hub. prepare() asks for consent, chooseAndCheck() for the file, and check() reads it, warns
 * about its form and looks at the link; each hands on to the next. The outcome is Ready with the
 * reading, a Problem with its text, or a default one when the user backs out. The reading's path
 * and hash let isUnchanged() compare the file again later.
 */
#include "FirmwareUpdatePreparation.h"

#include "BuildSettings.h"
#include "ChosenFirmwareReading.h"
#include "DeviceLink.h"
#include "Dialogs.h"
#include "FirmwareFile.h"

#include <QCoreApplication>

namespace {
// Must equal the context written in each QT_TRANSLATE_NOOP below: the macro merely marks a text
// for extraction, and translated() looks it up under this name.
const char *const context = "UtilitiesViewController";

// %1: the maker's download site.
const char *const secondUpdateQuestion = QT_TRANSLATE_NOOP(
    "UtilitiesViewController",
    "You must have downloaded the update file(grillora.hex) from %1"
    " downloads before proceeding. Do you want to proceed with updating the Grillora Firmware?");
const char *const firmwareFileCaption =
    QT_TRANSLATE_NOOP("UtilitiesViewController", "Choose the firmware file (grillora.hex)");
const char *const sendAnywayQuestion =
    QT_TRANSLATE_NOOP("UtilitiesViewController", "Do you want to send it to the hub anyway?");
const char *const hubStillAnsweringMessage = QT_TRANSLATE_NOOP(
    "UtilitiesViewController",
    "The hub has not answered an earlier request yet. Wait for its answer, then update the firmware again.");

QString translated(const char *text) {
    return QCoreApplication::translate(context, text);
}

// The reading is left empty, so a problem carries no lines that could be sent.
FirmwareUpdatePreparation::Outcome problem(const QString &text) {
    return {FirmwareUpdatePreparation::Outcome::Kind::Problem, text, {}};
}
} // namespace

FirmwareUpdatePreparation::Outcome FirmwareUpdatePreparation::prepare(const DeviceLink &link) {
    if (!Dialogs::current().askYesNo(translated(secondUpdateQuestion).arg(BuildSettings::downloadSite()),
                                     QString(), Dialogs::DefaultAnswer::No))
        return {};
    return chooseAndCheck(link, FirmwareFile::chooserFolder());
}

FirmwareUpdatePreparation::Outcome FirmwareUpdatePreparation::chooseAndCheck(const DeviceLink &link,
                                                                             const QString &folder) {
    const QString chosen = Dialogs::current().chooseFile(translated(firmwareFileCaption), folder);
    // A null path means that no file was chosen, which ends the preparation without a message.
    if (chosen.isNull())
        return {};
    return check(link, chosen);
}

FirmwareUpdatePreparation::Outcome FirmwareUpdatePreparation::check(const DeviceLink &link,
                                                                    const QString &chosen) {
    // Read and checked before the hub is touched: a file that yields nothing would otherwise leave the hub
    // in its bootloader with nothing loaded.
    const ChosenFirmwareReading::Outcome read = ChosenFirmwareReading::readAndCheck(chosen);
    // Tested before the reading's problem, so that a cancelled reading ends without an alert.
    if (read.cancelled)
        return {};
    const FirmwareFile::Reading &reading = read.file;
    if (!reading.problem.isNull())
        return problem(reading.problem);
    // Another form the bootloader may take can still be sent, once the user has been warned.
    if (!read.hexProblem.isNull() &&
        !Dialogs::current().askYesNo(read.hexProblem, translated(sendAnywayQuestion),
                                     Dialogs::DefaultAnswer::No))
        return {};
    // An answer or a time-out still to come would land between the bootloader's lines.
    if (link.hasRequestsOutstanding())
        return problem(translated(hubStillAnsweringMessage));
    // The link is looked at last, after the dialogs, because requests may be answered while the
    // user decides. The reading goes along whole, so that the lines sent are those checked here.
    return {Outcome::Kind::Ready, QString(), reading};
}

bool FirmwareUpdatePreparation::isUnchanged(const FirmwareFile::Reading &file) {
    // currentSha256() gives null for a file it cannot read, and in Qt a null byte array equals an
    // empty one. Without the first test, a reading without a hash would match a file that has gone
    // away.
    return !file.sha256.isEmpty() && FirmwareFile::currentSha256(file.path) == file.sha256;
}

QString FirmwareUpdatePreparation::changedProblem() {
    return translated(QT_TRANSLATE_NOOP("UtilitiesViewController",
                                        "The firmware file changed or went away after it was chosen. "
                                        "Choose it again."));
}
