#pragma once

#include <QString>

class QFontMetrics;

// A paragraph of plain text broken at word boundaries to fit a width.
struct WrappedText {
    // The width it is wrapped at.
    int width = 0;
    int height = 0;
    int lines = 0;
};

// The text wrapped at the narrowest width that still takes no more lines than the width given needs: its
// lines come out of about equal length, so the last one does not hold one word on its own.
WrappedText balancedWrap(const QFontMetrics &metrics, const QString &text, int width);

// The width of the text's widest word, below which it cannot be wrapped without cutting a word.
int widestWordWidth(const QFontMetrics &metrics, const QString &text);
