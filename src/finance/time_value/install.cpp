/*
 * Adds each calculator to the suite by pairing a window class with the calculation that sets its
 * formula and captions, then registers the payment report, whose facts are read from the payment
 * window when the layout is prepared.
 */
#include "finance/time_value/install.h"

#include "finance/time_value/variant_windows.h"
#include "platform/core/error.h"
#include "platform/output/reports/reports.h"

namespace nb::finance {
namespace {

// A calculation that needs no behaviour of its own runs in the plain shared window, so only the
// special ones name a class.
template <class CalculatorWindow = TimeValueWindow>
void add(const tools::Suite& suite, const Calculation& calculation) {
    suite.addWindow<CalculatorWindow>({calculation.module, calculation.published}, calculation);
}

void addPaymentReport(Context& context) {
    const auto readWindow = [&context](output::Layout& layout) {
        // The lookup sits inside the callback because no payment window need exist at
        // registration.
        const auto* window = context.windows.find<PaymentWindow>(calculations::loanPayment().module);
        if (!window)
            throw Error("Open the Payment Calculation window first.");
        layout.facts = window->facts();
    };
    output::addLayout(
        context, {.name = PaymentWindow::reportName, .title = "Payment Calculation", .prepare = readWindow});
}

} // namespace

void installTimeValue(const tools::Suite& suite) {
    add<FutureValueWindow>(suite, calculations::futureValue());
    add(suite, calculations::futureValueOfAnnuity());
    add(suite, calculations::presentValue());
    add(suite, calculations::presentValueOfAnnuity());
    add<PaymentWindow>(suite, calculations::loanPayment());
    add<AffordabilityWindow>(suite, calculations::loanAffordability());
    addPaymentReport(suite.context);
}

} // namespace nb::finance
