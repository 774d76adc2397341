#pragma once

#include <QByteArray>
#include <QString>

// Reading the hub's answers, which it sends as ASCII text with LF CR line ends.
namespace AnswerDecoding {
// The bytes as text, exactly as received (a leading byte-order mark included); a null string when
// they are not valid UTF-8, which also covers a character cut in two at the end.
QString decodeUtf8(const QByteArray &bytes);
// A reply as a pane shows it: decodeUtf8 of its bytes, and for the stored network name (the query "c") with
// each "$" the hub wrote for a space shown as a space again.
QString replyText(const QString &queryNumber, const QByteArray &reply);
// The text's leading decimal number (HubNumberGrammar: white space, optional sign, digits, optional
// decimal point and digits); text without a number reads 0.
double readNumber(const QString &text);
// The throttle value shown for the hub's code: code x 1.5, rounded to a whole number, halves away from
// zero.
double shownThrottleValue(double code);
// The answer to "f" as the pane shows it: the code read as a number, shown as a decimal whole number.
QString throttleDisplayText(const QString &answer);
} // namespace AnswerDecoding
