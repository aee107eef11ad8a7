/*
 * Checks, from tables of plain numbers, when a search condition accepts a field and what each
 * column statistic returns, including for empty and overflowing input.
 */
#include "expr/tables/column_statistics.h"
#include "expr/tables/search_condition.h"
#include "platform/core/error.h"

#include <gtest/gtest.h>

namespace nb::expr {
namespace {

// The second number widens or shifts the bound: Equal 5 with 1 accepts 6, and Above 10 with 2
// starts beyond 12. For Between the two numbers are the ends themselves, so 3 to 1 matches
// nothing.
TEST(SearchCondition, BoundsAreInclusiveWhereTheTestSaysSo) {
    const struct {
        SearchTest test;
        double value, tolerance, field;
        bool matches;
    } cases[] = {
        {SearchTest::Equal, 5, 0, 5, true},     {SearchTest::Equal, 5, 0, 5.0001, false},
        {SearchTest::Equal, 5, 1, 6, true},     {SearchTest::Differs, 5, 0, 4, true},
        {SearchTest::Differs, 5, 0, 5, false},  {SearchTest::Above, 10, 2, 12, false},
        {SearchTest::Above, 10, 2, 12.5, true}, {SearchTest::AtLeast, 10, 2, 12, true},
        {SearchTest::Below, 10, 2, 8, false},   {SearchTest::Below, 10, 2, 7.9, true},
        {SearchTest::AtMost, 10, 2, 8, true},   {SearchTest::Between, 1, 3, 3, true},
        {SearchTest::Between, 3, 1, 2, false},  {SearchTest::Between, 2, 2, 2, true},
    };
    for (const auto& test : cases) {
        // The enumerators count from 1 and the texts from 0, hence the subtraction.
        EXPECT_EQ((SearchCondition{test.test, test.value, test.tolerance}.matches(test.field)), test.matches)
            << searchTestTexts()[static_cast<int>(test.test) - 1].toStdString() << ' ' << test.field;
    }
}

TEST(ColumnStatistics, DivideByNAndTakeTheMiddle) {
    const std::vector<double> values{2, 4, 4, 4, 5, 5, 7, 9};
    EXPECT_DOUBLE_EQ(columnStatistic(Statistic::StandardDeviation, values), 2);
    // The mean is 5 and the squared deviations add up to 32; 32 / 8 is 4, where dividing by n - 1
    // would give about 4.57.
    EXPECT_DOUBLE_EQ(columnStatistic(Statistic::Variance, values), 4);
    EXPECT_DOUBLE_EQ(columnStatistic(Statistic::Median, {1, 3, 2, 10}), 2.5);
    // The values must be ordered first: the middle one as given is 1.
    EXPECT_DOUBLE_EQ(columnStatistic(Statistic::Median, {5, 1, 3}), 3);
    EXPECT_DOUBLE_EQ(columnStatistic(Statistic::Variance, {7}), 0);
    EXPECT_DOUBLE_EQ(columnStatistic(Statistic::Sum, {1234, 0.5}), 1234.5);
    EXPECT_DOUBLE_EQ(columnStatistic(Statistic::Count, {}), 0);
    // An empty column has a count of 0 but no middle value, so the median throws.
    EXPECT_THROW(columnStatistic(Statistic::Median, {}), Error);
    // What no number can hold is refused, not passed on to be shown or stored.
    for (const Statistic overflowing : {Statistic::Sum, Statistic::Variance, Statistic::StandardDeviation})
        EXPECT_THROW(columnStatistic(overflowing, {1.5e308, 1.5e308, -1.5e308}), Error);
    // The sums above pass the largest double at their second addition, though the three values
    // total 1.5e308. A maximum adds nothing, so it stays valid.
    EXPECT_DOUBLE_EQ(columnStatistic(Statistic::Maximum, {1.5e308, 1.5e308}), 1.5e308);
}

} // namespace
} // namespace nb::expr
