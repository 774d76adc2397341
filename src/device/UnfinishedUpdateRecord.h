#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

// A firmware update under way, as the program keeps it in the user's state folder until the hub has
// answered again after its last line: a cut update (an unplugged cable, a sleeping laptop, the program's
// end) can then be recognised and finished. Nothing secret is in it.
struct UnfinishedUpdate {
    // The hub's stable identity, as the device choice remembers it (SerialDeviceIdentity::stableIdentity).
    QString device;
    // The firmware file as it was chosen: absolute path, size in bytes and SHA-256 (lower-case hex).
    QString filePath;
    qint64 fileSize = 0;
    QByteArray sha256;
    int linesSent = 0;
    int lineCount = 0;
    // When the update started, and when the record was last written (UTC).
    QDateTime started;
    QDateTime updated;

    bool operator==(const UnfinishedUpdate &other) const;
};

// One record per hub, a small JSON file in the program's folder of the user's state folder
// ($XDG_STATE_HOME when it is set to an absolute path, else ~/.local/state), named by the hub's identity.
// Written atomically (a new file renamed over the old), so a crash leaves the old record whole.
namespace UnfinishedUpdateRecord {
// The folder of the records: <state folder>/grillora-setup.
QString folder();
// The record's file for a hub's identity.
QString pathFor(const QString &device);

// The record as JSON, and back; none when the text is no whole record.
QByteArray toJson(const UnfinishedUpdate &record);
std::optional<UnfinishedUpdate> fromJson(const QByteArray &json);

// Writes the record over the hub's earlier one; false (the earlier one left whole) when it failed.
// Synced to the disk before it replaces the earlier one unless told otherwise: a sync can hold the
// program for a tenth of a second on a busy disk, too long between two lines of an upload, where the
// rename alone keeps a crash from leaving half a record.
enum class Sync { ToDisk, RenameOnly };
bool write(const UnfinishedUpdate &record, Sync sync = Sync::ToDisk);
// The hub's record; none when there is none or it cannot be read.
std::optional<UnfinishedUpdate> read(const QString &device);
// Removes the hub's record; true when none is left.
bool remove(const QString &device);

// The stable identity of the device at path, as the device choice knows it.
QString identityOf(const QString &path);
// The record of the device chosen now (HubDeviceChoice); none without a chosen device or a record.
std::optional<UnfinishedUpdate> forChosenDevice();
} // namespace UnfinishedUpdateRecord
