/*
 * Applies the configured faults to one answer in a fixed order (silence, bad first byte, cut,
 * split) and gives the timed pieces, or none when no bytes are left.
 */
#include "AnswerShaping.h"

QList<AnswerPiece> shapeAnswer(const QByteArray &answer, const AnswerFaults &faults) {
    if (faults.silent)
        return {};
    QByteArray bytes = answer;
    if (faults.notUtf8 && !bytes.isEmpty())
        bytes[0] = char(0xFF);
    if (faults.lengthLimit >= 0)
        bytes.truncate(faults.lengthLimit);
    if (bytes.isEmpty())
        return {};

    QList<AnswerPiece> pieces;
    qsizetype position = 0;
    // Ten bytes with sizes 3 and 4 become pieces of 3, 4 and 3.
    for (const int size : faults.pieceSizes) {
        if (position >= bytes.size() || size <= 0)
            break;
        pieces.append({bytes.mid(position, size), pieces.isEmpty() ? faults.delay : faults.pieceGap});
        position += size;
    }
    if (position < bytes.size())
        pieces.append({bytes.mid(position), pieces.isEmpty() ? faults.delay : faults.pieceGap});
    return pieces;
}
