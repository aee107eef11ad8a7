/*
 * Checks how a text is fitted to a limited room. Figures show whole or give way to a row of marks,
 * so that a cut number cannot be mistaken for a smaller one, while other texts are shortened with
 * an ellipsis. The measuring function is passed in, so the tests need no font.
 */
#include "platform/core/whole_numbers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace nb {
namespace {

/// Each character one unit wide, so that a room is a count of characters.
int characters(const QString& text) {
    return static_cast<int>(text.size());
}

TEST(WholeNumbers, FiguresAreToldFromTexts) {
    struct Case {
        const char* text;
        bool figures;
    };
    const Case cases[] = {
        {"-1,234.50", true},  {"$999,999.99", true}, {"1.5E+20", true},         {"-3.5e-5", true},
        {"12/21/2026", true}, {"10:45", true},       {"45\u00b030'15\"", true}, {"12.5%", true},
        {"123456789", true},  {"( 1.25)", true},     {"E+20", false},           {"Qtr_1", false},
        {"Total", false},     {"1FH", false},        {"Rec # 17", false},       {"", false},
        {"- .", false},
    };
    for (const Case& each : cases)
        EXPECT_EQ(isFigures(QString::fromUtf8(each.text)), each.figures) << each.text;
}

TEST(WholeNumbers, ANumberShowsWholeOrAsTheMarkerWhileATextEndsInAnEllipsis) {
    struct Case {
        const char* text;
        int room;
        const char* shown;
    };
    // The ellipsis takes up room too: "Total sales" in 8 keeps 7 characters. With no room at all a
    // number still gives one mark, but an empty text stays empty.
    const Case cases[] = {
        {"123456", 6, "123456"},
        {"123456", 5, "#####"},
        {"99,999,999,999.00", 14, "##############"},
        {"-3.500000000000E+02", 10, "##########"},
        {"123456789", 7, "#######"},
        {"12/21/2026", 8, "########"},
        {"7", 0, "#"},
        {"Total sales", 8, "Total s\u2026"},
        {"12 kg of flour", 6, "12 kg\u2026"},
        {"January", 7, "January"},
        {"", 0, ""},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(fittedText(QString::fromUtf8(each.text), each.room, characters),
                  QString::fromUtf8(each.shown))
            << each.text << " in " << each.room;
    }
}

TEST(WholeNumbers, TheMarkerIsCountedByTheWidthOfTheWholeRow) {
    // As a font whose widths are rounded: one mark measures 1, five measure 7.
    const auto rounded = [](const QString& text) {
        return std::round(static_cast<double>(text.size()) * 1.4);
    };
    // Two to five marks measure 3, 4, 6 and 7, so three fit in 5; dividing 5 by the width of one
    // mark would give five.
    EXPECT_EQ(numberMarker(5, rounded), "###");
    EXPECT_EQ(numberMarker(0.5, rounded), "#");
}

} // namespace
} // namespace nb
