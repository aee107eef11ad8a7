#include "finance/time_value/install.h"

#include "finance/time_value/variant_windows.h"

namespace nb::finance {
namespace {

template <class CalculatorWindow = TimeValueWindow>
void add(const tools::Suite& suite, const Calculation& calculation) {
    suite.addWindow<CalculatorWindow>({calculation.module, calculation.published}, calculation);
}

} // namespace

void installTimeValue(const tools::Suite& suite) {
    add<FutureValueWindow>(suite, calculations::futureValue());
    add(suite, calculations::futureValueOfAnnuity());
    add(suite, calculations::presentValue());
    add(suite, calculations::presentValueOfAnnuity());
    add<PaymentWindow>(suite, calculations::loanPayment());
    add<AffordabilityWindow>(suite, calculations::loanAffordability());
}

} // namespace nb::finance
