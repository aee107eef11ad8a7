/*
 * Trims, pads and capitalises text for the rest of the program. The trimming functions narrow a
 * view first and copy it into a QString only at the end. The three padding functions differ only
 * in the start position they hand to placedAt, which does the filling and cutting.
 */
#include "platform/core/text.h"

#include <algorithm>

namespace nb {
namespace {

QStringView afterBlanks(QStringView text) {
    while (text.startsWith(u' '))
        text = text.sliced(1);
    return text;
}

QStringView beforeBlanks(QStringView text) {
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

// A negative start, which comes from a text longer than the field, counts as 0, so the beginning
// of the text survives. "abc" padded left to 5 starts at 2; at width 2 the start is -1 and "ab"
// remains. A negative width gives an empty text.
QString placedAt(QStringView text, qsizetype start, int width, QChar fill) {
    QString field(std::max(width, 0), fill);
    std::copy_n(text.begin(), std::min(text.size(), field.size()),
                field.begin() + std::max<qsizetype>(start, 0));
    return field;
}

} // namespace

QString trimBlanks(QStringView text) {
    return beforeBlanks(afterBlanks(text)).toString();
}

QString trimLeft(QStringView text) {
    return afterBlanks(text).toString();
}

QString trimRight(QStringView text) {
    return beforeBlanks(text).toString();
}

QString padLeft(QStringView text, int width, QChar fill) {
    return placedAt(text, width - text.size(), width, fill);
}

QString padRight(QStringView text, int width, QChar fill) {
    return placedAt(text, 0, width, fill);
}

QString padCentre(QStringView text, int width, QChar fill) {
    // "ab" in 5 starts at 3 / 2 = 1: one fill on the left, two on the right.
    return placedAt(text, (width - text.size()) / 2, width, fill);
}

QString properCase(QStringView text) {
    QString result = text.toString();
    bool startsWord = true;
    for (QChar& character : result) {
        character = startsWord ? character.toUpper() : character.toLower();
        // Only white space begins a new word, so "anne-marie" becomes "Anne-marie".
        startsWord = character.isSpace();
    }
    return result;
}

} // namespace nb
