#include "FirmwareFile.h"

#include "AnswerDecoding.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringView>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
struct Content {
    QByteArray bytes;
    QString problem;
};

QString translated(const char *text) {
    return QCoreApplication::translate("FirmwareFile", text);
}

const char *const unreadable = QT_TRANSLATE_NOOP("FirmwareFile", "The firmware file could not be read.");
const char *const notAFileOfItsOwn = QT_TRANSLATE_NOOP(
    "FirmwareFile", "The chosen item is not a file of its own (it is a folder, a device or a "
                    "pipe). Choose the firmware file (grillora.hex).");
// %1: the bound in MiB.
const char *const tooLarge = QT_TRANSLATE_NOOP(
    "FirmwareFile", "The chosen file is larger than %1 MiB, much larger than a firmware file. "
                    "Choose the firmware file (grillora.hex).");
const char *const empty = QT_TRANSLATE_NOOP("FirmwareFile", "The firmware file is empty.");
const char *const notUtf8 = QT_TRANSLATE_NOOP("FirmwareFile", "The firmware file is not UTF-8 text.");

// The descriptor is checked, not the name, so that nothing can be swapped in between; opened without
// waiting, so that a pipe or a device never blocks the window.
Content readBounded(const QString &path) {
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return {{}, translated(unreadable)};
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return {{}, translated(unreadable)};
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0)
        return {{}, translated(unreadable)};
    if (!S_ISREG(status.st_mode))
        return {{}, translated(notAFileOfItsOwn)};
    if (status.st_size > FirmwareFile::largestFile) {
        return {{}, translated(tooLarge).arg(FirmwareFile::largestFile / (1024 * 1024))};
    }
    // One more byte than the bound shows a file that grew meanwhile.
    QByteArray bytes = file.read(FirmwareFile::largestFile + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > FirmwareFile::largestFile)
        return {{}, translated(unreadable)};
    return {bytes, QString()};
}

QByteArray sha256Of(const QByteArray &bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}
} // namespace

FirmwareFile::Reading FirmwareFile::read(const QString &path) {
    const Content content = readBounded(path);
    if (!content.problem.isNull())
        return {{}, content.problem, {}, 0, {}};
    if (content.bytes.isEmpty())
        return {{}, translated(empty), {}, 0, {}};
    const QString text = AnswerDecoding::decodeUtf8(content.bytes);
    if (text.isNull()) {
        return {{}, translated(notUtf8), {}, 0, {}};
    }
    return {cutIntoLines(text), QString(), QFileInfo(path).absoluteFilePath(), content.bytes.size(),
            sha256Of(content.bytes)};
}

QByteArray FirmwareFile::currentSha256(const QString &path) {
    const Content content = readBounded(path);
    if (!content.problem.isNull())
        return {};
    return sha256Of(content.bytes);
}

QString FirmwareFile::chooserFolder() {
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (!downloads.isEmpty() && QFileInfo(downloads).isDir())
        return downloads;
    return QDir::homePath();
}

QStringList FirmwareFile::cutIntoLines(const QString &text) {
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
