#pragma once

#include <QByteArray>
#include <QList>
#include <chrono>

// The ways the simulated hub can be made to answer badly.
struct AnswerFaults {
    bool silent = false;                     // reads and remembers, answers nothing
    std::chrono::milliseconds delay{0};      // before the first byte of each answer
    QList<int> pieceSizes;                   // the answer split into pieces of these sizes, the rest last
    std::chrono::milliseconds pieceGap{100}; // between pieces
    int lengthLimit = -1;                    // answers cut to this many bytes (-1: whole)
    bool notUtf8 = false;                    // the first byte of each answer replaced by 0xFF
};

struct AnswerPiece {
    QByteArray bytes;
    std::chrono::milliseconds waitBefore{0};
};

// One answer as the pieces to write, each after its wait.
QList<AnswerPiece> shapeAnswer(const QByteArray &answer, const AnswerFaults &faults);
