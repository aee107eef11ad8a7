/*
 * Checks which ticks a scale picks for a range, where it places values at the limits of a double,
 * and how single values become label text. ticksOf() joins the tick texts into one string, so a
 * single comparison covers their number, order and form.
 */
#include "platform/chart/scale.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <limits>

namespace nb::chart {
namespace {

std::string ticksOf(Range range) {
    const Scale scale(range, 5);
    QStringList texts;
    for (const double tick : scale.ticks())
        texts.append(scale.text(tick));
    return texts.join(' ').toStdString();
}

TEST(Scale, TicksAreRoundAndCoverTheRange) {
    EXPECT_EQ(ticksOf({0, 97}), "0 20 40 60 80 100");
    EXPECT_EQ(ticksOf({-0.3, 0.2}), "-0.3 -0.2 -0.1 0 0.1 0.2");
    EXPECT_EQ(ticksOf({1200, 4700}), "1,000 2,000 3,000 4,000 5,000");
    EXPECT_EQ(ticksOf({1.0001, 1.0006}), "1.0001 1.0002 1.0003 1.0004 1.0005 1.0006");
    EXPECT_EQ(ticksOf({1e-300, 1e300}), "0 2E+299 4E+299 6E+299 8E+299 1.0E+300");
}

TEST(Scale, ARangeWithoutWidthIsWidened) {
    EXPECT_EQ(ticksOf({0, 0}), "0 0.2 0.4 0.6 0.8 1.0");
    // Ticks appear on both sides of the value: -10 ends up between -16 and -4.
    EXPECT_EQ(ticksOf({-10, -10}), "-16 -14 -12 -10 -8 -6 -4");
}

TEST(Scale, TheExtremesOfADoubleStayOnTheAxis) {
    constexpr double largest = std::numeric_limits<double>::max();
    constexpr double tiniest = std::numeric_limits<double>::denorm_min();
    // The width of this range overflows a double to infinity, so a plain subtraction could not
    // yield 0.5.
    EXPECT_DOUBLE_EQ(Scale({-largest, largest}, 5).fraction(0), 0.5);
    EXPECT_DOUBLE_EQ(Scale({-largest, largest}, 5).fraction(largest), 1);
    EXPECT_NEAR(Scale({0, tiniest}, 5).fraction(tiniest), 0, 1e-9);
}

TEST(Scale, ValueLabelsAreShortUnlessTheSourceGivesDecimals) {
    // Here -1 means that no number of decimals is given, while an explicit 2 turns -0.001 into
    // 0.00 without a minus sign.
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {2469.43117936, -1, "2,469.43"},
        {2469.4, -1, "2,469.4"},
        {1500, -1, "1,500"},
        {-0.000123456, -1, "-0.000123"},
        {0.5, -1, "0.5"},
        {0, -1, "0"},
        {-0.001, 2, "0.00"},
        {2469.431, 2, "2,469.43"},
        {12.5, 0, "13"},
        {1e20, -1, "1.00E+20"},
    };
    for (const auto& [value, decimals, text] : cases)
        EXPECT_EQ(valueLabelText(value, decimals).toStdString(), text) << value << " with " << decimals;
}

} // namespace
} // namespace nb::chart
