#pragma once

#include "calc/engine/calculator_host.h"

namespace nb {
struct Context;
}

namespace nb::calc {

/// Serves the calculator with the running program's dialogs and random numbers.
class DialogHost : public CalculatorHost {
public:
    explicit DialogHost(Context& context) : context_(context) {}

    void warn(const QString& title, const QString& message) override;
    void notify(const QString& message) override;
    void notifyAndWait(const QString& message) override;
    void inform(const QString& title, const QString& message) override;
    bool pickPrime() override;
    double randomFraction() override;

private:
    Context& context_;
};

} // namespace nb::calc
