#pragma once

#include "calc/engine/calculator.h"
#include "platform/core/signal.h"
#include "platform/script/script_object.h"

#include <functional>
#include <memory>
#include <vector>

namespace nb {
struct Context;
}

namespace nb::calc {

class CalculatorStorage;
class MainWindow;

/// The models behind the main window, which last as long as the program.
class Models {
public:
    explicit Models(Context& context);
    ~Models();

    Calculator& calculator() { return calculator_; }

    /// What scripts find on `oCalc` besides the window's own controls. Any model may add to it.
    ScriptObject& members() { return members_; }

    /// Lets a subsystem put its controls on the main window. Extensions run in the order of these
    /// calls, when the window has its own controls and its layout but is not open yet.
    using Extension = std::function<void(MainWindow&)>;
    void extendMainWindow(Extension extension) { extensions_.push_back(std::move(extension)); }
    const std::vector<Extension>& mainWindowExtensions() const { return extensions_; }

private:
    std::unique_ptr<CalculatorHost> host_;
    Calculator calculator_;
    std::unique_ptr<CalculatorStorage> storage_;
    ScriptObject members_;
    std::vector<Extension> extensions_;
    Connection mainWindowWatch_;
};

/// Registers the calculator's tables, windows and routines. The models must outlive every window.
std::unique_ptr<Models> install(Context& context);

} // namespace nb::calc
