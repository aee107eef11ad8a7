/*
 * Describes each time-value calculator as a Calculation record that joins a formula to the
 * captions used in the window, on the tape and in memory. Fields not named here keep the defaults
 * of the struct, such as no extra input, the shorter picture and two title dashes. The fields that
 * are named must follow the order of their declaration, as designated initialisers require.
 */
#include "finance/time_value/calculations.h"

namespace nb::finance::calculations {
namespace {

constexpr int dashesOfShortTitle = 5;

// "Amount" becomes "Amount:" in the window and stays "Amount" on the tape and in memory.
Captions plain(const QString& words) {
    return {words + ':', words, words};
}

/// The window adds "Year" or "Month".
Captions periodicAmount() {
    // The last two end in a space so that the added word stands apart, as in "Amount per Month".
    return {"Periodic Investment:", "Amount per ", "Periodic Amount per "};
}

} // namespace

// The formula needs its `finance::` prefix, because the plain name would find this function, which
// hides the formula of the same name.
Calculation futureValue() {
    return {
        .module = "futval",
        .published = "oFv",
        .name = "FUTUREVAL",
        .caption = "Future Value",
        .formula = finance::futureValue,
        .amount = plain("Amount"),
        .result = plain("Future Value"),
        .tapeTitle = "Future Value",
        .tapeTitleDashes = dashesOfShortTitle,
        .transferCaption = "FutVal (%1) >> ",
    };
}

// The extra input switches on both hasInitialAmount() and hasFrequency(). The transfer caption
// names "%2" before "%1", so the initial amount is read first although it is the second value.
Calculation futureValueOfAnnuity() {
    return {
        .module = "fvpi",
        .published = "oFva",
        .name = "FUTVALPI",
        .caption = "Future Value of an Annuity",
        .formula = finance::futureValueOfAnnuity,
        .extra = Extra::InitialAmountAndFrequency,
        .amount = periodicAmount(),
        .periodLabelStart = "Number of ",
        .result = {"Future Value:", "Fut Val of Annuity", "Future Value of Annuity"},
        .tapeTitle = "Future Value of Annuity",
        .transferCaption = "FV-Annuity (Init: %2 PInv %1) >> ",
    };
}

Calculation presentValue() {
    return {
        .module = "pval",
        .published = "oPval",
        .name = "PVAL",
        .caption = "Present Value",
        .formula = finance::presentValue,
        .amount = plain("Amount"),
        .result = plain("Present Value"),
        .tapeTitle = "Present Value",
        .tapeTitleDashes = dashesOfShortTitle,
        .transferCaption = "PresVal (%1) >> ",
    };
}

// Asks for the frequency but no initial amount, which its formula does not use.
Calculation presentValueOfAnnuity() {
    return {
        .module = "pva",
        .published = "oPv",
        .name = "DISCVAL",
        .caption = "Discounted (Present) Value of an Annuity",
        .formula = finance::presentValueOfAnnuity,
        .extra = Extra::Frequency,
        .amount = periodicAmount(),
        .result = {"Present Value:", "Present Val of Annuity", "Present Value"},
        .tapeTitle = "Present Value of Annuity",
        .transferCaption = "PV-Annuity (Init: %1) >> ",
    };
}

// The wider picture has room for amounts below a trillion, where the default stops below a
// billion. The formula always reckons in monthly payments, as the captions say, and gives 0 for a
// period of 0.
Calculation loanPayment() {
    return {
        .module = "payment",
        .published = "oPmnt",
        .name = "Payment",
        .caption = "Payment Calculation",
        .formula = monthlyPayment,
        .picture = "999,999,999,999.99",
        .amount = plain("Loan Amount"),
        .periodCaption = "Loan Period:",
        .periodLabelStart = "Loan Length in ",
        .result = {"Payment Amount:", "Payment(per month)", "Pymnt Amount/Month"},
        .tapeTitle = "Payment Calc",
        .tapeTitleDashes = dashesOfShortTitle,
        .transferCaption = "Payment (%1) >> ",
    };
}

// The formula uses the payments per year only when the period is in years; otherwise it takes the
// payments as monthly.
Calculation loanAffordability() {
    return {
        .module = "loanaff",
        .published = "oLaff",
        .name = "LOANAFFORDABILITY",
        .caption = "Loan Affordability",
        .formula = affordableLoan,
        .extra = Extra::PaymentsPerYear,
        .amount = plain("Payment Amount"),
        .periodLabelStart = "Loan Length in ",
        .result = plain("Loan Amount"),
        .tapeTitle = "Loan Affordability",
        .transferCaption = "Affordable Loan Amount: (%1) >> ",
    };
}

} // namespace nb::finance::calculations
