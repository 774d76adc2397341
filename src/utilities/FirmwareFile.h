#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// The firmware file as the bootloader takes it: text, sent line by line. Its content is not parsed,
// checked or converted.
namespace FirmwareFile {
// The lines of a file, or what is wrong with it (then there are no lines).
struct Reading {
    QStringList lines;
    QString problem; // null when the file was read
    // The file as it was read: its absolute path, size and SHA-256 (lower-case hex).
    QString path;
    qint64 size = 0;
    QByteArray sha256;
};

// The largest file taken. The hub's flash holds a few hundred KiB, whose Intel HEX text is well under
// a few MiB; anything larger is not its firmware, and is refused before it is read.
constexpr qint64 largestFile = 16 * 1024 * 1024;

// What is read of a file between two passes of the event loop.
constexpr qint64 sliceSize = 256 * 1024;

// A file read as read() reads it, a slice at a time, so that the window keeps working between slices;
// the lines come as they are read. It ends with what read() gives.
class SlicedReading {
public:
    // The file opened and its kind and size checked; nothing is read yet.
    explicit SlicedReading(const QString &path);
    SlicedReading(const SlicedReading &) = delete;
    SlicedReading &operator=(const SlicedReading &) = delete;

    // Reads the next slice; false once the reading has ended, at the file's end or with a problem.
    bool readNextSlice();
    bool hasEnded() const { return ended; }
    qint64 bytesRead() const { return bytes; }
    // The file's size when it was opened; 0 when it could not be.
    qint64 size() const { return sizeWhenOpened; }
    // The lines complete so far; all of them once the reading has ended without a problem.
    const QStringList &lines() const { return completeLines; }
    // Once it has ended: what read() gives.
    Reading result() const;

private:
    void take(const QByteArray &slice);
    void end(const QString &endProblem);

    QFile file;
    QString absolutePath;
    qint64 sizeWhenOpened = 0;
    qint64 bytes = 0;
    QCryptographicHash sha256{QCryptographicHash::Sha256};
    // The start of a character whose other bytes are in the next slice.
    QByteArray unfinishedCharacter;
    // The text after the last LF so far.
    QString unfinishedLine;
    QStringList completeLines;
    QString problem;
    bool ended = false;
};

// The file read whole, decoded as UTF-8 and cut into lines. A file that is not a regular file (a folder,
// a device, a pipe), is larger than largestFile, cannot be read, is not UTF-8 text or is empty has a
// problem, named for the "ERROR" alert; nothing is read from a file that is not regular or too large.
Reading read(const QString &path);
// The SHA-256 (lower-case hex) of the file as it is now, read as read() reads it; null when it cannot
// be read so.
QByteArray currentSha256(const QString &path);

// Where the chooser of the firmware file opens: the desktop's download folder, where the user saved the
// release file, or the home folder when there is none.
QString chooserFolder();

// Cut at every LF, which belongs to no line; a CR before it stays at the end of its line. The text after
// the last LF is a last line of its own, empty when the text ends with LF.
QStringList cutIntoLines(const QString &text);

// A line as the writes that send it: one per character, each the character's UTF-8 bytes (one byte for
// the ASCII text a firmware file holds). An empty line has none.
QList<QByteArray> characterWrites(const QString &line);
} // namespace FirmwareFile
