#pragma once

#include "finance/time_value/formulas.h"

#include <QString>

namespace nb::finance {

/// What a figure is called in the window, on the tape and in memory.
struct Captions {
    QString window;
    QString tape;
    QString memory;
};

/// What a calculator asks for besides an amount, a rate and a period.
enum class Extra { None, Frequency, InitialAmountAndFrequency, PaymentsPerYear };

/// All that tells one time-value calculator from another.
struct Calculation {
    QString module;
    QString published;
    QString name;
    QString caption;
    double (*formula)(const Terms&);
    Extra extra = Extra::None;
    QString picture = "999,999,999.99";

    Captions amount;
    QString periodCaption = "Time Period:";
    /// Stands before "Years" or "Months" in the period's memory label.
    QString periodLabelStart = {};
    Captions result;

    QString tapeTitle;
    int tapeTitleDashes = 2;
    /// The tape caption of the result in the calculator: "%1" is the amount and "%2" the initial amount.
    QString transferCaption;

    bool hasInitialAmount() const { return extra == Extra::InitialAmountAndFrequency; }
    bool hasFrequency() const { return hasInitialAmount() || extra == Extra::Frequency; }
};

/// The six calculators.
namespace calculations {
Calculation futureValue();
Calculation futureValueOfAnnuity();
Calculation presentValue();
Calculation presentValueOfAnnuity();
Calculation loanPayment();
Calculation loanAffordability();
} // namespace calculations

} // namespace nb::finance
