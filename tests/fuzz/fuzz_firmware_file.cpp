// Cutting a firmware file's text into lines and lines into writes, over any text: the lines joined with
// LF give back the text, none holds an LF, there is one more line than LFs; a line's writes are one per
// character, none empty, and together its UTF-8 bytes. The Intel HEX check takes any lines, and a file it
// passes has a record on every line that is not empty, and the end-of-file record (type 01).
//
// Input: a byte choosing UTF-8 or UTF-16, then the text.

#include "FirmwareFile.h"
#include "FuzzTarget.h"
#include "IntelHexCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    Fuzz::Input input(data, size);
    const bool asUtf16 = input.takeByte() & 1;
    const QString text = Fuzz::textFrom(input.rest(), asUtf16);

    const QStringList lines = FirmwareFile::cutIntoLines(text);
    Fuzz::check(lines.join(QLatin1Char('\n')) == text, "the lines joined with LF are the text", input.all());
    Fuzz::check(lines.size() == text.count(QLatin1Char('\n')) + 1, "one line more than LFs", input.all());
    for (const QString &line : lines) {
        Fuzz::check(!line.contains(QLatin1Char('\n')), "no line holds an LF", input.all());
        const QList<QByteArray> writes = FirmwareFile::characterWrites(line);
        QByteArray sent;
        for (const QByteArray &write : writes) {
            Fuzz::check(!write.isEmpty(), "no write is empty", input.all());
            sent += write;
        }
        Fuzz::check(sent == line.toUtf8(), "a line's writes are its UTF-8 bytes", input.all());
        Fuzz::check(writes.size() == line.toUcs4().size(), "one write per character", input.all());
    }
    if (IntelHexCheck::firstProblem(lines).isNull()) {
        bool ended = false;
        for (const QString &line : lines) {
            const QString record = line.endsWith(QLatin1Char('\r')) ? line.chopped(1) : line;
            Fuzz::check(record.isEmpty() || (!ended && record.startsWith(QLatin1Char(':'))),
                        "a file that passes holds records up to its end", input.all());
            ended = ended || (!record.isEmpty() && record.mid(7, 2) == QStringLiteral("01"));
        }
        Fuzz::check(ended, "a file that passes ends with the end-of-file record", input.all());
    }
    return 0;
}
