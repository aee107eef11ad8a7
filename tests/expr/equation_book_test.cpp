/*
 * Processes equation text into a tab's record and calculates it there. Processing names the slots
 * and stores an evaluation string over the fields NV1, NV2 and so on; calculating runs that string
 * on the slot values and stores the result, its type and its shown form. Values must be set after
 * processing, since a changed text zeroes the slots, and before calculating.
 */
#include "expr/equations/equation_book.h"
#include "expr/equations/equation_tables.h"
#include "platform/core/error.h"
#include "platform/tables/store.h"
#include "support/test_program.h"

#include <gtest/gtest.h>

namespace nb::expr {
namespace {

class Equations : public ::testing::Test {
protected:
    ProcessedEquation processed(const QString& text, int tab = 1) {
        const ProcessedEquation outcome = book_.process(tab, text);
        EXPECT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
        return outcome;
    }
    Record tab(int number = 1) { return book_.tab(number); }

    test::TestProgram app_;
    // Declared after app_, because it is built from that program's store and interpreter and must
    // be destroyed before them.
    EquationBook book_{app_.context().store, app_.context().interpreter};
};

TEST_F(Equations, ShipsTenBlankTabsAndTheConditionLists) {
    Store& store = app_.context().store;
    ASSERT_EQ(store[equationList].count(), 10);
    EXPECT_EQ(tab(10)[equationList.limit], 1000);
    EXPECT_EQ(tab(10)[equationList.decimalsPosition], 3);
    EXPECT_EQ(tab(10)[equationList.resultType], "N");
    EXPECT_EQ(store[equationList].fields().back().name, "sv5");
    EXPECT_EQ(store[equationList].fields()[19].name, "nv10");
    EXPECT_EQ(store[stringVariables].count(), 1000);
    EXPECT_EQ(store[conditionLists[1]].count(), 7);
    EXPECT_EQ(store[conditionLists[1]].first()[conditionLists[1].condition], "Fixed Repetitions");
    EXPECT_EQ(store[conditionLists[5]].first()[conditionLists[5].condition], ">=");
}

TEST_F(Equations, NamesTheSlotsAndTranslatesThemIntoTheirFields) {
    // Slots are numbered in order of first use. In Y = A + B the left side takes slot 1, so A
    // becomes NV2; without an equals sign A itself is NV1. Function names are upper-cased, while
    // the quoted 'y' is not taken for a variable.
    const struct {
        const char* text;
        QStringList names;
        const char* evaluation;
    } cases[] = {
        {"Y = A + B", {"Y", "A", "B"}, "NV2 + NV3"},
        {"y = a*b + ab", {"Y", "A", "B", "Ab"}, "NV2*NV3 + NV4"},
        {"a + b", {"A", "B"}, "NV1 + NV2"},
        {"y = cAddBrackets('y')", {"Y"}, "CADDBRACKETS('y')"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(processed(c.text).names, c.names) << c.text;
        EXPECT_EQ(tab()[equationList.evaluation], c.evaluation) << c.text;
    }
}

TEST_F(Equations, CountsAndDecimalsFromADamagedTableStayWithinTheirRange) {
    // The text 5 + 5 has no names, so the 10 and the 13 come from limiting the stored 50 and 1e12.
    tab().set({{equationList.variableCount, 50.0}, {equationList.decimalsPosition, 1e12}});
    processed("5 + 5");
    EXPECT_EQ(tab()[equationList.variableCount], 10);
    EXPECT_EQ(slotsInUse(tab()), 10);
    EXPECT_EQ(book_.decimals(1), 13);
}

TEST_F(Equations, CalculatesWithTheTabsOwnValues) {
    const QString thirty = "y = a" + QString("+a").repeated(29);
    const struct {
        QString text;
        std::vector<double> values;
        QString shown;
        const char* type;
    } cases[] = {
        {"y = cost*cos(x)", {5, 0}, "5.00", "N"},
        {thirty, {1}, "30.00", "N"},
        {"y = a * (1 + r) ^ n", {1000, 0.5, 2}, "2,250.00", "N"},
        {"y = 'Ab'", {}, "ab", "C"},
        {"y = a > 1", {2}, "True", "L"},
        {"y = cAddBrackets('y')", {}, "[y]", "C"},
    };
    for (const auto& c : cases) {
        processed(c.text, 2);
        // Slot 1 belongs to y, so the first value goes to slot 2. With 1000, 0.5 and 2 the third
        // case is 1000 * 1.5^2 = 2250.
        for (std::size_t k = 0; k < c.values.size(); ++k)
            book_.setSlotValue(2, int(k) + 2, c.values[k]);
        book_.calculate(2);
        EXPECT_EQ(tab(2)[equationList.shownResult], c.shown) << c.text.toStdString();
        EXPECT_EQ(tab(2)[equationList.resultType], c.type) << c.text.toStdString();
    }
    EXPECT_EQ(tab(2)[equationList.slot[0].value], 1);
}

TEST_F(Equations, KeepsTheValuesOnlyWhileTheTextStaysTheSame) {
    processed("y = a + b");
    book_.setSlotValue(1, 2, 4);
    book_.setSlotValue(1, 3, 5);
    book_.calculate(1);
    // A difference in letter case alone is no change and keeps 4 + 5 = 9; one extra space is a
    // change and clears the slots.
    EXPECT_FALSE(processed("Y = A + B").changed);
    EXPECT_EQ(book_.slotValue(1, 1), 9);
    EXPECT_EQ(book_.slotValue(1, 3), 5);
    EXPECT_TRUE(processed("y = a +  b").changed);
    EXPECT_EQ(book_.slotValue(1, 1), 0);
    EXPECT_EQ(book_.slotValue(1, 2), 0);
}

TEST_F(Equations, ReportsWhatCannotBeReadOrCalculated) {
    EXPECT_EQ(book_.process(1, "y = (a").error, "Likely unbalanced parenthesese");
    EXPECT_TRUE(tab()[equationList.evaluation].isEmpty());
    // An unknown function passes processing and fails only when the equation is calculated.
    processed("y = a / nosuchfunction(b)");
    EXPECT_THROW(book_.calculate(1), Error);
}

TEST_F(Equations, FormatsTheResultAfterTheDecimalsList) {
    processed("y = a / 3");
    book_.setSlotValue(1, 2, 1000);
    book_.calculate(1);
    // Changing the position reformats the stored result without another calculate. Position 5
    // shows four decimals and position 1 shows none.
    book_.setDecimalsPosition(1, 5);
    EXPECT_EQ(tab()[equationList.shownResult], "333.3333");
    book_.setDecimalsPosition(1, 1);
    EXPECT_EQ(tab()[equationList.shownResult], "333");
}

} // namespace
} // namespace nb::expr
