/*
 * Keeps an amount box and its cents box in step: a change to the amount recomputes the cents, and
 * a change to the cents recomputes both.
 */
#include "finance/currency/cents_pair.h"

#include "finance/currency/exchange.h"

namespace nb::finance {
namespace {

constexpr double highestTyped = 999999;
constexpr int amountDigits = 9;
constexpr int centsDigits = 3;

} // namespace

CentsPair::CentsPair(Container& parent, const QString& amountName, const QString& centsName,
                     double highestByArrows)
    : amount(parent, amountName, 0, highestTyped, "999999.99"), cents(parent, centsName, -1, 100, "999") {
    amount.setHighestByArrows(highestByArrows);
    amount.setWidthInDigits(amountDigits);
    amount.setToolTip("Right-Click to clear");
    cents.setWidthInDigits(centsDigits);
    amount.onChange([this] { cents.setNumber(centsOf(amount.number())); });
    cents.onChange([this] {
        // The cents box ranges from -1 to 100, one step beyond 0 to 99 at either end, so stepCents
        // also receives those two values.
        const AmountWithCents stepped = stepCents(amount.number(), cents.integer());
        cents.setNumber(stepped.cents);
        amount.setNumber(stepped.amount);
    });
}

void CentsPair::clear() {
    amount.setNumber(0);
    cents.setNumber(0);
}

} // namespace nb::finance
