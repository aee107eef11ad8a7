/*
 * Registers the language's text functions, many of them thin wrappers that fit Qt's functions to
 * the language: positions count from 1, optional arguments get defaults, and negative counts
 * become 0. Padding, STRTRAN() and STR() pass a length to checkTextLength() before they build
 * their result.
 */
#include "platform/core/error.h"
#include "platform/core/number_text.h"
#include "platform/core/text.h"
#include "platform/core/windows1252.h"
#include "platform/script/builtins/builtins.h"
#include "platform/script/language/operators.h"
#include "platform/script/routines.h"

#include <algorithm>
#include <limits>

namespace nb::language {
namespace {

constexpr int usualWidth = 10;
constexpr int mostDecimals = 18;

int checkedWidth(int width) {
    checkTextLength(width);
    return std::max(width, 0);
}

// QString::left() returns the whole text for a negative count, so the count is raised to 0 first.
// QString::right() does the same.
QString leftPart(const QString& text, int count) {
    return text.left(std::max(count, 0));
}

QString rightPart(const QString& text, int count) {
    return text.right(std::max(count, 0));
}

// SUBSTR("abcdef", 3, 2) skips two characters, which leaves "cdef", and then takes "cd". A start
// past the end gives an empty text.
QString middlePart(const QString& text, int start, std::optional<int> count) {
    if (start < 1)
        return {};
    const QString rest = text.mid(start - 1);
    return count ? leftPart(rest, *count) : rest;
}

// The position from 1 of one match is also the index from 0 at which the next search starts. For
// the second "ab" in "abab", the first search gives 1, and the search from index 1 finds index 2
// and gives 3. Matches may overlap, and an occurrence below 1 gives 0.
qsizetype positionOf(const QString& sought, const QString& text, std::optional<int> occurrence) {
    if (sought.isEmpty())
        return 0;
    qsizetype position = 0;
    for (int remaining = occurrence.value_or(1); remaining > 0; --remaining) {
        // indexOf() gives -1 for no match, so the sum is 0, which is also the answer for a missing
        // text.
        position = text.indexOf(sought, position) + 1;
        if (position == 0)
            break;
    }
    return position;
}

QString replaced(QString text, const QString& sought, const std::optional<QString>& replacement) {
    // Qt finds an empty text at every position, and would insert the replacement at each of them.
    if (sought.isEmpty())
        return text;
    const QString substitute = replacement.value_or(QString());
    // Worked out before replace() allocates: ten characters with three separate matches of 2, each
    // replaced by 5, come to 10 + 3 * 3 = 19.
    checkTextLength(text.size() + text.count(sought) * (substitute.size() - sought.size()));
    return text.replace(sought, substitute);
}

// Only the first character of the fill is used. A missing or empty one means a space.
template <auto Pad>
QString padded(const QString& text, int width, const std::optional<QString>& fill) {
    return Pad(text, checkedWidth(width), fill && !fill->isEmpty() ? fill->front() : QChar(u' '));
}

QString character(int code) {
    // The range is tested before the cast, which would turn 256 into 0.
    if (code < 0 || code > std::numeric_limits<unsigned char>::max())
        throw Error("The argument of CHR() must lie between 0 and 255.");
    return windows1252Character(static_cast<unsigned char>(code));
}

int firstCode(const QString& text) {
    // front() needs at least one character, so an empty text is answered first.
    return text.isEmpty() ? 0 : windows1252Code(text.front());
}

// Decimals outside the range are moved to its nearest end, not refused: -2 counts as 0, and 30 as
// 18.
QString numberText(double number, std::optional<int> width, std::optional<int> decimals) {
    return fieldText(number, checkedWidth(width.value_or(usualWidth)),
                     std::clamp(decimals.value_or(0), 0, mostDecimals));
}

// Counts UTF-16 units, so a character outside the basic plane counts as 2.
qsizetype lengthOf(const QString& text) {
    return text.size();
}

QString upperCase(const QString& text) {
    return text.toUpper();
}

QString lowerCase(const QString& text) {
    return text.toLower();
}

} // namespace

void addTextBuiltIns(Routines& routines) {
    const auto texts = routines.category("Texts");
    texts.add("LEN(text)", lengthOf, "The number of characters.");
    texts.add("UPPER(text)", upperCase, "The text in capital letters.");
    texts.add("LOWER(text)", lowerCase, "The text in small letters.");
    texts.add("PROPER(text)", properCase, "The text with a capital letter at the start of each word.");
    texts.add("ALLTRIM(text)", trimBlanks, "The text without leading and trailing blanks.");
    texts.add("LTRIM(text)", trimLeft, "The text without leading blanks.");
    texts.add("RTRIM(text)", trimRight, "The text without trailing blanks.");
    texts.add("LEFT(text, count)", leftPart, "The first characters of a text.");
    texts.add("RIGHT(text, count)", rightPart, "The last characters of a text.");
    texts.add("SUBSTR(text, start, count)", middlePart,
              "The characters from a position on; without a count, all.");
    texts.add("AT(sought, text, occurrence)", positionOf,
              "Where one text stands in another, from 1; else 0.");
    texts.add("STRTRAN(text, sought, replacement)", replaced, "The text with every occurrence replaced.");
    texts.add("PADL(text, width, fill)", padded<padLeft>, "The text filled up to a width on the left.");
    texts.add("PADR(text, width, fill)", padded<padRight>, "The text filled up to a width on the right.");
    texts.add("CHR(code)", character, "The character with a code from 0 to 255.");
    texts.add("ASC(text)", firstCode, "The code of the first character.");
    texts.add("STR(x, width, decimals)", numberText,
              "A number as a right-aligned text, 10 wide unless told.");
    texts.add("VAL(text)", leadingNumber, "The number at the start of a text; 0 when there is none.");
}

} // namespace nb::language
