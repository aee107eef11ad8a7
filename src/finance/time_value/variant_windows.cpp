/*
 * Specialises the shared calculator window for three calculations. Two variants only adjust
 * controls and number format in their constructors. The payment variant also overrides layout,
 * result and figures, so that each calculation refreshes the loan totals along with the payment.
 * Its report is built from the texts in the boxes, which is why printing calculates first.
 */
#include "finance/time_value/variant_windows.h"

#include "calc/engine/calculator.h"
#include "platform/output/reports/reports.h"
#include "platform/ui/layouts.h"

namespace nb::finance {

FutureValueWindow::FutureValueWindow(const tools::Suite& suite, const Calculation& calculation,
                                     const Arguments& arguments)
    : TimeValueWindow(suite, calculation, arguments) {
    amount_.keepDroppedDecimals();
}

AffordabilityWindow::AffordabilityWindow(const tools::Suite& suite, const Calculation& calculation,
                                         const Arguments& arguments)
    : TimeValueWindow(suite, calculation, arguments) {
    amount_.setToolTip("Enter maximum payment you can afford or Right-click to clear");
    rate_.setToolTip("Enter Annual Interest Rate or Right-click to clear");
    period_.setToolTip("Enter prospective length of loan or Right-click to clear");
    // This input exists only if the calculation asks for payments per year, so this class must be
    // given such a calculation; the pointer is not tested here.
    paymentsPerYear_->setToolTip("Enter # of payments you will make per year or Right-click to set to 1");
    paymentsPerYear_->resetsOnRightClick(1);
    // Payments per year matter only for a period in years. In months the spinner is disabled but
    // keeps its number, which terms() still passes on.
    periodUnit_.onChange([this] { paymentsPerYear_->setEnabled(terms().periodUnit == Interval::Year); });

    const auto takeCalculatorPicture = [this] {
        const calc::DisplayPicture& shown = calculator().state().picture;
        picture_ = shown.whole + shown.decimals;
    };
    // Run once now so that the format is right from the start, and again at each activation to
    // follow a change made in the calculator meanwhile.
    takeCalculatorPicture();
    onActivate(takeCalculatorPicture);
}

PaymentWindow::PaymentWindow(const tools::Suite& suite, const Calculation& calculation,
                             const Arguments& arguments)
    : TimeValueWindow(suite, calculation, arguments) {
    // The base constructor has already published the same field as "Result"; this adds a second
    // name for it.
    addVariable("Pmnt", result_);
    addVariable("NumPmnt", totals_.payments);
    addVariable("TotalPayments", totals_.paid);
    addVariable("TotalInt", totals_.interest);
    for (TextBox* total : {&payments_, &paid_, &interest_}) {
        total->setReadOnly();
        total->setNumberLook();
    }
    print_.onClick([this] {
        // The printed results must belong to the printed terms, which may have changed since.
        showResult();
        output::printReport(context(), reportName);
    });
}

// Apart from the loan amount, these are texts as they stand in the controls, so the results are
// those of the last showResult().
std::vector<output::Fact> PaymentWindow::facts() const {
    return {
        {"Loan Amount", inPicture(amount_.amount())},
        {"% Interest Rate", rate_.text()},
        {"Loan Period", period_.text() + ' ' + periodUnit_.chosenCaption()},
        {"Payment Amount / Month", resultBox_.text()},
        {"Total # of Payments", payments_.text()},
        {"Total of Payments", paid_.text()},
        {"Total Loan Interest", interest_.text()},
    };
}

// Runs at opening, when the total boxes and the print key of this class have been constructed.
void PaymentWindow::layOut() {
    layOutAround(
        Form{
            {calculation_.result.window, resultBox_, "/ Month"},
            {"Total # of Payments:", payments_},
            {"Total of Payments:", paid_},
            {"Total Loan Interest:", interest_},
        },
        print_);
}

void PaymentWindow::showResult() {
    // The base call goes first because it throws on a result that is not finite, which leaves the
    // old totals and their boxes untouched.
    TimeValueWindow::showResult();
    totals_ = loanTotals(terms());
    payments_.setText(moneyText(totals_.payments, "9999"));
    paid_.setText(inPicture(totals_.paid));
    interest_.setText(inPicture(totals_.interest));
}

std::vector<tools::Figure> PaymentWindow::figures() const {
    std::vector<tools::Figure> figures = TimeValueWindow::figures();
    figures.push_back({totals_.payments, "Total # of Payments"});
    figures.push_back({totals_.paid, "Total of Payments"});
    figures.push_back({totals_.interest, "Total Loan Interest"});
    return figures;
}

} // namespace nb::finance
