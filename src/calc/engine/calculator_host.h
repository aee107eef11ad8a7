#pragma once

#include <QString>

namespace nb::calc {

/// What the calculator needs of the program around it.
class CalculatorHost {
public:
    virtual ~CalculatorHost() = default;

    /// Shows a modal warning.
    virtual void warn(const QString& title, const QString& message) = 0;

    /// Shows a passing one-line notice.
    virtual void notify(const QString& message) = 0;

    /// The same, but returns only when the notice has gone.
    virtual void notifyAndWait(const QString& message) { notify(message); }

    /// Shows a brief message box with the answer to a question about the active value.
    virtual void inform(const QString& title, const QString& message) = 0;

    /// Lets the user pick a prime, which the picker hands to `Calculator::setPickedPrime`. False when
    /// the picker was closed without a choice.
    virtual bool pickPrime() = 0;

    /// A random number from 0 up to, but not including, 1.
    virtual double randomFraction() = 0;
};

} // namespace nb::calc
