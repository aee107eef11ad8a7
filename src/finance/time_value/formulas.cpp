#include "finance/time_value/formulas.h"

#include <cmath>

namespace nb::finance {
namespace {

/// A run of equal intervals, which need not be a whole number of them.
struct Schedule {
    double rate;
    double count;

    double growth() const { return std::pow(1 + rate, count); }

    /// What 1 paid in every interval is worth at the end. `expm1` keeps the digits of a tiny rate.
    double finalWorth() const { return rate == 0 ? count : std::expm1(count * std::log1p(rate)) / rate; }

    /// What it is worth at the start.
    double presentWorth() const { return -Schedule{rate, -count}.finalWorth(); }
};

double perYear(Interval interval) {
    return static_cast<double>(interval);
}

Schedule schedule(const Terms& terms, double intervalsPerYear) {
    return {terms.percentPerYear / (100 * intervalsPerYear),
            terms.period * intervalsPerYear / perYear(terms.periodUnit)};
}

Schedule schedule(const Terms& terms, Interval interval) {
    return schedule(terms, perYear(interval));
}

} // namespace

double futureValue(const Terms& terms) {
    return terms.amount * schedule(terms, terms.periodUnit).growth();
}

double presentValue(const Terms& terms) {
    return terms.amount / schedule(terms, terms.periodUnit).growth();
}

double futureValueOfAnnuity(const Terms& terms) {
    return terms.initialAmount * schedule(terms, terms.periodUnit).growth() +
           terms.amount * schedule(terms, terms.frequency).finalWorth();
}

double presentValueOfAnnuity(const Terms& terms) {
    return terms.amount * schedule(terms, terms.frequency).presentWorth();
}

double affordableLoan(const Terms& terms) {
    const double payments =
        terms.periodUnit == Interval::Year ? terms.paymentsPerYear : perYear(Interval::Month);
    return terms.amount * schedule(terms, payments).presentWorth();
}

double monthlyPayment(const Terms& terms) {
    return terms.period == 0 ? 0 : terms.amount / schedule(terms, Interval::Month).presentWorth();
}

LoanTotals loanTotals(const Terms& terms) {
    if (terms.period == 0)
        return {};
    const double payments = schedule(terms, Interval::Month).count;
    const double paid = monthlyPayment(terms) * payments;
    return {payments, paid, terms.percentPerYear == 0 ? 0 : paid - terms.amount};
}

} // namespace nb::finance
