#pragma once

namespace nb::finance {

/// What a period is counted in, and how often a periodic amount is paid. The value is the count a year.
enum class Interval { Year = 1, Month = 12 };

/// What the formulas start from. Periodic amounts are paid at the end of each interval.
struct Terms {
    double amount = 0;
    double initialAmount = 0;
    double percentPerYear = 0;
    double period = 0;
    Interval periodUnit = Interval::Year;
    Interval frequency = Interval::Year;
    /// Of a loan whose period is counted in years.
    double paymentsPerYear = 12;
};

/// What the amount grows to, compounded once for each unit of the period.
double futureValue(const Terms& terms);

/// What the amount, due at the end of the period, is worth now.
double presentValue(const Terms& terms);

/// What the initial amount and the periodic amounts grow to, each compounded at its own interval.
double futureValueOfAnnuity(const Terms& terms);

/// What the periodic amounts are worth now.
double presentValueOfAnnuity(const Terms& terms);

/// The loan that payments of the amount clear within the period.
double affordableLoan(const Terms& terms);

/// The level monthly payment that clears a loan of the amount; 0 for a period of 0.
double monthlyPayment(const Terms& terms);

/// What a loan costs in all.
struct LoanTotals {
    double payments = 0;
    double paid = 0;
    double interest = 0;
};

/// The totals of the unrounded monthly payments.
LoanTotals loanTotals(const Terms& terms);

} // namespace nb::finance
