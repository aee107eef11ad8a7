/*
 * Writes doubles as text and reads them back, with `Decimal` doing the rounding. Each writer first
 * settles the rounded number and then lays out its characters. `fixedNumber` and
 * `scientificNumber` share the rounding step with `fixedText` and `scientificText`, so a value
 * kept as a number agrees with the text shown; a change to one of a pair must go through that
 * shared step. Values that are not finite are turned aside before any rounding.
 */
#include "platform/core/number_text.h"

#include "platform/core/decimal.h"

#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace nb {
namespace {

// The smallest double is about 4.94E-324, and its fifteenth digit stands at decimal 338, so more
// decimals would only add zeros.
constexpr int mostDecimals = 340;
constexpr qsizetype groupSize = 3;

using Characters = QVarLengthArray<char, 64>;

bool isDigit(QChar character) {
    return character >= u'0' && character <= u'9';
}

/// Such values are kept out of levels and tables; this text only makes a slip visible.
QString nonFiniteText(double value) {
    return QString::number(value);
}

int wholeLength(const Decimal& number) {
    // A number below 1 has a negative magnitude but still takes one character, the zero before the
    // point.
    return (number.negative ? 1 : 0) + std::max(number.magnitude(), 0) + 1;
}

int plainLength(const Decimal& number, int decimals) {
    return wholeLength(number) + (decimals > 0 ? decimals + 1 : 0);
}

/// Writes a number that is already rounded to `decimals`, from its last digit backwards.
QString plainText(const Decimal& number, int decimals) {
    QString text(plainLength(number, decimals), Qt::Uninitialized);
    QChar* const firstDigit = text.data() + (number.negative ? 1 : 0);
    QChar* next = text.data() + text.size();
    std::uint64_t rest = number.digits;
    // `place` is the power of ten of the digit being written. Below the exponent it is a filling
    // zero; once `rest` is used up, the remainder gives the leading zeros. Digits 5 with exponent
    // -2 and two decimals become "5", "0", ".", "0" from the right, which reads "0.05". The
    // exponent must not lie below -decimals, or the digits would land in the wrong places.
    for (int place = -decimals; next != firstDigit; ++place) {
        if (place == 0 && decimals > 0)
            *--next = u'.';
        if (place < number.exponent) {
            *--next = u'0';
        } else {
            *--next = QChar(static_cast<char16_t>(u'0' + rest % 10));
            rest /= 10;
        }
    }
    if (number.negative)
        *--next = u'-';
    return text;
}

/// The number to `decimals` decimals of its mantissa.
Decimal scientificRounding(const Decimal& number, int decimals) {
    // The first digit stands at the magnitude, so the cut moves with it: 0.00123456 has magnitude
    // -3, and two mantissa decimals mean rounding to five decimals, 0.00123.
    return number.roundedTo(decimals - number.magnitude());
}

QString scientificForm(const Decimal& number, int decimals) {
    const Decimal rounded = scientificRounding(number, decimals);
    // The power is taken after rounding, which can add a digit: 9.996 to two decimals becomes
    // 10.00 and is written "1.00E+01". Dropping the zeros first keeps the mantissa's exponent
    // within the decimals that `plainText` can place.
    const int power = rounded.magnitude();
    Decimal mantissa = rounded.withoutTrailingZeros();
    mantissa.exponent -= power;
    const QString powerDigits = QString::number(std::abs(power)).rightJustified(2, u'0');
    return plainText(mantissa, decimals) + QLatin1String(power < 0 ? "E-" : "E+") + powerDigits;
}

/// Groups the characters between a leading "-" and `wholeEnd`, and copies the rest.
QString groupUpTo(QStringView text, qsizetype wholeEnd) {
    const qsizetype start = text.startsWith(u'-') ? 1 : 0;
    // One less than the digit count is divided, so that a full group at the front gets no
    // separator: "123" needs none and "-1234.5" needs (5 - 1 - 1) / 3 = 1. The count must match
    // the loop below, which fills the text without checking its size.
    const qsizetype separators = std::max<qsizetype>(wholeEnd - start - 1, 0) / groupSize;
    QString grouped(text.size() + separators, Qt::Uninitialized);
    QChar* next = grouped.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i > start && i < wholeEnd && (wholeEnd - i) % groupSize == 0)
            *next++ = u',';
        *next++ = text[i];
    }
    return grouped;
}

/// Appends an exponent ("E-5", "e+12") that starts the text, and tells whether it is negative,
/// so that a number too small for a double reads as 0 rather than as the largest one.
/// A letter E without digits after it is not an exponent.
bool appendExponent(QStringView text, Characters& number) {
    if (text.isEmpty() || (text.front() != u'e' && text.front() != u'E'))
        return false;
    qsizetype digitsFrom = 1;
    const bool negative = text.size() > 1 && text[1] == u'-';
    if (negative || (text.size() > 1 && text[1] == u'+'))
        digitsFrom = 2;
    qsizetype end = digitsFrom;
    while (end < text.size() && isDigit(text[end]))
        ++end;
    if (end == digitsFrom)
        return false;
    for (const QChar character : text.first(end))
        number.append(character.toLatin1());
    return negative;
}

