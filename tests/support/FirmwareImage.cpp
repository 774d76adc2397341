/*
 * Builds Intel HEX text record by record, with a predictable data pattern, and writes it to disk.
 */
#include "FirmwareImage.h"

#include <QFile>

namespace {
constexpr int recordLength = 16;
const QByteArray endOfFile = ":00000001FF";
} // namespace

QByteArray FirmwareImage::record(int type, int address, const QByteArray &data) {
    QByteArray bytes;
    bytes.append(char(data.size()));
    bytes.append(char((address >> 8) & 0xFF));
    bytes.append(char(address & 0xFF));
    bytes.append(char(type));
    bytes.append(data);
    unsigned sum = 0;
    // The cast keeps bytes from 0x80 upwards from being added as negative numbers where char is
    // signed.
    for (const char byte : bytes)
        sum += static_cast<unsigned char>(byte);
    // The checksum brings the sum of all bytes to a multiple of 256. The end record's bytes add up
    // to 1, which gives 255, or FF; the outer remainder turns 256 into 0.
    bytes.append(char((256 - sum % 256) % 256));
    return ':' + bytes.toHex().toUpper();
}

QByteArray FirmwareImage::ofRecords(int records) {
    QByteArray file;
    for (int index = 0; index < records; ++index) {
        QByteArray data;
        // The pattern runs on across records: record 2, offset 5 gives (32 + 5) * 7 % 256 = 3.
        for (int offset = 0; offset < recordLength; ++offset)
            data.append(char((index * recordLength + offset) * 7 % 256));
        file += record(0x00, index * recordLength, data) + '\n';
    }
    return file + endOfFile + '\n';
}

bool FirmwareImage::writeTo(const QString &path, const QByteArray &image) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(image) == image.size();
}
