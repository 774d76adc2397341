#pragma once

#include <QString>
#include <QStringList>

// Whether a firmware file's lines (FirmwareFile::cutIntoLines) are a complete Intel HEX file, as the
// release file is: every line that is not empty a record, ":" and then hexadecimal digits for its byte
// count, address, type, data and checksum (the low byte of the sum of all its bytes is zero); an
// end-of-file record (type 01, no data, ":00000001FF"); after it, nothing but empty lines. A CR at the
// end of a line is its line end, not part of the record. The check only reads: what is sent stays the
// file's lines as they are.
namespace IntelHexCheck {
// The first problem, with its line counted from 1, such as "Line 7: the checksum does not match. This
// file is not a complete firmware file."; null when the file passes.
QString firstProblem(const QStringList &lines);

// The same check a line at a time, for a file read in slices.
class LineByLine {
public:
    // The next line of the file.
    void take(const QString &line);
    // A problem has been found: the lines still to come cannot change the outcome.
    bool hasFoundProblem() const { return !problem.isNull(); }
    // Once every line has been taken: firstProblem of them.
    QString firstProblem() const;

private:
    int lineNumber = 0;
    int lastRecordLine = 0;
    bool endRecordSeen = false;
    QString problem;
};
} // namespace IntelHexCheck
