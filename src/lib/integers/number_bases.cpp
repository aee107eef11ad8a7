/*
 * Converts between numbers and their binary or hexadecimal digits, and checks and rotates such
 * texts. One reader and one writer serve both bases, taking the base from the length of a digit
 * list. Most public functions first clean the text in their own way, by cutting a fraction, commas
 * or a suffix, and then hand it to these helpers. Binary reading is strict and gives 0 for a
 * foreign character, while hexadecimal reading skips it.
 */
#include "lib/integers/number_bases.h"

#include "platform/core/decimal.h"
#include "platform/core/error.h"
#include "platform/core/number_text.h"
#include "platform/core/rounding.h"

#include <algorithm>
#include <cmath>

namespace nb::lib {
namespace {

// The position of a character in each list is its value and the length of the list is the base, so
// neither order nor length may change.
constexpr QStringView binaryDigits = u"01";
constexpr QStringView decimalDigits = u"0123456789";
constexpr QStringView hexDigits = u"0123456789ABCDEF";

/// Room for every digit of any double, so that no text here turns to scientific form.
constexpr int roomForAllDigits = 310;

// An empty text passes, so the public checks built on this accept one too.
bool consistsOf(QStringView text, QStringView digits) {
    return std::ranges::all_of(text, [digits](QChar c) { return digits.contains(c); });
}

/// The value of those characters that are among `digits`, in the base that they make up.
double readDigits(QStringView text, QStringView digits) {
    double value = 0;
    for (const QChar character : text) {
        // A foreign character adds no position: with hexadecimal digits, "1G2" reads as "12",
        // which is 18.
        if (const qsizetype digit = digits.indexOf(character); digit >= 0)
            value = value * static_cast<double>(digits.size()) + static_cast<double>(digit);
    }
    return value;
}

QString writeDigits(double value, QStringView digits) {
    const auto base = static_cast<double>(digits.size());
    QString text;
    // Digits come out lowest first, hence the prepend. The fraction left by each division is
    // dropped by the cast: 5, 2.5 and 1.25 give 1, 0 and 1. An infinite value would never shrink,
    // so it yields an empty text.
    for (double rest = std::abs(value); rest >= 1 && std::isfinite(rest); rest /= base)
        text.prepend(digits[static_cast<qsizetype>(std::fmod(rest, base))]);
    return text;
}

double readBinary(QStringView text) {
    return isBinaryText(text) ? readDigits(text, binaryDigits) : 0;
}

QString wholePartText(double value) {
    return fixedText(integerPart(value), 0, roomForAllDigits);
}

QString normalised(QStringView typed) {
    return typed.trimmed().toString().toUpper();
}

QStringView withoutSuffix(QStringView text, QChar suffix) {
    return text.endsWith(suffix) ? text.chopped(1) : text;
}

} // namespace

QString toBinaryText(double value) {
    if (std::abs(value) >= exactWholeLimit)
        throw Error("The number needs more than 53 binary digits.");
    return writeDigits(value, binaryDigits);
}

double toBinaryDigits(double value) {
    return leadingNumber(toBinaryText(value));
}

double fromBinaryText(QStringView text) {
    if (const qsizetype point = text.indexOf(u'.'); point >= 0) {
        const qsizetype plus = text.indexOf(u'+');
        // The exponent letter stands just before the plus, so the cut removes both. With no plus
        // the text ends at the point: "101.01" becomes "101", which gives 5.
        text.truncate(plus >= 0 ? std::max<qsizetype>(plus - 1, 0) : point);
    }
    // A point that stays, in front of an exponent, takes a position like a zero.
    return readBinary(text.toString().replace(u'.', u'0'));
}

double fromBinaryDigits(double digits) {
    return readBinary(wholePartText(roundTo(digits)));
}

double fromDisplayedBinary(QStringView text) {
    // " 1,101.50 " becomes "1101", which gives 13.
    return readBinary(text.trimmed().toString().section(u'.', 0, 0).remove(u','));
}

bool isBinaryText(QStringView text) {
    return consistsOf(text, binaryDigits);
}

bool hasBinaryDigits(double value) {
    return isBinaryText(wholePartText(value));
}

QString invertBits(QString text) {
    for (QChar& bit : text)
        bit = bit == u'1' ? u'0' : u'1';
    return text;
}

QString significantBits(QStringView text) {
    constexpr int mostBits = 24;
    const qsizetype first = text.indexOf(u'1');
    return first < 0 ? QString() : text.mid(first, mostBits).toString();
}

QString rotateText(QStringView text, double positions, Rotation direction) {
    if (text.endsWith(u'D') || text.endsWith(u'H'))
        text.chop(1);
    // An empty text must leave here, since its length is the divisor below.
    if (text.isEmpty())
        return {};
    const int shift = clampedInt(modulo(positions, static_cast<double>(text.size())));
    // The cut is where the new text begins. "1101" by one position gives "1011" to the left, with
    // the cut at 1, and "1110" to the right, with the cut at 3.
    const qsizetype cut = direction == Rotation::Left ? shift : text.size() - shift;
    return text.sliced(cut).toString().append(text.first(cut));
}

double rotateBits(double value, double positions, Rotation direction) {
    // 101 is taken as three bits as it stands, while 5 is converted to "101" first. Leading zeros
    // vanish in the result: 5 rotated left by one is "011", returned as 11, so rotating back need
    // not restore the value.
    const QString bits = hasBinaryDigits(value) ? wholePartText(value) : toBinaryText(value);
    return leadingNumber(rotateText(bits, positions, direction));
}

QString toHexText(double value) {
    return writeDigits(value, hexDigits);
}

double fromHexText(QStringView text) {
    return readDigits(normalised(text), hexDigits);
}

bool isHexText(QStringView text) {
    return consistsOf(text, hexDigits);
}

bool isTypedHex(QStringView text) {
    // The views below point into this string, so it must stay a named local.
    const QString typed = normalised(text);
    const QStringView number = withoutSuffix(typed, u'H');
    // "-1FH" passes, but "1D" does not, because a closing D marks a decimal.
    return !typed.endsWith(u'D') && isHexText(number.startsWith(u'-') ? number.sliced(1) : number);
}

bool isTypedDecimal(QStringView text) {
    return consistsOf(withoutSuffix(normalised(text), u'D'), decimalDigits);
}

} // namespace nb::lib
