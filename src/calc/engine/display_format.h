#pragma once

#include <QString>

namespace nb::calc {

/// How entries are read and values are shown. Each mode's value is its letter in scripts and tables.
enum class NumberMode : char { Decimal = 'D', Time = 'T', Binary = 'B' };

/// "D", "T" or "B".
QString modeLetter(NumberMode mode);

/// The mode of a letter; any other text means decimal.
NumberMode modeOfLetter(const QString& letter);

/// The decimals list: position p shows p - 1 decimals, and the last one scientific notation.
inline constexpr int firstFormatPosition = 1;
inline constexpr int defaultFormatPosition = 4;
inline constexpr int scientificFormatPosition = 14;

/// The display format as a number picture in two halves, for windows that format by picture.
struct DisplayPicture {
    QString whole = "999,999,999,999,999,999.";
    QString decimals = "9999";

    /// The value in this picture, trimmed.
    QString text(double value) const;
};

/// Everything that decides how the calculator shows a number.
struct DisplayFormat {
    NumberMode mode = NumberMode::Decimal;
    int position = defaultFormatPosition;
    bool commas = true;

    /// The decimals as the library's number formatting takes them: 0 to 12, or 13 for scientific.
    int decimals() const { return position - 1; }

    /// The value as a level shows it: a formatted number, "h.mm" or binary digits.
    QString text(double value) const;

    /// The value as a formatted number, whatever the mode.
    QString decimalText(double value) const;

    /// The value of an entry typed in this mode; 0 when it cannot be read.
    double read(const QString& entry) const;

    /// Whether a double holds the entry's value: false for one too large, which `read` makes 0.
    bool holds(const QString& entry) const;

    /// The picture that stands for this format.
    DisplayPicture picture() const;
};

/// The leading decimal number of an entry, separators skipped; 0 when there is none that can be held.
double readDecimal(const QString& entry);

/// The minutes that "h.mm" stands for. One digit behind the point means tens; no point means minutes.
double readHoursMinutes(const QString& entry);

/// Minutes as "h.mm", rounded to the minute.
QString hoursMinutesText(double minutes);

/// The whole part as "0x" and at least eight digits; small negative numbers in two's complement.
QString hexadecimalText(double value);

} // namespace nb::calc
