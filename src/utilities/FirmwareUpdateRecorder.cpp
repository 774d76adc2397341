/*
 * Holds one record in memory, changes it at each stage of an upload and copies it to the disk
 * through write(). prepare() has to come first: until then, and again after hubAnswered(), the
 * other public calls find no record and do nothing. write() also notes the line count it last
 * tried to store, from which progressed() tells when the next write is due.
 */
#include "FirmwareUpdateRecorder.h"

#include "SystemLog.h"

#include <QDateTime>

// Memory only: nothing reaches the disk before uploadStarting().
void FirmwareUpdateRecorder::prepare(const QString &devicePath, const FirmwareFile::Reading &file) {
    UnfinishedUpdate next;
    next.device = UnfinishedUpdateRecord::identityOf(devicePath);
    next.filePath = file.path;
    next.fileSize = file.size;
    next.sha256 = file.sha256;
    next.lineCount = int(file.lines.size());
    record = next;
}

void FirmwareUpdateRecorder::uploadStarting() {
    if (!record)
        return;
    record->started = QDateTime::currentDateTimeUtc();
    record->linesSent = 0;
    write();
}

void FirmwareUpdateRecorder::progressed(int linesSent) {
    if (!record)
        return;
    record->linesSent = linesSent;
    // Between two lines: no sync to the disk, which could hold the next line back.
    if (linesSent - linesAtLastWrite >= linesBetweenWrites)
        write(UnfinishedUpdateRecord::Sync::RenameOnly);
}

void FirmwareUpdateRecorder::uploadEnded(int linesSent) {
    if (!record)
        return;
    record->linesSent = linesSent;
    write();
}

void FirmwareUpdateRecorder::hubAnswered() {
    if (!record)
        return;
    if (!UnfinishedUpdateRecord::remove(record->device))
        SystemLog::write(QStringLiteral("The record of the finished firmware update could not be removed: %1")
                             .arg(UnfinishedUpdateRecord::pathFor(record->device)));
    record.reset();
}

// A record that cannot be written leaves the update going: the hub matters more than its record.
void FirmwareUpdateRecorder::write(UnfinishedUpdateRecord::Sync sync) {
    record->updated = QDateTime::currentDateTimeUtc();
    // Moves on even when the write below fails, so a failing disk is tried again 25 lines later,
    // not at every line.
    linesAtLastWrite = record->linesSent;
    if (!UnfinishedUpdateRecord::write(*record, sync))
        SystemLog::write(
            QStringLiteral("The record of the firmware update under way could not be written: %1")
                .arg(UnfinishedUpdateRecord::pathFor(record->device)));
}
