#pragma once

#include "FirmwareFile.h"
#include "UnfinishedUpdateRecord.h"

#include <QString>
#include <optional>

// Keeps the record of the update under way (UnfinishedUpdateRecord) in step with the upload: written
// just before the first line goes, rewritten now and then as lines go (never on every line) and when
// the upload ends either way, and removed only once the hub has answered again after its last line.
class FirmwareUpdateRecorder {
public:
    // Lines between two writes of the count while the upload runs: a few seconds at 9600 baud.
    static constexpr int linesBetweenWrites = 25;

    // The update that is about to send this file to the device at devicePath.
    void prepare(const QString &devicePath, const FirmwareFile::Reading &file);
    // The upload is about to send its first line.
    void uploadStarting();
    void progressed(int linesSent);
    void uploadEnded(int linesSent);
    // The hub answered after every line had gone: the update is over.
    void hubAnswered();

    bool isRecording() const { return record.has_value(); }

private:
    void write(UnfinishedUpdateRecord::Sync sync = UnfinishedUpdateRecord::Sync::ToDisk);

    std::optional<UnfinishedUpdate> record;
    int linesAtLastWrite = 0;
};
