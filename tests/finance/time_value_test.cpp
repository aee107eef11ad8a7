/*
 * Compares the time value formulas with known results to the cent. One table runs every formula
 * through a common signature, and a second test checks the totals of a loan, where rounding too
 * early would show.
 */
#include "finance/time_value/formulas.h"

#include <gtest/gtest.h>

namespace nb::finance {
namespace {

using enum Interval;

// Expected values are written to the cent, so a right result lies within half a cent of them.
constexpr double halfCent = 0.005;

// The formulas share one signature, so a plain function pointer lets a single loop run them all.
struct Case {
    const char* what;
    double (*formula)(const Terms&);
    Terms terms;
    double expected;
};

// In "saved monthly" the 1000 grows by the year to 1790.85 while the deposits earn 0.5 percent a
// month. Half a period is allowed: (1.21^0.5 - 1) / 0.21 x 100 = 47.62. Rates of 0 are included
// because the annuity formulas divide by the rate.
TEST(TimeValue, MatchesInterestTables) {
    // Terms: amount, initial amount, percent, period, its unit, frequency, payments a year.
    const Case cases[] = {
        {"grows yearly", futureValue, {1000, 0, 12, 1}, 1120},
        {"grows monthly", futureValue, {1000, 0, 12, 12, Month}, 1126.83},
        {"discounted yearly", presentValue, {1000, 0, 12, 1}, 892.86},
        {"discounted monthly", presentValue, {1000, 0, 12, 12, Month}, 887.45},
        {"saved monthly", futureValueOfAnnuity, {100, 1000, 6, 10, Year, Month}, 18178.78},
        {"saved yearly", futureValueOfAnnuity, {100, 1000, 6, 10}, 3108.93},
        {"saved for half a period", futureValueOfAnnuity, {100, 0, 21, 6, Month, Year}, 47.62},
        {"saved without interest", futureValueOfAnnuity, {100, 1000, 0, 10}, 2000},
        {"monthly annuity", presentValueOfAnnuity, {100, 0, 6, 10, Year, Month}, 9007.35},
        {"yearly annuity", presentValueOfAnnuity, {100, 0, 6, 10}, 736.01},
        {"mortgage", monthlyPayment, {100000, 0, 6, 30}, 599.55},
        {"free loan", monthlyPayment, {18000, 0, 0, 48, Month}, 375},
        {"no period", monthlyPayment, {18000, 0, 6, 0}, 0},
        {"quarterly payments", affordableLoan, {1000, 0, 6, 30, Year, Year, 4}, 55498.45},
        {"months mean monthly payments", affordableLoan, {1000, 0, 6, 360, Month, Year, 4}, 166791.61},
    };
    for (const Case& each : cases)
        EXPECT_NEAR(each.formula(each.terms), each.expected, halfCent) << each.what;
}

// 360 payments rounded to 599.55 would make 215838.00, which is 19 cents short of the total
// expected here.
TEST(TimeValue, TotalsComeFromTheUnroundedPayment) {
    const LoanTotals totals = loanTotals({.amount = 100000, .percentPerYear = 6, .period = 30});
    EXPECT_EQ(totals.payments, 360);
    EXPECT_NEAR(totals.paid, 215838.19, halfCent);
    EXPECT_NEAR(totals.interest, 115838.19, halfCent);
    // 1000 / 84 is not exact in binary, yet a loan without interest must show exactly 0.
    EXPECT_EQ(loanTotals({.amount = 1000, .percentPerYear = 0, .period = 7}).interest, 0);
}

} // namespace
} // namespace nb::finance
