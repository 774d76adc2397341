#include "PathSegmentEncoding.h"

QString percentEncodedPathSegment(const QString &segment) {
    // toPercentEncoding keeps the unreserved characters (letters, digits, - . _ ~) and writes upper-case hex;
    // the sub-delimiters and ":" "@" that a path segment allows stay as well.
    return QString::fromLatin1(segment.toUtf8().toPercentEncoding("!$&'()*+,;=:@"));
}
