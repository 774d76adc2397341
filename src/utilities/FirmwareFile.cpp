/*
 * Turns a chosen file into lines of text, and a line into the byte writes that send it. Reading
 * ends at the first failure and returns its problem without lines, so a caller tests the problem
 * before it uses the lines. Nothing is kept between calls.
 */
#include "FirmwareFile.h"

#include "AnswerDecoding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringView>

FirmwareFile::Reading FirmwareFile::read(const QString &path) {
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        return {{}, QStringLiteral("The firmware file could not be read.")};
    const QByteArray content = file.readAll();
    // readAll() hands back whatever it got before an error, so a file read only in part shows up
    // here and not in the content.
    if (file.error() != QFileDevice::NoError)
        return {{}, QStringLiteral("The firmware file could not be read.")};
    if (content.isEmpty())
        return {{}, QStringLiteral("The firmware file is empty.")};
    const QString text = AnswerDecoding::decodeUtf8(content);
    if (text.isNull())
        return {{}, QStringLiteral("The firmware file is not UTF-8 text.")};
    return {cutIntoLines(text), QString()};
}

QString FirmwareFile::chooserFolder() {
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (!downloads.isEmpty() && QFileInfo(downloads).isDir())
        return downloads;
    return QDir::homePath();
}

QStringList FirmwareFile::cutIntoLines(const QString &text) {
    // Blank lines count as lines: "a\n\nb\n" gives "a", "", "b" and "".
    return text.split(QLatin1Char('\n'), Qt::KeepEmptyParts);
}

QList<QByteArray> FirmwareFile::characterWrites(const QString &line) {
    QList<QByteArray> writes;
    for (qsizetype position = 0; position < line.size();) {
        // A surrogate pair is one character.
        const qsizetype length = (line.at(position).isHighSurrogate() && position + 1 < line.size() &&
                                  line.at(position + 1).isLowSurrogate())
                                     ? 2
                                     : 1;
        writes.append(QStringView(line).mid(position, length).toUtf8());
        position += length;
    }
    return writes;
}
