/*
 * Keeps the progress of a firmware upload in one JSON file per hub, so that an interrupted one can
 * be found again. write() turns a record into JSON and replaces the file that pathFor() derives
 * from the hub's identity; read() goes the other way and hands out a record only if it passes the
 * checks of fromJson() and names the hub asked for. forChosenDevice() joins this to the device
 * choice by turning the chosen path into an identity first. Nothing is cached: each call goes to
 * the disk.
 */
#include "UnfinishedUpdateRecord.h"

#include "HubDeviceChoice.h"
#include "SerialDeviceIdentity.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <cstdio>

namespace {
const QString programFolder = QStringLiteral("grillora-setup");
// A record is a few hundred bytes; anything much larger is not one.
constexpr qint64 largestRecord = 64 * 1024;

QString stateHome() {
    const QString fromEnvironment = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative XDG_STATE_HOME counts as unset, as for every XDG base directory.
    if (!fromEnvironment.isEmpty() && QDir::isAbsolutePath(fromEnvironment))
        return fromEnvironment;
    return QDir::homePath() + QStringLiteral("/.local/state");
}

// Converted to UTC so that the text does not depend on the local time zone; milliseconds are kept
// because fromJson() parses with the same format.
QString timeText(const QDateTime &time) {
    return time.toUTC().toString(Qt::ISODateWithMs);
}

// A SHA-256 is 32 bytes, so 64 hex digits. Upper-case digits are refused, which leaves one
// spelling per hash and lets hashes be compared byte by byte.
bool isSha256Text(const QByteArray &text) {
    if (text.size() != 64)
        return false;
    for (const char character : text) {
        if (!((character >= '0' && character <= '9') || (character >= 'a' && character <= 'f')))
            return false;
    }
    return true;
}
} // namespace

bool UnfinishedUpdate::operator==(const UnfinishedUpdate &other) const {
    return device == other.device && filePath == other.filePath && fileSize == other.fileSize &&
           sha256 == other.sha256 && linesSent == other.linesSent && lineCount == other.lineCount &&
           started == other.started && updated == other.updated;
}

QString UnfinishedUpdateRecord::folder() {
    return stateHome() + QLatin1Char('/') + programFolder;
}

// The identity may hold any character (a by-id name, a path): the file is named by its hash.
QString UnfinishedUpdateRecord::pathFor(const QString &device) {
    // The first 16 hex digits, 64 of the hash's 256 bits, keep the name short. Two identities
    // could in principle share them, which is why the full identity is also stored in the record
    // and compared in read().
    const QByteArray hash = QCryptographicHash::hash(device.toUtf8(), QCryptographicHash::Sha256).toHex();
    return folder() + QStringLiteral("/firmware-update-") + QString::fromLatin1(hash.left(16)) +
           QStringLiteral(".json");
}

QByteArray UnfinishedUpdateRecord::toJson(const UnfinishedUpdate &record) {
    const QJsonObject object{
        {QStringLiteral("device"), record.device},
        {QStringLiteral("file"), record.filePath},
        {QStringLiteral("size"), double(record.fileSize)},
        {QStringLiteral("sha256"), QString::fromLatin1(record.sha256)},
        {QStringLiteral("linesSent"), record.linesSent},
        {QStringLiteral("lineCount"), record.lineCount},
        {QStringLiteral("started"), timeText(record.started)},
        {QStringLiteral("updated"), timeText(record.updated)},
    };
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

// Missing or wrongly typed fields get defaults that the check at the end refuses: an empty text,
// -1 or an invalid time. A field added to the record needs such a default too, or a damaged file
// would pass as whole.
std::optional<UnfinishedUpdate> UnfinishedUpdateRecord::fromJson(const QByteArray &json) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    UnfinishedUpdate record;
    record.device = object.value(QStringLiteral("device")).toString();
    record.filePath = object.value(QStringLiteral("file")).toString();
    record.fileSize = qint64(object.value(QStringLiteral("size")).toDouble(-1));
    record.sha256 = object.value(QStringLiteral("sha256")).toString().toLatin1();
    record.linesSent = object.value(QStringLiteral("linesSent")).toInt(-1);
    record.lineCount = object.value(QStringLiteral("lineCount")).toInt(-1);
    record.started =
        QDateTime::fromString(object.value(QStringLiteral("started")).toString(), Qt::ISODateWithMs);
    record.updated =
        QDateTime::fromString(object.value(QStringLiteral("updated")).toString(), Qt::ISODateWithMs);
    // linesSent may equal lineCount: 120 of 120 is a record whose lines are all sent, while 121 of
    // 120 is refused.
    if (record.device.isEmpty() || !QDir::isAbsolutePath(record.filePath) || record.fileSize < 0 ||
        !isSha256Text(record.sha256) || record.linesSent < 0 || record.lineCount < record.linesSent ||
        !record.started.isValid() || !record.updated.isValid())
        return std::nullopt;
    return record;
}

bool UnfinishedUpdateRecord::write(const UnfinishedUpdate &record, Sync sync) {
    if (!QDir().mkpath(folder()))
        return false;
    const QString path = pathFor(record.device);
    // The new text goes to a neighbouring file in the same folder, since a rename replaces its
    // target in one step only within one file system.
    if (sync == Sync::RenameOnly) {
        const QString next = path + QStringLiteral(".new");
        QFile file(next);
        const QByteArray json = toJson(record);
        // flush() belongs to the test: write() may only fill QFile's buffer, so a full disk can
        // show up first when the buffer is written out.
        const bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                             file.write(json) == json.size() && file.flush();
        file.close();
        // std::rename is used because QFile::rename refuses to replace an existing file. On
        // failure the half-made neighbour is removed and the earlier record stays.
        if (!written ||
            std::rename(QFile::encodeName(next).constData(), QFile::encodeName(path).constData()) != 0) {
            QFile::remove(next);
            return false;
        }
        return true;
    }
    // QSaveFile writes to a temporary file and puts it in place only in commit(); returning before
    // that discards it and leaves the earlier record as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray json = toJson(record);
    if (file.write(json) != json.size())
        return false;
    return file.commit();
}

std::optional<UnfinishedUpdate> UnfinishedUpdateRecord::read(const QString &device) {
    if (device.isEmpty())
        return std::nullopt;
    QFile file(pathFor(device));
    // The size is checked before reading, so an oversized file is turned down without loading it.
    if (!file.open(QIODevice::ReadOnly) || file.size() > largestRecord)
        return std::nullopt;
    std::optional<UnfinishedUpdate> record = fromJson(file.read(largestRecord));
    // Another identity with the same name's hash is another hub's record.
    if (!record || record->device != device)
        return std::nullopt;
    return record;
}

bool UnfinishedUpdateRecord::remove(const QString &device) {
    // A file that was never there counts as success, so this can be called without checking for a
    // record first.
    QFile file(pathFor(device));
    return !file.exists() || file.remove();
}

QString UnfinishedUpdateRecord::identityOf(const QString &path) {
    return SerialDeviceIdentity::stableIdentity(HubDeviceChoice::shared().factsOf(path), path);
}

std::optional<UnfinishedUpdate> UnfinishedUpdateRecord::forChosenDevice() {
    const QString path = HubDeviceChoice::shared().chosenPath();
    if (path.isEmpty())
        return std::nullopt;
    return read(identityOf(path));
}
