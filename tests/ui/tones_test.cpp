/*
 * Checks how calmed() changes a pair of back and fore colours: glaring fills become lighter but
 * stay near their hue, the theme's own colours come back unchanged, and the results still lead
 * readableOn() to the expected text colour.
 */
#include "platform/ui/theme/colors.h"
#include "platform/ui/theme/tones.h"

#include <gtest/gtest.h>

namespace nb::theme {
namespace {

TEST(Tones, GlaringFillsKeepTheirHue) {
    for (const QColor& set : {colors::green, colors::yellow, colors::red, colors::windowClosed}) {
        const QColor painted = calmed({set, {}}).back;
        // Hues are compared in degrees, so a fill may drift by 15 but not turn into another
        // colour.
        EXPECT_NEAR(painted.hslHue(), set.hslHue(), 15);
        EXPECT_GT(painted.lightness(), set.lightness());
    }
    for (const QColor& own : {colors::accent, colors::selection, colors::plainKey, colors::display})
        EXPECT_EQ(calmed({own, {}}).back, own);
}

TEST(Tones, TextStaysReadable) {
    EXPECT_EQ(colors::readableOn(calmed({colors::red, colors::white}).back), colors::white);
    EXPECT_EQ(colors::readableOn(calmed({{}, colors::green}).fore), colors::white);
    EXPECT_EQ(colors::readableOn(calmed({colors::black, colors::yellow}).fore), colors::text);
}

} // namespace
} // namespace nb::theme
