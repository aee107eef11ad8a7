/*
 * Splits a double into decimal digits and a power of ten, rounds there with integer arithmetic and
 * turns the result back into a double. A value enters through `of` or `rounded`; the other methods
 * return new values and leave the object as it is. `rounded` first tries a quick way in doubles
 * and falls back to `of` and `roundedTo` near a tie, for large products and for decimals outside
 * the table of powers. Values must be finite, since the digit loop expects the text of a number.
 */
#include "platform/core/decimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace nb {
namespace {

constexpr int significantDigits = 15;
constexpr double firstSixteenDigitNumber = 1e15;
/// Writing a number to 15 digits moves it by less than this share of its size.
constexpr double writingError = 1e-14;

constexpr int largestPower = 18;
constexpr auto powersOfTen = [] {
    std::array<std::uint64_t, largestPower + 1> powers{1};
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

std::uint64_t powerOfTen(int exponent) {
    return powersOfTen[static_cast<std::size_t>(exponent)];
}

using Buffer = std::array<char, 40>;

} // namespace

Decimal Decimal::of(double value) {
    const double size = std::abs(value);
    // Whole numbers below 2^53 keep each digit, where the text below would cut the sixteenth. From
    // 1e15 on a fraction would be the seventeenth digit, so it is rounded away.
    if (size < exactWholeLimit && (size == std::trunc(size) || size >= firstSixteenDigitNumber))
        return {value < 0, static_cast<std::uint64_t>(std::round(size)), 0};

    Buffer text{};
    // The text has one digit before the point and 14 after it: 2.675 gives "2.67500000000000e+00".
    const char* const end = std::to_chars(text.data(), text.data() + text.size(), size,
                                          std::chars_format::scientific, significantDigits - 1)
                                .ptr;
    Decimal decimal{value < 0};
    const char* next = text.data();
    for (; next != end && *next != 'e'; ++next) {
        if (*next != '.')
            decimal.digits = decimal.digits * 10 + static_cast<std::uint64_t>(*next - '0');
    }
    // from_chars reads a minus sign but refuses a plus sign, so "e+" is skipped whole.
    if (next != end)
        std::from_chars(next + (next[1] == '+' ? 2 : 1), end, decimal.exponent);
    // The digits were read as if there were no point, which makes them 10^14 too large: 2.675 ends
    // as 267500000000000 with exponent -14.
    decimal.exponent -= significantDigits - 1;
    return decimal;
}

Decimal Decimal::rounded(double value, int decimals) {
    if (decimals >= 0 && decimals <= largestPower) {
        const double scaled = std::abs(value) * static_cast<double>(powerOfTen(decimals));
        if (scaled < firstSixteenDigitNumber) {
            const auto whole = static_cast<std::uint64_t>(scaled);
            const double pastTie = scaled - static_cast<double>(whole) - 0.5;
            // The product carries a binary error, so a fraction this close to one half cannot be
            // decided here. 2.671 to two decimals scales to 267.1 and gives 267; 2.675 scales to
            // about 267.5 and goes on to the decimal way.
            if (std::abs(pastTie) > scaled * writingError) {
                const std::uint64_t nearest = pastTie > 0 ? whole + 1 : whole;
                return {value < 0 && nearest != 0, nearest, -decimals};
            }
        }
    }
    return of(value).roundedTo(decimals);
}

Decimal Decimal::roundedTo(int decimals) const {
    // The count of digits to cut off, in 64 bits so that negating `decimals` cannot overflow.
    // 2.675 to two decimals drops -2 + 14 = 12 digits.
    const std::int64_t dropped = -std::int64_t{decimals} - exponent;
    if (dropped <= 0)
        return *this;
    // The 15 or 16 digits that `of` gives are far less than half of such a unit, so they round to
    // zero.
    if (dropped > largestPower)
        return {};
    const std::uint64_t unit = powerOfTen(static_cast<int>(dropped));
    // Adding half a unit before the division rounds a tie up in size: (267500000000000 +
    // 500000000000) / 10^12 is 268.
    const std::uint64_t kept = (digits + unit / 2) / unit;
    return kept == 0 ? Decimal{} : Decimal{negative, kept, -decimals};
}

Decimal Decimal::withoutTrailingZeros() const {
    // Zero would keep the loop below running forever.
    if (digits == 0)
        return {};
    Decimal shortened = *this;
    for (; shortened.digits % 10 == 0; shortened.digits /= 10)
        ++shortened.exponent;
    return shortened;
}

int Decimal::digitCount() const {
    // The search starts at 10, so 0 counts as one digit like 1 to 9; 999 stops at 1000, which has
    // index 3.
    const auto firstAbove = std::upper_bound(powersOfTen.begin() + 1, powersOfTen.end(), digits);
    return static_cast<int>(firstAbove - powersOfTen.begin());
}

int Decimal::magnitude() const {
    return digits == 0 ? 0 : digitCount() - 1 + exponent;
}

double Decimal::toDouble() const {
    double size = 0;
    if (exponent <= 0 && exponent >= -largestPower) {
        // Both operands are exact, so the quotient is the nearest double.
        size = static_cast<double>(digits) / static_cast<double>(powerOfTen(-exponent));
    } else {
        Buffer text{};
        char* const limit = text.data() + text.size();
        char* end = std::to_chars(text.data(), limit - 1, digits).ptr;
        *end++ = 'e';
        end = std::to_chars(end, limit, exponent).ptr;
        // from_chars leaves `size` at 0 when the number is out of range. That is right for one too
        // small; one too large becomes the largest double, as when rounding to 15 digits lifts
        // that double past its own range.
        if (std::from_chars(text.data(), end, size).ec != std::errc{} && exponent > 0)
            size = std::numeric_limits<double>::max();
    }
    return negative ? -size : size;
}

} // namespace nb
