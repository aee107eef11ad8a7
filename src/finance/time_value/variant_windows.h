#pragma once

#include "finance/time_value/time_value_window.h"
#include "platform/output/reports/layout.h"

namespace nb::finance {

/// The future value of a fixed amount, which takes a dropped amount with all its decimals.
class FutureValueWindow : public TimeValueWindow {
public:
    FutureValueWindow(const tools::Suite& suite, const Calculation& calculation, const Arguments& arguments);
};

/// The loan that a payment affords, shown in the calculator's own format.
class AffordabilityWindow : public TimeValueWindow {
public:
    AffordabilityWindow(const tools::Suite& suite, const Calculation& calculation,
                        const Arguments& arguments);
};

/// The monthly payment of a loan, with its totals and a report.
class PaymentWindow : public TimeValueWindow {
public:
    static constexpr auto reportName = "Payment1";

    PaymentWindow(const tools::Suite& suite, const Calculation& calculation, const Arguments& arguments);

    /// What the report shows.
    std::vector<output::Fact> facts() const;

private:
    std::vector<tools::Figure> figures() const override;
    void layOut() override;
    void showResult() override;

    LoanTotals totals_;
    TextBox payments_{*this, "Text3"};
    TextBox paid_{*this, "Text2"};
    TextBox interest_{*this, "Text5"};
    Key print_{*this, "Command4", "Print"};
};

} // namespace nb::finance
