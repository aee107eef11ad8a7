/*
 * Checks where dock() puts a window beside another, and whether the other one moves, as a table of
 * cases with their expected numbers. Each case places the calculator, docks a window of a given
 * size and compares both results.
 */
#include "platform/ui/docking.h"

#include <gtest/gtest.h>

namespace nb {
namespace {

const QRect wide(0, 0, 1920, 1080);
const QRect narrow(0, 0, 1366, 768);
const QSize calculator(1022, 676);
/// A display in the calculator's top left, as the calculator keeps it uncovered.
const QRect display(12, 33, 481, 212);

const Berth touching{.side = Side::Left, .offset = {0, 25}, .gap = 0, .mayTurn = false};
// Leaves 20 pixels at the screen's edge and 10 between the two: a window 559 wide sends the
// calculator to 20 + 559 + 10 = 589.
const Berth makingRoom{.side = Side::Left, .gap = 10, .mayTurn = false, .roomFromEdge = 20};

struct Case {
    const char* what;
    QRect screen;
    QPoint calculatorAt;
    QSize size;
    Berth berth;
    QRect expected;
    QPoint calculatorTo;
};

TEST(Docking, AWindowStandsBesideWhereThereIsRoomAndElseKeepsOffTheDisplay) {
    // On the narrow screen the calculator can go no further right than 1366 - 1022 = 344. The
    // window of 476 below the display would end at 46 + 33 + 212 + 4 + 476 = 771, so the
    // calculator moves up 3, to 43.
    const Case cases[] = {
        {"touching at the left, 25 lower",
         wide,
         {700, 100},
         {586, 429},
         touching,
         {114, 125, 586, 429},
         {700, 100}},
        {"the calculator moves right to leave 20 pixels",
         wide,
         {100, 100},
         {559, 476},
         makingRoom,
         {20, 100, 559, 476},
         {589, 100}},
        {"the calculator moves only to the screen's edge; the window goes below the display",
         narrow,
         {100, 40},
         {559, 300},
         makingRoom,
         {0, 40 + 33 + 212 + 4, 559, 300},
         {344, 40}},
        {"a tall window has the calculator move up as well",
         narrow,
         {100, 46},
         {559, 476},
         makingRoom,
         {0, 43 + 33 + 212 + 4, 559, 476},
         {344, 43}},
        {"a window that follows does not move the calculator",
         narrow,
         {344, 46},
         {586, 429},
         touching,
         {0, 46 + 33 + 212 + 4, 586, 429},
         {344, 46}},
        {"without room at the left it turns to the right",
         wide,
         {50, 100},
         {300, 200},
         Berth{},
         {50 + 1022 + 4, 100, 300, 200},
         {50, 100}},
        {"too tall for below or above the display, it stays on the screen",
         narrow,
         {344, 0},
         {586, 700},
         touching,
         {0, 68, 586, 700},
         {344, 0}},
    };
    for (const Case& each : cases) {
        // The display is given relative to the calculator and has to move with it.
        const QRect other(each.calculatorAt, calculator);
        const Docking docking =
            dock({each.screen, other, each.size, display.translated(each.calculatorAt)}, each.berth);
        EXPECT_EQ(docking.bounds, each.expected) << each.what;
        EXPECT_EQ(docking.otherAt, each.calculatorTo) << each.what;
    }
}

} // namespace
} // namespace nb
