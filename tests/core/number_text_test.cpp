/*
 * Holds the number code to one idea: numbers are rounded and written by their decimal digits, not
 * by the binary value behind them. The tests cover rounding, remainders, the written forms, a
 * lenient and a strict reader, and pictures that format numbers and limit typing. Two of them
 * compare a direct calculation with the path through digits or text, on random values from fixed
 * seeds so that a failure repeats.
 */
#include "platform/core/decimal.h"
#include "platform/core/number_picture.h"
#include "platform/core/number_text.h"
#include "platform/core/rounding.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace nb {
namespace {

TEST(Rounding, GoesAwayFromZeroOnTheWrittenNumber) {
    // 2.675 is stored as slightly less than it reads, yet it gives 2.68 because the written digits
    // decide. Negative decimals round left of the point: 1250 to hundreds is 1300.
    const struct {
        double value;
        int decimals;
        double expected;
    } cases[] = {
        {2.5, 0, 3},       {-2.5, 0, -3},        {2.675, 2, 2.68}, {1.005, 2, 1.01},
        {2.6749, 2, 2.67}, {0.1 + 0.2, 18, 0.3}, {1250, -2, 1300}, {49, -2, 0},
        {1e300, 2, 1e300}, {1.5e-30, 30, 2e-30}, {1e-300, 2, 0},   {9007199254740991, 0, 9007199254740991},
    };
    for (const auto& [value, decimals, expected] : cases)
        EXPECT_EQ(roundTo(value, decimals), expected) << value;
    // 0 and -0 compare equal, so the absence of a minus has to be tested through the sign bit.
    EXPECT_FALSE(std::signbit(roundTo(-0.004, 2)));
}

TEST(Rounding, TheShortcutAgreesWithTheDigits) {
    std::mt19937_64 random(1);
    for (int i = 0; i < 50'000; ++i) {
        // Numbers of up to eleven digits are divided by 10^0 to 10^12 and rounded to 0 to 10
        // decimals. As 13 and 11 share no factor, the loop meets all 143 pairs.
        const double value = static_cast<double>(random() % 100'000'000'000) / std::pow(10, i % 13);
        const int decimals = i % 11;
        ASSERT_EQ(Decimal::rounded(value, decimals).toDouble(),
                  Decimal::of(value).roundedTo(decimals).toDouble());
    }
}

TEST(Rounding, RemaindersTakeTheSignOfTheDivisor) {
    // The C++ remainder of -3 and 2 is -1; adding the divisor gives the expected 1.
    EXPECT_EQ(modulo(-3, 2), 1);
    EXPECT_EQ(modulo(3, -2), -1);
    EXPECT_EQ(modulo(-4, 2), 0);
    EXPECT_EQ(modulo(5.5, 2), 1.5);
}

TEST(NumberText, WritesEachForm) {
    // 1e19 is still written out, while 1e20 turns scientific. A field width is a minimum, so
    // 1234567 stays whole in a field of 6. Rounding 99.9999999999 carries into the next exponent.
    const std::pair<QString, const char*> cases[] = {
        {fixedText(2.675, 2), "2.68"},
        {fixedText(-0.004, 2), "0.00"},
        {fixedText(-0.05, 3), "-0.050"},
        {fixedText(999.5), "1000"},
        {fixedText(9007199254740991), "9007199254740991"},
        {fixedText(1e19), "10000000000000000000"},
        {fixedText(1e20), "1.00000000E+20"},
        {fixedText(123456789.125, 12), "123456789.1250000000"},
        {groupedText(-1234567.891, 2), "-1,234,567.89"},
        {groupedText(-123456), "-123,456"},
        {groupedText(1e25), "1.00000000E+25"},
        {fieldText(12.5, 6, 1), "  12.5"},
        {fieldText(1234567, 6), "1234567"},
        {scientificText(0), "0.00000000E+00"},
        {scientificText(-0.00042), "-4.20000000E-04"},
        {scientificText(99.9999999999), "1.00000000E+02"},
        {scientificText(1.5e-300, 2), "1.50E-300"},
        {shortestText(0.1 + 0.2), "0.3"},
        {shortestText(-1200), "-1200"},
        {shortestText(1.0 / 3), "0.333333333333333"},
        {shortestText(1.5e25), "1.5E+25"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text.toStdString(), expected);
}

TEST(NumberText, ReadsTheLeadingNumber) {
    // Reading stops at the first character that cannot continue the number: 1,000 gives 1 and
    // 1.2.3 gives 1.2. A text without a leading number gives 0.
    const std::pair<QString, double> cases[] = {
        {"  -12.5kg", -12.5},
        {"+.5", 0.5},
        {"1.2.3", 1.2},
        {"1,000", 1},
        {"5.", 5},
        {"abc", 0},
        {"", 0},
        {"-.", 0},
        // An exponent counts only with digits after it; one too small for a double reads as 0.
        {"3e2", 300},
        {"-2.00000000E+03", -2000},
        {"1.5e-3kg", 0.0015},
        {"12E", 12},
        {"12E+", 12},
        {"7e-x", 7},
        {".e5", 0},
        {"1E-400", 0},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(leadingNumber(text), expected) << text.toStdString();
}

TEST(NumberText, ParsesWholeTextsOnly) {
    EXPECT_EQ(parseNumber(u" $-1,500.25 "), -1500.25);
    EXPECT_EQ(parseNumber(u"+1.5E+03"), 1500);
    // A refused text yields no value instead of 0; 1E999 is refused because it exceeds the range
    // of a double.
    for (const QString text : {"", "-", "12kg", "nan", "inf", "1E999", "1.2.3", ",5", "+-1"})
        EXPECT_FALSE(parseNumber(text)) << text.toStdString();
}

/// The same double, bit for bit: 0 and -0 differ, and NaN equals itself.
bool sameDouble(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

TEST(NumberText, RoundsAsNumbersExactlyAsTheTextReadsBack) {
    const double largest = std::numeric_limits<double>::max();
    const double hard[] = {
        2.675,
        1.005,
        0.125,
        -0.125,
        -2.5,
        -1.005,
        -0.0,
        0.1 + 0.2,
        999.995,
        -0.004,
        1e-20,
        5e-324,
        1e25,
        1.2345678912345e25,
        -9.87654321987e-7,
        123456789012345.678,
        1e15 + 0.5,
        9007199254740991,
        9007199254740993.0,
        1.79769313e308,
        largest,
        -largest,
        std::numeric_limits<double>::infinity(),
        std::nan(""),
    };
    std::mt19937_64 random(7);
    std::vector<double> values(std::begin(hard), std::end(hard));
    for (int i = 0; i < 2'000; ++i)
        values.push_back(static_cast<double>(random() % 2'000'000'001) / std::pow(10, i % 17) - 1e3);
    for (const double value : values) {
        for (int decimals = 0; decimals <= 12; ++decimals) {
            // Where the text cannot be read back, as for infinity and NaN, the number itself is
            // expected unchanged.
            const double throughText = parseNumber(fixedText(value, decimals)).value_or(value);
            ASSERT_TRUE(sameDouble(fixedNumber(value, decimals), throughText)) << value << " " << decimals;
        }
        const double throughText = parseNumber(scientificText(value)).value_or(value);
        ASSERT_TRUE(sameDouble(scientificNumber(value), throughText)) << value;
    }
    EXPECT_EQ(fixedNumber(2.675, 2), 2.68);
    EXPECT_EQ(fixedNumber(-0.125, 2), -0.13);
    // A number this large takes the scientific form, so eight decimals of the mantissa are kept
    // whatever count is asked for.
    EXPECT_EQ(fixedNumber(1.2345678912345e25, 2), 1.23456789e25);
}

TEST(NumberPicture, ShowsNumbers) {
    EXPECT_EQ(pictureText(1234.565, u"999,999.99"), "1,234.57");
    // A picture too narrow for the number still shows the digits before the point in full.
    EXPECT_EQ(pictureText(1234.5, u"99.99"), "1234.50");
    EXPECT_EQ(pictureText(12, u"$9,999.99"), "$12.00");
    EXPECT_EQ(pictureText(1234.5, u"@^999999999999"), "1.23450000E+03");
    // Padding fills up to the seven characters of the picture.
    EXPECT_EQ(NumberPicture::parse(u"#,###.#").formatPadded(5), "    5.0");
    EXPECT_EQ(NumberPicture::parse(u"$9,999.99").toString(), "$9,999.99");
}

TEST(NumberPicture, LimitsTyping) {
    const auto picture = NumberPicture::parse(u"9,999.99");
    // Unfinished entries such as a lone minus must pass, since a number is typed one character at
    // a time.
    for (const QString typed : {"", "-", ".", "-123.", "1,234.56"})
        EXPECT_TRUE(picture.accepts(typed)) << typed.toStdString();
    // The minus takes up one of the four places before the point, so -123. passes above and -1234
    // does not.
    for (const QString typed : {"12345", "1.234", "-1234", "1-", "1e2", "x"})
        EXPECT_FALSE(picture.accepts(typed)) << typed.toStdString();
    EXPECT_FALSE(NumberPicture::parse(u"999").accepts(u"1."));
    EXPECT_TRUE(NumberPicture::parse(u"^").accepts(u"1.5E-"));
}

} // namespace
} // namespace nb
