/*
 * Checks which cells a condition picks. A condition and the displayed cells go through filterOf()
 * to make a filter, and the table answers with the numbers of the cells that pass it. The tests
 * cover comparisons of values and cell numbers, typed lists of numbers or labels, and tolerances
 * about a value.
 */
#include "memory/conditions/memory_condition.h"
#include "memory/memory_fixture.h"
#include "platform/core/error.h"

namespace nb::memory {

class ConditionTest : public MemoryTest {
protected:
    Numbers picked(const MemoryCondition& condition) const {
        return memory.cells().numbers(filterOf(condition, memory.displayed()));
    }
    // A braced argument selects the overload by its field names: `.test` fits only this one,
    // `.comparison` only the other.
    Numbers picked(const ToleranceCondition& condition) const {
        return memory.cells().numbers(filterOf(condition, memory.displayed()));
    }
};

TEST_F(ConditionTest, ComparisonsOfValuesAndNumbers) {
    hold({-3.7, 0, 2, 5, 9.5, 10, 10.5, 11});
    // Between includes both ends and picks nothing when they are reversed. Even and Odd look at
    // the whole part, cut toward zero: 10.5 counts as 10 and is even, -3.7 counts as -3 and is
    // odd.
    const struct {
        MemoryCondition condition;
        Numbers cells;
    } cases[] = {
        {{.comparison = Comparison::Greater, .first = 5}, {5, 6, 7, 8}},
        {{.comparison = Comparison::AtMost, .first = 2}, {1, 2, 3}},
        {{.comparison = Comparison::Equal, .first = 10}, {6}},
        {{.comparison = Comparison::Differs, .first = 0}, {1, 3, 4, 5, 6, 7, 8}},
        {{.comparison = Comparison::Between, .first = 2, .second = 9.5}, {3, 4, 5}},
        {{.comparison = Comparison::Between, .first = 9.5, .second = 2}, {}},
        {{.comparison = Comparison::Even}, {2, 3, 6, 7}},
        {{.comparison = Comparison::Odd}, {1, 4, 5, 8}},
        {{.subject = Subject::Location, .comparison = Comparison::AtLeast, .first = 7}, {7, 8}},
    };
    for (const auto& test : cases)
        EXPECT_EQ(picked(test.condition), test.cells) << static_cast<int>(test.condition.comparison);

    memory.cells().growTo(16);
    // Of 16 cells, 5 to 12 are displayed; cell 5 holds exactly 9.5 and so is not greater.
    memory.showFrom(5);
    EXPECT_EQ(picked({.comparison = Comparison::Greater, .first = 9.5, .displayedOnly = true}),
              (Numbers{6, 7, 8}));
}

TEST_F(ConditionTest, NumberListsAreCleanedAndRefusedWhenEmpty) {
    holdNumbers(8);
    EXPECT_EQ(cleanedNumberList("3, 5x,,7,"), "3,5,7");
    EXPECT_EQ(picked({.subject = Subject::Location, .comparison = Comparison::Numbers, .list = "3, 5x,,7,"}),
              (Numbers{3, 5, 7}));
    // Empty entries later in a list are dropped, but ",4" is refused although it contains a
    // number, because its first entry is empty.
    for (const char* list : {"abc", ",4"}) {
        try {
            picked({.subject = Subject::Location, .comparison = Comparison::Numbers, .list = list});
            ADD_FAILURE() << list;
        } catch (const Error& error) {
            EXPECT_TRUE(error.message().startsWith("There is a non numeric entry in \"")) << list;
        }
    }
}

TEST_F(ConditionTest, LabelListsAreDataAndNeverAnExpression) {
    holdNumbers(8);
    const QStringList labels{"length", "LENGTH", "abc", "", "x\") OR .T. OR (\"", "b", "7", "8"};
    for (int cell = 1; cell <= 8; ++cell)
        memory.cells()[cell].set(cellTable.label, labels[cell - 1]);
    const auto byLabels = [this](const QString& list) {
        return picked({.subject = Subject::Location, .comparison = Comparison::Labels, .list = list});
    };
    // Case is ignored, so cells 1 and 2 both match, but the space after the comma belongs to the
    // entry: " abc" misses cell 3. In the next lists, an empty entry in the middle matches the
    // empty label of cell 4, while one after a trailing comma does not.
    EXPECT_EQ(byLabels("length, abc"), (Numbers{1, 2}));
    EXPECT_EQ(byLabels("b,,abc"), (Numbers{3, 4, 6}));
    EXPECT_EQ(byLabels("b,abc,"), (Numbers{3, 6}));
    EXPECT_EQ(byLabels("x\") OR .T. OR (\""), (Numbers{5}));
}

TEST_F(ConditionTest, TolerancesAboutAValue) {
    hold({9.4, 9.5, 10, 10.5, 10.6, 0, 0, 0});
    const struct {
        ToleranceTest test;
        Numbers cells;
    } cases[] = {
        {ToleranceTest::Within, {2, 3, 4}},   {ToleranceTest::Above, {5}},
        {ToleranceTest::Below, {1, 6, 7, 8}}, {ToleranceTest::Outside, {1, 5, 6, 7, 8}},
        {ToleranceTest::Between, {}},         {ToleranceTest::AtLeast, {4, 5}},
    };
    // The limits 9.5 and 10.5 themselves count as within. AtLeast starts at 10.5, not at 10, and
    // Below takes in the empty cells.
    for (const auto& test : cases)
        EXPECT_EQ(picked({.test = test.test, .value = 10, .tolerance = 0.5}), test.cells)
            << static_cast<int>(test.test);
}

} // namespace nb::memory
