/*
 * Converts between numbers and the texts of the decimal, time and binary modes. Reading splits off
 * the minus, lets the mode's reader take the magnitude, and then puts the sign back, so the
 * readers themselves never deal with a sign. Writing picks the text by mode in the same way. A
 * time value is held as plain minutes, and only its text has hours.
 */
#include "calc/engine/display_format.h"

#include "lib/display_format.h"
#include "lib/integers/number_bases.h"
#include "platform/core/decimal.h"
#include "platform/core/number_picture.h"
#include "platform/core/number_text.h"
#include "platform/core/rounding.h"

#include <QRegularExpression>

#include <cmath>
#include <cstdint>
#include <limits>

namespace nb::calc {

namespace {

constexpr double minutesPerHour = 60;
constexpr int minuteDigits = 2;

// A magnitude too large for a double is read as 0; `holds` skips this step so that a caller can
// tell such an entry from a real 0.
double finiteOrZero(double value) {
    return std::isfinite(value) ? value : 0;
}

using MagnitudeReader = double (*)(const QString&);

/// What follows a leading minus, read with `readMagnitude`: infinite where it is too large to hold.
double unsignedValue(const QString& entry, MagnitudeReader readMagnitude) {
    const QString text = entry.trimmed();
    return readMagnitude(text.mid(text.startsWith('-') ? 1 : 0));
}

/// Reads what follows a leading minus with `readMagnitude`, and gives it the sign.
double readSigned(const QString& entry, MagnitudeReader readMagnitude) {
    const double magnitude = finiteOrZero(unsignedValue(entry, readMagnitude));
    // The test for 0 keeps "-0" from becoming a negative zero.
    return entry.trimmed().startsWith('-') && magnitude != 0 ? -magnitude : magnitude;
}

double readDecimalMagnitude(const QString& text) {
    // Each part is optional, so the pattern takes the longest numeric start: "12abc" gives 12, and
    // a text without one gives 0.
    static const QRegularExpression number(R"(^\+?\d*\.?\d*([Ee][+-]?\d+)?)");
    return number.match(QString(text).remove(',')).captured().toDouble();
}

double readTimeMagnitude(const QString& text) {
    const qsizetype point = text.indexOf('.');
    if (point < 0)
        return readDecimalMagnitude(text);
    // The part after the point is padded or cut to two digits: "1.5" becomes 1 hour 50, or 110
    // minutes, and "1.305" becomes 90. Without a point the entry is minutes, so "90" is 90.
    const QString minutes = text.mid(point + 1).leftJustified(minuteDigits, '0', true);
    return minutesPerHour * leadingNumber(text.left(point)) + leadingNumber(minutes);
}

double readBinaryMagnitude(const QString& text) {
    return lib::fromBinaryText(text);
}

QString signedBinaryText(double value) {
    if (std::abs(value) >= exactWholeLimit)
        return scientificText(value);
    // The minus starts at -1, so a fraction such as -0.5 gets none.
    return (value <= -1 ? "-" : "") + lib::toBinaryText(value);
}

} // namespace

QString modeLetter(NumberMode mode) {
    return QChar(static_cast<char>(mode));
}

// Any letter but those of time and binary, and an empty text too, means decimal mode.
NumberMode modeOfLetter(const QString& letter) {
    for (const NumberMode mode : {NumberMode::Time, NumberMode::Binary}) {
        if (letter.compare(modeLetter(mode), Qt::CaseInsensitive) == 0)
            return mode;
    }
    return NumberMode::Decimal;
}

QString DisplayPicture::text(double value) const {
    return pictureText(value, QString(whole + decimals));
}

QString DisplayFormat::text(double value) const {
    switch (mode) {
    case NumberMode::Time: return hoursMinutesText(value);
    case NumberMode::Binary: return signedBinaryText(value);
    case NumberMode::Decimal: break;
    }
    return decimalText(value);
}

QString DisplayFormat::decimalText(double value) const {
    return lib::formatNumber(value, {commas, decimals()});
}

MagnitudeReader magnitudeReaderOf(NumberMode mode) {
    switch (mode) {
    case NumberMode::Time: return readTimeMagnitude;
    case NumberMode::Binary: return readBinaryMagnitude;
    case NumberMode::Decimal: break;
    }
    return readDecimalMagnitude;
}

double DisplayFormat::read(const QString& entry) const {
    return readSigned(entry, magnitudeReaderOf(mode));
}

bool DisplayFormat::holds(const QString& entry) const {
    return std::isfinite(unsignedValue(entry, magnitudeReaderOf(mode)));
}

// The order of the tests matters: binary mode ignores the position, and the scientific position is
// dealt with before decimals are counted. Time mode shares the decimal pictures. Two decimals
// without commas give "999999999999999999." and "99".
DisplayPicture DisplayFormat::picture() const {
    if (mode == NumberMode::Binary)
        return {"999999999999999999", ""};
    if (position == scientificFormatPosition)
        return {"@^", "999999999999"};
    if (decimals() == 0)
        return {commas ? "9,999,999,999,999,999" : "9999999999999", ""};
    return {commas ? DisplayPicture{}.whole : "999999999999999999.", QString(decimals(), '9')};
}

double readDecimal(const QString& entry) {
    return readSigned(entry, readDecimalMagnitude);
}

double readHoursMinutes(const QString& entry) {
    return readSigned(entry, readTimeMagnitude);
}

QString hoursMinutesText(double minutes) {
    // Rounding comes before the split, so minutes that round up to 60 carry into the hour. For 65
    // the remainder is 5 and the hour 1, which gives "1.05".
    const double magnitude = roundTo(std::abs(minutes));
    const double pastTheHour = std::fmod(magnitude, minutesPerHour);
    const QString sign = minutes < 0 && magnitude != 0 ? "-" : "";
    return sign + fixedText((magnitude - pastTheHour) / minutesPerHour) + '.' +
           fixedText(pastTheHour).rightJustified(minuteDigits, '0');
}

QString hexadecimalText(double value) {
    constexpr int digits = 8;
    constexpr double wordSize = 4294967296.0;
    double whole = integerPart(value);
    // Negative numbers that fit 32 bits are shown in two's complement: -1 becomes 4294967295,
    // which is eight F digits.
    if (whole < 0 && whole >= std::numeric_limits<std::int32_t>::min())
        whole += wordSize;
    return (whole < 0 ? "-0x" : "0x") + lib::toHexText(whole).rightJustified(digits, '0');
}

} // namespace nb::calc
