/*
 * Checks the access letters of the label menu's bars. The test builds the menu for the main window
 * of a test program, finds each listed bar by its prompt and compares its letter.
 */
#include "memory/menus/label_menu.h"
#include "platform/ui/window_registry.h"
#include "support/test_program.h"

#include <gtest/gtest.h>

namespace nb::memory {
namespace {

TEST(LabelMenuTest, EveryBarOfTheMainPopupHasItsAccessLetter) {
    test::TestProgram program;
    // The reference points into `program`, which must therefore outlive the menu built on it.
    Window& main = *program.context().windows.find("oCalc");
    const Menu menu = labelMenu({.window = main,
                                 .cell = 1,
                                 .labelNumber = 12,
                                 .alignment = [] { return 0; },
                                 .customWindowOpen = [] { return false; }});
    // Zero stands for a bar with no access letter. Letters need not be unique: B and R each serve
    // two bars.
    const std::pair<const char*, char> letters[] = {
        {"Clear Label", 'e'},
        {"Set Label to Mem Loc", 0},
        {"Change Label Color", 'C'},
        {"Change Label Background", 'B'},
        {"Assign Label Standard Name", 0},
        {"Reset This Label Color", 'T'},
        {"Reset This Label BackGround Color", 'G'},
        {"Change ALL Label Colors", 'L'},
        {"Change ALL Label Background", 'B'},
        {"All Mem Label Justify", 'J'},
        {"Re-number All Mem Labels", 'R'},
        {"Reset ALL Label ColoRs", 'R'},
    };
    for (const auto& [prompt, letter] : letters) {
        const auto bar = std::ranges::find(menu, QString(prompt), &MenuItem::prompt);
        // Ends the test when a prompt is missing, since the end iterator must not be dereferenced
        // below.
        ASSERT_NE(bar, menu.end()) << prompt;
        EXPECT_EQ(bar->accessLetter, letter) << prompt;
    }
}

} // namespace
} // namespace nb::memory
