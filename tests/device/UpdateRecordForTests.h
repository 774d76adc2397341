#pragma once

#include "UnfinishedUpdateRecord.h"

// The records that record_writer_child writes: one update, told apart by its count of lines sent.
namespace UpdateRecordForTests {
constexpr int lineCount = 100000000;

inline UnfinishedUpdate withLinesSent(int linesSent) {
    UnfinishedUpdate record;
    record.device = QStringLiteral("/dev/serial/by-id/usb-Grillora_Hub_0001-if00-port0");
    record.filePath = QStringLiteral("/home/owner/Downloads/grillora-10.5.hex");
    record.fileSize = 184320;
    record.sha256 = QByteArray(64, 'a');
    record.linesSent = linesSent;
    record.lineCount = lineCount;
    record.started = QDateTime(QDate(2026, 5, 1), QTime(12, 0), Qt::UTC);
    record.updated = record.started.addMSecs(linesSent);
    return record;
}
} // namespace UpdateRecordForTests
