/*
 * Checks the statistics over memory cells, the scope codes that pick the cells, and the regression
 * line through a list of values. A Scope is turned into a cell filter, which the cell table
 * resolves to numbers.
 */
#include "memory/memory_fixture.h"
#include "memory/operations/check_marks.h"
#include "memory/statistics/regression.h"
#include "memory/statistics/scope.h"
#include "memory/statistics/statistic.h"

namespace nb::memory {

TEST_F(MemoryTest, ComputesEachStatistic) {
    // The sum is 40 over 8 cells, so the mean is 5. The squared deviations add up to 32, and
    // dividing by 8, not 7, gives variance 4.
    hold({2, 4, 4, 4, 5, 5, 7, 9});
    const std::pair<const char*, double> cases[] = {
        {"SUM", 40}, {"avg", 5}, {"MEAN", 5}, {"COUNT", 8}, {"SDEV", 2},
        {"VAR", 4},  {"MIN", 2}, {"MAX", 9},  {"RANGE", 7}, {"MEDIAN", 4.5},
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_DOUBLE_EQ(compute(memory, statisticNamed(name), {}), expected) << name;
        // No cell is checked, so each statistic gives 0 instead of failing.
        EXPECT_EQ(compute(memory, statisticNamed(name), memory.cellsOf(Domain::Checked)), 0) << name;
    }
}

TEST_F(MemoryTest, ScopeCodesPickCells) {
    hold({1, 0, 3, 4, 0, 0, 0, 8});
    setChecked(memory, 2, true);
    setChecked(memory, 6, true);
    const auto cells = [&](int start, std::optional<int> last = {}, std::optional<int> code = {}) {
        return memory.cells().numbers(Scope::ofCodes(start, last, code, 8).filter(memory.displayed()));
    };
    EXPECT_EQ(cells(0).size(), 8U);
    EXPECT_EQ(cells(7), (Numbers{7, 8}));
    EXPECT_EQ(cells(-1), (Numbers{2, 6}));
    EXPECT_EQ(cells(-3), (Numbers{1, 3, 4, 8}));
    EXPECT_EQ(cells(-4), Numbers{});
    // Code 1 keeps the checked cells within 0 to 5, so the checked cell 6 stays out.
    EXPECT_EQ(cells(0, 5, 1), Numbers{2});
    // The end 500 is cut to the 8 cells, and code 2 drops the checked cell 6.
    EXPECT_EQ(cells(5, 500, 2), (Numbers{5, 7, 8}));
}

TEST(Regression, FitsAKnownLine) {
    // The values stand at x = 1 to 5.
    const Regression line = Regression::of(Values{2, 4, 5, 4, 5});
    EXPECT_NEAR(line.slope, 0.6, 1e-12);
    EXPECT_NEAR(line.intercept, 2.2, 1e-12);
    EXPECT_NEAR(line.rSquared, 0.6, 1e-12);
}

TEST(Regression, CopesWithEqualAndLargeValues) {
    // Equal values have no spread to divide by, and the fit counts as perfect.
    EXPECT_EQ(Regression::of(Values{0.1, 0.1, 0.1}).rSquared, 1);
    EXPECT_EQ(Regression::of(Values{1010000, 1020000, 1030000}).equation(),
              "Y = 1000000.000000 + 10000.000000 * X");
}

} // namespace nb::memory
