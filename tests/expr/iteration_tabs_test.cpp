/*
 * Checks how the variables of an equation are spread over the four iteration tabs, and how they
 * change places when a tab asks for one. The book processes the equation on its tab 1,
 * prepareNames and layTabs then fill the table of variable names, and the tests read the slot of
 * each tab back from that table.
 */
#include "expr/equations/equation_book.h"
#include "expr/equations/equation_tables.h"
#include "expr/equations/iteration/iteration_tabs.h"
#include "platform/tables/store.h"
#include "support/test_program.h"

#include <gtest/gtest.h>

namespace nb::expr {
namespace {

class IterationTabs : public ::testing::Test {
protected:
    /// Processes an equation on tab 1 and lays the iteration tabs out as the window does when it opens.
    void open(const QString& equation) {
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(book_.process(1, equation).error.isEmpty());
        prepareNames(names());
        layTabs(names(), book_.tab(1), count());
    }
    Table& names() { return program_.context().store[variableNames]; }
    int count() { return book_.tab(1)[equationList.variableCount]; }
    /// The slot on each of the four tabs, 0 for none.
    std::vector<int> carried() {
        std::vector<int> onTabs;
        for (int tab = 1; tab <= iterationTabCount; ++tab)
            onTabs.push_back(slotOnTab(names(), tab));
        return onTabs;
    }
    std::vector<bool> stepping() {
        std::vector<bool> flags;
        // Slot 0 means that the tab carries nothing, so it must not be used as a row number.
        for (int slot : carried())
            flags.push_back(slot > 0 && names().at(slot)[variableNames.steps]);
        return flags;
    }

    // The book is built from this program's store and interpreter, so the program has to be
    // declared first.
    test::TestProgram program_;
    EquationBook book_{program_.context().store, program_.context().interpreter};
};

TEST_F(IterationTabs, EachEnabledTabTakesTheNextFreeVariable) {
    open("z = x + y");
    // Slot 1 holds the result z, so only x and y, in slots 2 and 3, are left for the tabs.
    EXPECT_EQ(carried(), (std::vector{2, 3, 0, 0}));
    EXPECT_TRUE(names().isMarked(1));
    EXPECT_TRUE(isTabEnabled(2, count()));
    EXPECT_FALSE(isTabEnabled(3, count()));

    open("r = a + b + c + d + e + f");
    EXPECT_EQ(carried(), (std::vector{2, 3, 4, 5}));
    EXPECT_EQ(stepping(), (std::vector{true, false, false, false}));
}

TEST_F(IterationTabs, AVariableMovesToTheTabThatAsksForIt) {
    open("r = a + b + c + d + e + f");
    // Tab 4 gives up slot 5 for slot 7, which no tab carried.
    assignToTab(names(), 4, 7, book_.tab(1), count());
    EXPECT_EQ(carried(), (std::vector{2, 3, 4, 7}));
    // Tab 1's variable goes to tab 2, and tab 1 takes the first free one: the one tab 2 gave up.
    assignToTab(names(), 2, 2, book_.tab(1), count());
    EXPECT_EQ(carried(), (std::vector{3, 2, 4, 7}));
    EXPECT_EQ(stepping(), (std::vector{true, false, false, false}));
    resetTabOrder(names(), book_.tab(1), count());
    EXPECT_EQ(carried(), (std::vector{2, 3, 4, 5}));
}

TEST_F(IterationTabs, OpeningAgainGivesTabOneTheFirstFreeVariable) {
    open("r = a + b + c + d + e");
    assignToTab(names(), 1, 6, book_.tab(1), count());
    book_.setSlotValue(1, 3, 42);
    prepareNames(names());
    layTabs(names(), book_.tab(1), count());
    // Tab 1 has dropped slot 6 and is back at slot 2, the first variable after the result.
    EXPECT_EQ(carried(), (std::vector{2, 3, 4, 5}));
    EXPECT_EQ(names().at(3)[variableNames.initialValue], 42);
}

} // namespace
} // namespace nb::expr
