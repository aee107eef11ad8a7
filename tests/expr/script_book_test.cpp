/*
 * Exercises the list of named scripts on a real program store, along with the search through it
 * and the text and path helpers for printing and saving. The fixture fills the book by name and
 * links function slots straight in the shared store, so a test can see what removing a script does
 * to slots the book was never told about.
 */
#include "expr/scripts/script_book.h"
#include "expr/scripts/script_table.h"
#include "platform/tables/store.h"
#include "support/test_program.h"
#include "tools/udf_table.h"

#include <gtest/gtest.h>

namespace nb::expr {
namespace {

using tools::udfTable;

class Scripts : public ::testing::Test {
protected:
    void addAll(const QStringList& names) {
        for (const QString& name : names)
            book_.add(name);
    }
    // Writes the link into the slot table itself, by the script's number and not by its name or
    // row.
    void linkSlot(int slot, double scriptNumber) {
        store()[udfTable][slot].set(
            {{udfTable.defined, true}, {udfTable.runsScript, true}, {udfTable.script, scriptNumber}});
    }
    Store& store() { return app_.context().store; }

    test::TestProgram app_;
    // Built from the store inside app_, so it must stay declared after app_: members are
    // initialised in declaration order.
    ScriptBook book_{app_.context().store};
};

TEST_F(Scripts, NamesAreTheSameWithoutTheirOuterBlanksButNotInOtherCase) {
    addAll({"Alpha", " Beta "});
    EXPECT_FALSE(book_.isFreeName(" Alpha"));
    EXPECT_FALSE(book_.isFreeName("Beta"));
    EXPECT_TRUE(book_.isFreeName("alpha"));
    EXPECT_FALSE(book_.isFreeName("   "));
}

TEST_F(Scripts, NumbersAreNeverGivenTwiceAndLinksFollowThemThroughSortAndDelete) {
    addAll({"b", "C", "a"});
    book_.remove(3);
    const int added = book_.add("A");
    // "b", "C" and "a" took 1, 2 and 3. Removing 3 does not free that number, so "A" gets 4;
    // reusing 3 would revive links meant for the deleted script.
    EXPECT_EQ(static_cast<int>(book_.table()[added][scriptTable.number]), 4);
    book_.sort(false);
    // Capitals sort before small letters, so "C" comes before "b"; ignoring case would give A, b,
    // C.
    EXPECT_EQ(book_.names(), QStringList({"A", "C", "b"}));
    book_.sort(true);
    EXPECT_EQ(book_.names(), QStringList({"b", "C", "A"}));
    EXPECT_EQ(static_cast<int>(book_.table()[1][scriptTable.number]), 1);
}

// Slots 3 and 5 both run script 2. Removing it resets slot 3 alone, while slot 5 keeps its flag
// and slot 7 keeps its link to script 1.
TEST_F(Scripts, DeletingUnlinksOnlyTheFirstSlotThatRunsTheScript) {
    addAll({"one", "two"});
    linkSlot(3, 2);
    linkSlot(5, 2);
    linkSlot(7, 1);
    book_.remove(2);
    Table& functionSlots = store()[udfTable];
    EXPECT_FALSE(functionSlots[3][udfTable.runsScript]);
    EXPECT_FALSE(functionSlots[3][udfTable.defined]);
    EXPECT_EQ(functionSlots[3][udfTable.script], 0);
    EXPECT_TRUE(functionSlots[5][udfTable.runsScript]);
    EXPECT_EQ(functionSlots[7][udfTable.script], 1);
}

TEST_F(Scripts, ASearchWalksTheMatchesAndFallsBackWhenTheyAreGone) {
    addAll({"axe", "box", "tax", "six", "wax"});
    ScriptSearch search;
    search.start("X", 4);
    const std::vector<int> matches = book_.matching(search.text());
    EXPECT_EQ(matches, (std::vector<int>{1, 2, 3, 4, 5}));
    search.start("a", 4);
    const std::vector<int> withA = book_.matching("a");
    // The matches for "a" are 1, 3 and 5. Handing out the last one ends the search.
    EXPECT_EQ(search.next(withA, 5), 1);
    EXPECT_TRUE(search.isUnderWay());
    EXPECT_EQ(search.next(withA, 5), 3);
    EXPECT_EQ(search.next(withA, 5), 5);
    EXPECT_FALSE(search.isUnderWay());

    search.start("a", 4);
    search.next(withA, 5);
    search.next(withA, 5);
    // Two matches were already visited and the new list holds just one, so the search returns to
    // 4, the row given to start().
    EXPECT_EQ(search.next({1}, 5), 4);
    EXPECT_FALSE(search.isUnderWay());
    EXPECT_EQ(search.next({}, 5), std::nullopt);
}

// As SQL wildcards, both patterns would match more than the one row that holds the character
// itself.
TEST_F(Scripts, WildcardsInASearchAreOrdinaryCharacters) {
    addAll({"100% sure", "a_b", "ab"});
    EXPECT_EQ(book_.matching("%"), std::vector<int>{1});
    EXPECT_EQ(book_.matching("_"), std::vector<int>{2});
}

TEST(ScriptTexts, PrintingDropsEveryEmptyLine) {
    // Four line ends in a row must shrink to one. Replacing each pair once would still leave two.
    EXPECT_EQ(withoutEmptyLines("a\r\n\r\n\r\n\r\nb\r\n\r\n"), "a\r\nb\r\n");
    EXPECT_EQ(withStoredLineEnds("a\nb\r\nc\rd"), "a\r\nb\r\nc\r\nd");
}

// Slashes, backslashes and the inner tab become underscores, so "../x" cannot climb out of the
// folder, while ";" and "$(c)" stay as typed.
TEST(ScriptTexts, TheFileAlwaysLiesInTheFolder) {
    const struct {
        const char* name;
        const char* file;
    } cases[] = {
        {"  My script ", "/w/My script.prg"},
        {"../x", "/w/.._x.prg"},
        {"a\\b/c", "/w/a_b_c.prg"},
        {"a;b $(c)", "/w/a;b $(c).prg"},
        {"tab\there\n", "/w/tab_here.prg"},
        {"   ", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(scriptFilePath("/w", c.name), c.file) << c.name;
}

} // namespace
} // namespace nb::expr
