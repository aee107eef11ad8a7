#pragma once

#include "calc/engine/calculator.h"
#include "platform/core/signal.h"
#include "platform/script/script_object.h"

#include <memory>

namespace nb {
struct Context;
}

namespace nb::calc {

class CalculatorStorage;

/// The models behind the main window, which last as long as the program.
class Models {
public:
    explicit Models(Context& context);
    ~Models();

    Calculator& calculator() { return calculator_; }

    /// What scripts find on `oCalc` besides the window's own controls. Any model may add to it.
    ScriptObject& members() { return members_; }

private:
    std::unique_ptr<CalculatorHost> host_;
    Calculator calculator_;
    std::unique_ptr<CalculatorStorage> storage_;
    ScriptObject members_;
    Connection mainWindowWatch_;
};

/// Registers the calculator's tables, windows and routines. The models must outlive every window.
std::unique_ptr<Models> install(Context& context);

} // namespace nb::calc
