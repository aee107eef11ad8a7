/*
 * Generates tables of x and y by seven methods and checks the rows, the limits and the stored
 * tables. makeTable hands each row to a callback as it goes, so rows made before a stop or an
 * error remain with the receiver. fillResultTable does the same from formula text into the store,
 * using a separate table for pairs. The later tests also pass a Formula beside the plain function
 * and require results identical to evaluating row by row.
 */
#include "expr/tables/generation.h"
#include "expr/tables/result_tables.h"
#include "expr/tables/table_maker.h"
#include "platform/core/error.h"
#include "platform/script/formula.h"
#include "platform/script/interpreter.h"
#include "platform/tables/store.h"
#include "support/test_program.h"

#include <gtest/gtest.h>

#include <cmath>

namespace nb::expr {
namespace {

using Rows = std::vector<TableRow>;

// Collects the rows in the order they are handed over. y receives x and a second argument that
// only sums use here; z stays empty except for pairs.
Rows made(const TableRequest& request, std::function<double(double, double)> y,
          std::function<double(double)> z = {}) {
    Rows rows;
    makeTable(request, {.y = std::move(y), .z = std::move(z)},
              [&](const TableRow& row) { rows.push_back(row); });
    return rows;
}

void expectRows(const Rows& rows, const std::vector<std::pair<double, double>>& expected) {
    // Stops here on a wrong count, so the loop below cannot index past the expected pairs.
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_NEAR(rows[i].x, expected[i].first, 1e-12) << "row " << i + 1;
        EXPECT_NEAR(rows[i].y, expected[i].second, 1e-12) << "row " << i + 1;
    }
}

const auto square = [](double x, double) { return x * x; };

TEST(Generation, CountsWholeRowsOnly) {
    EXPECT_TRUE(made({.method = Method::Count, .begin = 1, .increment = 1, .limit = 0}, square).empty());
    // A limit of 2.5 gives two rows, as the fraction does not make a third.
    expectRows(made({.method = Method::Count, .begin = 1, .increment = 1, .limit = 2.5}, square),
               {{1, 1}, {2, 4}});
}

TEST(Generation, RangeReachesItsEndDespiteRounding) {
    expectRows(made({.method = Method::Range, .begin = 1, .increment = 0.5, .limit = 2}, square),
               {{1, 1}, {1.5, 2.25}, {2, 4}});
    // With the end behind the begin, a positive increment gives no rows, whereas a negative one
    // counts down to the end.
    EXPECT_TRUE(made({.method = Method::Range, .begin = 5, .increment = 1, .limit = 1}, square).empty());
    expectRows(made({.method = Method::Range, .begin = 3, .increment = -1, .limit = 1}, square),
               {{3, 9}, {2, 4}, {1, 1}});
    // In doubles 0.3 / 0.1 falls just below 3, so simply cutting off the fraction would lose the
    // fourth row.
    EXPECT_EQ(made({.method = Method::Range, .begin = 0, .increment = 0.1, .limit = 0.3}, square).size(), 4U);
    const Rows samples = made({.method = Method::Range, .begin = 0, .increment = 0.1, .limit = 2}, square);
    ASSERT_EQ(samples.size(), 21U);
    EXPECT_DOUBLE_EQ(samples.back().x, 2);
}

TEST(Generation, RangeRefusesAnIncrementOfZero) {
    EXPECT_THROW(made({.method = Method::Range, .begin = 0, .increment = 0, .limit = 1}, square), Error);
}

TEST(Generation, LoopsEndOnTheFirstPairThatFails) {
    TableRequest request{.method = Method::WhileY, .begin = 3, .increment = 1, .limit = 100};
    request.comparison = Comparison::Less;
    // The row that fails the comparison is still kept: 10 gives 100, which is not less than 100,
    // and it ends the table. With Greater the very first row fails, so it stands alone.
    expectRows(made(request, square),
               {{3, 9}, {4, 16}, {5, 25}, {6, 36}, {7, 49}, {8, 64}, {9, 81}, {10, 100}});
    request.comparison = Comparison::Greater;
    expectRows(made(request, square), {{3, 9}});

    // Each y becomes the next x, so 8 gives 4, 4 gives 2 and 2 gives 1.
    const TableRequest halving{.method = Method::Iterate, .begin = 8, .limit = 1};
    expectRows(made(halving, [](double x, double) { return x / 2; }), {{8, 4}, {4, 2}, {2, 1}});
}

TEST(Generation, AChangeLoopRunsFromItsFirstValue) {
    const TableRequest request{.method = Method::WhileChange, .begin = 1, .increment = 1, .limit = 0.06};
    // The first row holds the begin value as its y, and every later row has the formula at the x
    // before it: row 3 has 1 / 2. From there the changes shrink to 0.25 - 0.2 = 0.05, the first
    // below 0.06, and that row is kept.
    expectRows(made(request, [](double x, double) { return 1 / x; }),
               {{1, 1}, {2, 1}, {3, 0.5}, {4, 1.0 / 3}, {5, 0.25}, {6, 0.2}});
}

TEST(Generation, ALoopThatNeverFailsStopsAtItsLimit) {
    for (const Method method : {Method::WhileY, Method::WhileChange, Method::Iterate}) {
        // The results rise from 2 and are always greater than -1, so only the row limit can end
        // these loops.
        const TableRequest request{
            .method = method, .begin = 1, .increment = 1, .limit = -1, .comparison = Comparison::Greater};
        EXPECT_EQ(made(request, [](double x, double) { return x + 1; }).size(), size_t{loopRowLimit + 1})
            << static_cast<int>(method);
    }
}

TEST(Generation, PairsAndSums) {
    const Rows pairs = made({.method = Method::Pair, .begin = 1, .increment = 1, .limit = 3}, square,
                            [](double x) { return 2 * x; });
    ASSERT_EQ(pairs.size(), 3U);
    EXPECT_EQ(pairs[2].x, 3);
    EXPECT_EQ(pairs[2].y, 9);
    EXPECT_EQ(pairs[2].z, 6);

    // Each sum row holds a term and the running total, 1, 3, 6, 10. One closing row follows with
    // the request's x and the final total.
    const TableRequest sum{.method = Method::Sum, .begin = 1, .increment = 1, .limit = 4, .x = 0};
    expectRows(made(sum, [](double, double n) { return n; }), {{1, 1}, {2, 3}, {3, 6}, {4, 10}, {0, 10}});
}

TEST(Generation, ACountOrRangeBeyondWhatATableHoldsEndsWithAMessage) {
    // These requests ask for up to about 1e300 rows, more than an integer type can count. The
    // error comes only after the permitted number of rows has been delivered.
    for (const TableRequest& request : {
             TableRequest{.method = Method::Count, .begin = 12.5, .increment = 1e22, .limit = 1e22},
             TableRequest{.method = Method::Range, .begin = 0, .increment = 1e-300, .limit = 1},
             TableRequest{.method = Method::Sum, .begin = 1, .increment = 1, .limit = 1e300},
         }) {
        std::size_t rows = 0;
        try {
            makeTable(request, {.y = square}, [&](const TableRow&) { ++rows; });
            ADD_FAILURE() << "no limit";
        } catch (const Error& error) {
            EXPECT_EQ(error.message(), "A table holds at most 1,000,000 rows: ask for fewer.");
        }
        EXPECT_EQ(rows, std::size_t{tableRowLimit}) << "the rows made so far stand";
    }
}

TEST(Generation, StopsWithTheRowsMadeSoFar) {
    Rows rows;
    makeTable(
        {.method = Method::Count, .begin = 0, .increment = 1, .limit = 999999999}, {.y = square},
        [&](const TableRow& row) { rows.push_back(row); }, [&] { return rows.size() == 5; });
    EXPECT_EQ(rows.size(), 5U);
}

TEST(Generation, ComparesAsItsListSays) {
    const struct {
        Comparison comparison;
        bool below, equal, above;
    } cases[] = {
        {Comparison::Greater, false, false, true}, {Comparison::GreaterOrEqual, false, true, true},
        {Comparison::Equal, false, true, false},   {Comparison::NotEqual, true, false, true},
        {Comparison::Less, true, false, false},    {Comparison::LessOrEqual, true, true, false},
        {Comparison::Differs, true, false, true},
    };
    // Compares 1, 2 and 3 in turn with 2, to cover below, equal and above.
    for (const auto& test : cases) {
        EXPECT_EQ(holds(test.comparison, 1, 2), test.below);
        EXPECT_EQ(holds(test.comparison, 2, 2), test.equal);
        EXPECT_EQ(holds(test.comparison, 3, 2), test.above);
    }
    EXPECT_EQ(comparisonTexts().size(), 7);
}

TEST(Generation, ExtremesGoToTheLastTie) {
    // Row numbers start at 1. The largest value here is negative, so a search that started from
    // zero would miss it. Among equal extremes the later row wins, and an empty list gives row 1.
    EXPECT_EQ(rowOfLargest({-5, -2, -1, -2}), 3);
    EXPECT_EQ(rowOfLargest({1, 4, 4, 2}), 3);
    EXPECT_EQ(rowOfSmallest({3, 1, 2, 1}), 4);
    EXPECT_EQ(rowOfLargest({}), 1);
    EXPECT_EQ(rowOfSmallest({}), 1);
}

// Gives each test a fresh program, whose interpreter evaluates the formulas and whose store
// receives the rows.
class ResultTables : public ::testing::Test {
protected:
    void fill(const TableRequest& request, const QString& formula, const QString& name = "Named") {
        fillResultTable(app_.context().interpreter, app_.context().store, request, formula, name);
    }
    Store& store() { return app_.context().store; }
    test::TestProgram app_;
};

TEST_F(ResultTables, FillsFromAFormulaWithItsNameInTheFirstRow) {
    fill({.method = Method::Count, .begin = 1, .increment = 1, .limit = 3}, "x^2");
    Table& table = store()[mathTable];
    ASSERT_EQ(table.count(), 3);
    EXPECT_EQ(table[3][mathTable.y], 9);
    EXPECT_EQ(table[1][mathTable.title], "Named");
    EXPECT_EQ(table[2][mathTable.title], "");
}

TEST_F(ResultTables, APairUsesAllOfItsSecondFormula) {
    // The repeated + 0 adds 240 characters without changing the value, so a shortened formula
    // would be noticed. The text is split at its first colon only, and later colons stay in the
    // second part.
    const QString longZ = "2*x" + QString(" + 0").repeated(60);
    fill({.method = Method::Pair, .begin = 1, .increment = 1, .limit = 3}, "x^2:" + longZ);
    Table& table = store()[xyzTable];
    ASSERT_EQ(table.count(), 3);
    EXPECT_EQ(table[2][xyzTable.y], 4);
    EXPECT_EQ(table[2][xyzTable.z], 4);
    EXPECT_EQ(pairParts("a:b:c").second, "b:c");
}

TEST_F(ResultTables, AFailingFormulaKeepsTheRowsBeforeIt) {
    // The rows for x = -2 and -1 are stored before 1 / 0 fails at the third. The title is set
    // although the table was never finished.
    EXPECT_THROW(fill({.method = Method::Count, .begin = -2, .increment = 1, .limit = 5}, "1/x"), Error);
    Table& table = store()[mathTable];
    ASSERT_EQ(table.count(), 2);
    EXPECT_EQ(table[1][mathTable.y], -0.5);
    EXPECT_EQ(table[1][mathTable.title], "Named");
    EXPECT_THROW(fill({.method = Method::Count, .begin = 0, .increment = 1, .limit = 2}, "x +"), Error);
}

TEST_F(ResultTables, ALongTableRunsOnAcrossBlocksOfRowsAndStopsWhereAsked) {
    Table& table = store()[mathTable];
    fill({.method = Method::Range, .begin = 0, .increment = 1, .limit = 2999}, "x * x - 1");
    ASSERT_EQ(table.count(), 3000);
    // Row n holds x = n - 1, so row 1025 is the first one past 1024 rows.
    EXPECT_EQ(table[1025][mathTable.y], 1024.0 * 1024 - 1);
    EXPECT_EQ(table[3000][mathTable.y], 2999.0 * 2999 - 1);

    // The stop question reads the table's own count and tests for exactly 1500, so it must see the
    // rows as they are added one by one. The count also shows that filling again replaces the
    // earlier 3000 rows.
    fillResultTable(app_.context().interpreter, store(),
                    {.method = Method::Count, .begin = 0, .increment = 1, .limit = 3000}, "x * x - 1",
                    "Named", [&] { return table.count() == 1500; });
    ASSERT_EQ(table.count(), 1500);
    EXPECT_EQ(table[1500][mathTable.y], 1499.0 * 1499 - 1);
}

TEST_F(ResultTables, LoopsGiveEveryRowTheValueOfItsOwnEvaluationToTheBit) {
    Interpreter& interpreter = app_.context().interpreter;
    // bump adds the number of calls so far to its argument, so an evaluation that is skipped,
    // repeated or out of order changes the values.
    interpreter.run("counted = 0\nFUNCTION bump(v)\ncounted = counted + 1\nRETURN v + counted\nENDFUNC");
    const struct {
        const char* formula;
        double (*expected)(double x, int evaluations);
    } cases[] = {
        {"x * x - 3 * x", [](double x, int) { return x * x - 3 * x; }},
        {"sqrt(x) / (x + 0.5) + sin(x)",
         [](double x, int) { return std::sqrt(x) / (x + 0.5) + std::sin(x); }},
        // A routine with effects keeps the order of the rows.
        {"bump(x) - x", [](double x, int evaluations) { return x + evaluations - x; }},
    };
    // Neither loop ends before its row limit, many blocks of rows on, and x steps by a tenth.
    for (const Method method : {Method::WhileY, Method::WhileChange}) {
        for (const auto& c : cases) {
            // The counter must start again for each formula and method, since the expected values
            // count evaluations from 1.
            interpreter.run("counted = 0");
            const Formula y{interpreter, c.formula, {"x"}};
            const bool change = method == Method::WhileChange;
            const TableRequest request{.method = method,
                                       .begin = 0.25,
                                       .increment = 0.1,
                                       .limit = 1e9,
                                       .comparison = Comparison::Less};
            Rows rows;
            makeTable(request, {.y = [&](double x, double) { return y.number({x}); }, .yOfX = y},
                      [&](const TableRow& row) { rows.push_back(row); });
            ASSERT_EQ(rows.size(), std::size_t{loopRowLimit + 1}) << c.formula;
            // A change loop's first row holds the begin value.
            for (std::size_t row = change ? 1 : 0; row < rows.size(); ++row) {
                // The y of a change loop belongs to the x one row earlier, so row 1 is compared
                // with step 0.
                const std::size_t step = change ? row - 1 : row;
                // x is taken as begin plus step times increment and not by repeated addition,
                // which would round differently and break the exact comparison.
                const double x = step == 0 ? 0.25 : 0.25 + static_cast<double>(step) * 0.1;
                ASSERT_EQ(rows[row].y, c.expected(x, static_cast<int>(step) + 1))
                    << c.formula << " row " << row;
            }
        }
    }
}

TEST_F(ResultTables, ASumGivesEveryTermTheValueOfItsOwnEvaluationToTheBit) {
    Interpreter& interpreter = app_.context().interpreter;
    interpreter.run("counted = 0\nFUNCTION bump(v)\ncounted = counted + 1\nRETURN v + counted\nENDFUNC");
    const struct {
        const char* formula;
        double (*expected)(double x, double n, int evaluations);
    } cases[] = {
        {"sin(n * x) / n", [](double x, double n, int) { return std::sin(n * x) / n; }},
        {"bump(n) * x", [](double x, double n, int evaluations) { return (n + evaluations) * x; }},
    };
    constexpr int terms = 3000;
    for (const auto& c : cases) {
        // The parameter order x, n has to match the order of the values given to number().
        const Formula term{interpreter, c.formula, {"x", "n"}};
        Rows rows;
        makeTable({.method = Method::Sum, .begin = 0.5, .increment = 0.25, .limit = terms, .x = 1.5},
                  {.y =
                       [&](double x, double n) {
                           return term.number({x, n});
                       },
                   .termOfXAndN = term},
                  [&](const TableRow& row) { rows.push_back(row); });
        ASSERT_EQ(rows.size(), std::size_t{terms + 1}) << c.formula;
        double sum = 0;
        for (int k = 1; k <= terms; ++k) {
            // Term k uses n = 0.5 + (k - 1) * 0.25, so the second term has n = 0.75. The x of the
            // request stays at 1.5 throughout.
            const double expected = c.expected(1.5, 0.5 + (k - 1) * 0.25, k);
            ASSERT_EQ(rows[k - 1].x, expected) << c.formula << " term " << k;
            // The total is built up in the same order as the rows, because adding doubles in
            // another order could change the last bits.
            ASSERT_EQ(rows[k - 1].y, sum + expected) << c.formula << " term " << k;
            sum += expected;
        }
    }
}

TEST_F(ResultTables, ALoopStopsAtTheRowThatFailsWithTheRowsBeforeIt) {
    // For x from 0 to 39 the result is negative and so below the limit of 1; at x = 40 the
    // division by zero fails. That leaves 40 rows, the last with 1 / (39 - 40) = -1.
    const Formula y{app_.context().interpreter, "1 / (x - 40)", {"x"}};
    Rows rows;
    const TableRequest request{
        .method = Method::WhileY, .begin = 0, .increment = 1, .limit = 1, .comparison = Comparison::Less};
    EXPECT_THROW(makeTable(request, {.y = [&](double x, double) { return y.number({x}); }, .yOfX = y},
                           [&](const TableRow& row) { rows.push_back(row); }),
                 Error);
    ASSERT_EQ(rows.size(), 40U);
    EXPECT_EQ(rows[39].y, -1);
}

TEST_F(ResultTables, ASumSeesBothXAndN) {
    fill({.method = Method::Sum, .begin = 1, .increment = 1, .limit = 3, .x = 2}, "x^n");
    Table& table = store()[mathTable];
    ASSERT_EQ(table.count(), 4);
    // The total after three terms is 2 + 4 + 8 = 14, and the fourth row closes the sum with x = 2.
    EXPECT_EQ(table[3][mathTable.y], 14);
    EXPECT_EQ(table[4][mathTable.x], 2);
}

TEST_F(ResultTables, ShipTheSevenMethods) {
    EXPECT_EQ(store()[methodTable].count(), 7);
}

} // namespace
} // namespace nb::expr
