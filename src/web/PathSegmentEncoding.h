#pragma once

#include <QString>

// One path segment as RFC 3986 allows it: every UTF-8 byte other than ASCII letters, digits and
// - . _ ~ ! $ & ' ( ) * + , ; = : @ written as "%" and two upper-case hex digits.
QString percentEncodedPathSegment(const QString &segment);