/// The number that `fixedText` writes, with its count of decimals; none when it turns to scientific form.
std::optional<Decimal> fixedRounding(double value, int& decimals, int room) {
    // `decimals` is changed in place, because the caller has to lay out the text with the count
    // that is left.
    decimals = std::clamp(decimals, 0, mostDecimals);
    Decimal number = Decimal::rounded(value, decimals);
    while (decimals > 0 && plainLength(number, decimals) > room)
        number = Decimal::rounded(value, --decimals);
    if (wholeLength(number) > room)
        return std::nullopt;
    return number;
}

/// The double that a written number reads back as. Past the largest double the text reads as
/// nothing, and the number stays as it was.
double readBack(const Decimal& number, double value) {
    const double back = number.toDouble();
    if (std::abs(back) == std::numeric_limits<double>::max())
        return parseNumber(scientificForm(number, number.digitCount() - 1)).value_or(value);
    return back + 0.0;
}

} // namespace

double leadingNumber(QStringView text) {
    text = text.trimmed();
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        text = text.sliced(1);

    Characters number;
    bool inFraction = false;
    bool atLeastOne = false;
    qsizetype used = 0;
    for (const QChar character : text) {
        if (character == u'.' && !inFraction)
            inFraction = true;
        else if (!isDigit(character))
            break;
        // Set by a digit other than 0 before the point, which means that the size is at least 1
        // before the exponent.
        atLeastOne = atLeastOne || (!inFraction && character != u'0');
        number.append(character.toLatin1());
        ++used;
    }
    // An exponent counts only after at least one digit; a point alone is not enough. The call also
    // appends the exponent to `number`.
    const bool shrinks = number.size() > (inFraction ? 1 : 0) && appendExponent(text.sliced(used), number);
    double size = 0;
    // from_chars leaves `size` at 0 on failure, which suits a text without a number and one such
    // as "1E-400". "1E+400" is too large instead and gives the largest double.
    if (std::from_chars(number.cbegin(), number.cend(), size).ec != std::errc{} && atLeastOne && !shrinks)
        size = std::numeric_limits<double>::max();
    return negative && size != 0 ? -size : size;
}

std::optional<double> parseNumber(QStringView text) {
    text = text.trimmed();
    // from_chars refuses a leading plus sign, so it is taken off here. "+-5" keeps its plus sign
    // and therefore fails.
    if (text.startsWith(u'+') && !text.startsWith(u"+-"))
        text = text.sliced(1);

    Characters number;
    bool afterDigit = false;
    for (const QChar character : text) {
        // A "$" is skipped only before the first digit and a comma only after it, so "$-1,234.50"
        // is read as "-1234.50". Elsewhere they stay in and make the reading fail.
        const bool isOrnament = afterDigit ? character == u',' : character == u'$';
        if (!isOrnament)
            number.append(character.toLatin1());
        afterDigit = afterDigit || isDigit(character);
    }
    double value = 0;
    const auto [end, failure] = std::from_chars(number.cbegin(), number.cend(), value);
    // The whole text has to be used up, and the last test is needed because from_chars also reads
    // "inf" and "nan".
    if (failure != std::errc{} || end != number.cend() || !std::isfinite(value))
        return std::nullopt;
    return value + 0.0;
}

QString fixedText(double value, int decimals, int room) {
    if (!std::isfinite(value))
        return nonFiniteText(value);
    // This has to run before the text is laid out, since it may lower `decimals`.
    const std::optional<Decimal> number = fixedRounding(value, decimals, room);
    return number ? plainText(*number, decimals) : scientificText(value);
}

double fixedNumber(double value, int decimals, int room) {
    if (!std::isfinite(value))
        return value;
    const std::optional<Decimal> number = fixedRounding(value, decimals, room);
    return number ? readBack(*number, value) : scientificNumber(value);
}

QString groupedText(double value, int decimals) {
    return groupThousands(fixedText(value, decimals));
}

QString fieldText(double value, int width, int decimals) {
    // A narrow column does not cost decimals: 1234.5 with width 4 and two decimals is still
    // "1234.50".
    return fixedText(value, decimals, std::max(width, widestNumber)).rightJustified(width);
}

QString scientificText(double value, int decimals) {
    if (!std::isfinite(value))
        return nonFiniteText(value);
    return scientificForm(Decimal::of(value), std::clamp(decimals, 0, mostDecimals));
}

double scientificNumber(double value, int decimals) {
    if (!std::isfinite(value))
        return value;
    return readBack(scientificRounding(Decimal::of(value), std::clamp(decimals, 0, mostDecimals)), value);
}

QString shortestText(double value) {
    if (!std::isfinite(value))
        return nonFiniteText(value);
    const Decimal number = Decimal::of(value).withoutTrailingZeros();
    // Without trailing zeros, a negative exponent is the exact count of decimals needed. 1.5E+25
    // is 15 with exponent 24; it would take 26 characters, so it is written with 2 - 1 = 1
    // mantissa decimal.
    const int decimals = std::max(-number.exponent, 0);
    if (plainLength(number, decimals) > widestNumber)
        return scientificForm(number, number.digitCount() - 1);
    return plainText(number, decimals);
}

QString groupThousands(QStringView number) {
    // Stopping at "E" as well keeps separators out of the exponent of a text without a point, such
    // as "1E+25".
    const auto wholeEnd =
        std::ranges::find_if(number, [](QChar character) { return character == u'.' || character == u'E'; });
    return groupUpTo(number, wholeEnd - number.begin());
}

QString groupInThrees(QStringView digits) {
    return groupUpTo(digits, digits.size());
}

} // namespace nb
