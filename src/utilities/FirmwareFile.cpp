/*
 * Reads a firmware file in bounded slices and yields its lines, byte count and SHA-256.
 * openChecked opens and vets the file; each readNextSlice then hashes a slice and hands it to
 * take, which holds back an unfinished character and an unfinished line for the next slice.
 * Success and failure both go through end, which closes the file and settles the lines, and only
 * then does result give them. read runs these steps in one go, while characterWrites cuts a line
 * into the bytes of its single characters.
 */
#include "FirmwareFile.h"

#include "AnswerDecoding.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringView>
#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {
QString translated(const char *text) {
    return QCoreApplication::translate("FirmwareFile", text);
}

// Only marked for translation here; translated looks the text up when a problem is reported, in
// the language installed by then.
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

// The file opened and checked, or what is wrong with it. The descriptor is checked, not the name, so
// that nothing can be swapped in between; opened without waiting, so that a pipe or a device never blocks
// the window.
QString openChecked(const QString &path, QFile &file, qint64 *size) {
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return translated(unreadable);
    // The QFile owns the descriptor only once this open succeeds. On failure it must be closed
    // here; the later returns leave that to the QFile.
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return translated(unreadable);
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0)
        return translated(unreadable);
    if (!S_ISREG(status.st_mode))
        return translated(notAFileOfItsOwn);
    // A file of exactly the bound passes.
    if (status.st_size > FirmwareFile::largestFile)
        return translated(tooLarge).arg(FirmwareFile::largestFile / (1024 * 1024));
    *size = status.st_size;
    return QString();
}

// Where the bytes stop being whole characters: the start of a last character whose other bytes are still
// to come, else the end. Bytes that are no UTF-8 are left to the decoder to refuse.
qsizetype endOfWholeCharacters(const QByteArray &bytes) {
    constexpr qsizetype longestCharacter = 4;
    // For a slice ending in E2 82, the start of the three-byte character E2 82 AC, back 1 finds a
    // continuation byte and back 2 finds E2 with length 3. As 3 is more than 2, the cut falls
    // before E2.
    for (qsizetype back = 1; back <= std::min(longestCharacter, bytes.size()); ++back) {
        const auto byte = static_cast<unsigned char>(bytes.at(bytes.size() - back));
        if ((byte & 0xC0) == 0x80)
            continue; // a continuation byte
        const qsizetype length = byte < 0x80 ? 1 : byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > back ? bytes.size() - back : bytes.size();
    }
    // Reached for empty input, or when the bytes looked at are all continuation bytes.
    return bytes.size();
}

QByteArray sha256Of(const QByteArray &bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}
} // namespace

FirmwareFile::SlicedReading::SlicedReading(const QString &path)
    : absolutePath(QFileInfo(path).absoluteFilePath()) {
    const QString openProblem = openChecked(path, file, &sizeWhenOpened);
    // A file that cannot be used ends the reading at once, so the first readNextSlice returns
    // false and result gives the problem.
    if (!openProblem.isNull())
        end(openProblem);
}

bool FirmwareFile::SlicedReading::readNextSlice() {
    if (ended)
        return false;
    // One more byte than the bound shows a file that grew meanwhile.
    const QByteArray slice = file.read(std::min(sliceSize, largestFile + 1 - bytes));
    if (file.error() != QFileDevice::NoError || bytes + slice.size() > largestFile) {
        end(translated(unreadable));
        return false;
    }
    // The bound leaves at least one byte to ask for, so without an error an empty slice means the
    // end of the file. A character still unfinished here can never be completed.
    if (slice.isEmpty()) {
        if (bytes == 0)
            end(translated(empty));
        else if (!unfinishedCharacter.isEmpty())
            end(translated(notUtf8));
        else
            end(QString());
        return false;
    }
    bytes += slice.size();
    // The raw bytes are hashed, before any cutting or decoding, so the sum is comparable with
    // currentSha256.
    sha256.addData(slice);
    take(slice);
    // take ends the reading itself when the text is not UTF-8.
    return !ended;
}

void FirmwareFile::SlicedReading::take(const QByteArray &slice) {
    QByteArray text = unfinishedCharacter + slice;
    const qsizetype whole = endOfWholeCharacters(text);
    // Saved before the truncation below drops these bytes.
    unfinishedCharacter = text.mid(whole);
    text.truncate(whole);
    const QString decoded = AnswerDecoding::decodeUtf8(text);
    if (decoded.isNull())
        return end(translated(notUtf8));
    // Cut as cutIntoLines cuts, a line that goes on into the next slice kept for it.
    const QStringView view(decoded);
    qsizetype from = 0;
    // With the slices "AB\nC" and "D\n", the first completes "AB" and keeps "C"; the second
    // completes "CD" and keeps an empty line.
    for (qsizetype lineFeed = view.indexOf(u'\n'); lineFeed >= 0; lineFeed = view.indexOf(u'\n', from)) {
        unfinishedLine += view.mid(from, lineFeed - from);
        completeLines.append(std::exchange(unfinishedLine, QString()));
        from = lineFeed + 1;
    }
    unfinishedLine += view.mid(from);
}

void FirmwareFile::SlicedReading::end(const QString &endProblem) {
    ended = true;
    problem = endProblem;
    file.close();
    if (problem.isNull()) {
        // Added even when empty, as cutIntoLines does: "A\n" gives "A" and an empty line.
        completeLines.append(unfinishedLine);
    } else {
        // A failed reading hands out no partial lines.
        completeLines.clear();
    }
    unfinishedLine.clear();
}

FirmwareFile::Reading FirmwareFile::SlicedReading::result() const {
    // Asked before the end, this reports the file as unreadable instead of giving half of it.
    if (!ended || !problem.isNull())
        return {{}, ended ? problem : translated(unreadable), {}, 0, {}};
    return {completeLines, QString(), absolutePath, bytes, sha256.result().toHex()};
}

FirmwareFile::Reading FirmwareFile::read(const QString &path) {
    SlicedReading reading(path);
    // The condition does the work; it turns false at the end of the file or at the first problem.
    while (reading.readNextSlice()) {
    }
    return reading.result();
}

QByteArray FirmwareFile::currentSha256(const QString &path) {
    QFile file;
    qint64 size = 0;
    if (!openChecked(path, file, &size).isNull())
        return {};
    // Asks for one byte beyond the bound, so that a file that grew after the size check is noticed
    // and gives an empty result.
    const QByteArray bytes = file.read(largestFile + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > largestFile)
        return {};
    return sha256Of(bytes);
}

QString FirmwareFile::chooserFolder() {
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (!downloads.isEmpty() && QFileInfo(downloads).isDir())
        return downloads;
    return QDir::homePath();
}

QStringList FirmwareFile::cutIntoLines(const QString &text) {
    // Empty lines are kept, so positions in the list match the file's line numbers. A carriage
    // return before the line feed stays in its line.
    return text.split(QLatin1Char('\n'), Qt::KeepEmptyParts);
}

QList<QByteArray> FirmwareFile::characterWrites(const QString &line) {
    QList<QByteArray> writes;
    // For "A" followed by a character outside the basic plane, position goes 0, 1, 3 and the
    // writes hold 1 and 4 bytes.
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
