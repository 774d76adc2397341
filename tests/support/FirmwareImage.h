#pragma once

#include <QByteArray>
#include <QString>

// Firmware files for the tests, in Intel HEX as the release file is, their checksums right.
namespace FirmwareImage {
// ":", the byte count, the address, the type, the data and the checksum, in upper-case hexadecimal
// digits, without a line end.
QByteArray record(int type, int address, const QByteArray &data);
// That many data records of 16 bytes at consecutive addresses from 0, and the end-of-file record
// ":00000001FF", each line ending with LF.
QByteArray ofRecords(int records);
// Writes image as the whole file at path; false when it could not be written.
bool writeTo(const QString &path, const QByteArray &image);
} // namespace FirmwareImage
