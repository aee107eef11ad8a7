#pragma once

#include "platform/ui/window.h"

#include <memory>
#include <vector>

namespace nb {
class LayoutItem;
}

namespace nb::calc {

class Calculator;
class Models;

/// The places on the main window that other subsystems fill.
enum class Slot {
    Memory,      ///< The right half, from the top down.
    Tape,        ///< A line under the memory.
    EditKeys,    ///< Behind Copy, Paste, Swap and Recall, for one more key.
    FunctionKey, ///< The keypad's top left cell, for the key that opens the functions window.
    Launchers,   ///< A strip along the foot of the window.
};

/// The calculator's window, published as `oCalc`. It only arranges its parts: each part puts its
/// own controls and script members on the window.
class MainWindow : public Window {
public:
    MainWindow(Context& context, Models& models);
    ~MainWindow() override;

    Calculator& calculator() const { return calculator_; }

    /// Makes `T(*this, args...)` and keeps it as long as the window. Parts go newest first.
    template <class T, class... Args>
    T& addPart(Args&&... args) {
        const auto part = std::make_shared<T>(*this, std::forward<Args>(args)...);
        parts_.push_back(part);
        return *part;
    }

    /// Shows a control, or a layout of them, behind what the slot holds already.
    void addAt(Slot slot, const LayoutItem& item);

    /// Runs `show` now and after every change of the calculator.
    void followCalculator(const Action& show);

    /// Puts the windows that travel with this one beside it again.
    void dockCompanions();

private:
    struct Slots;

    void arrange();

    Calculator& calculator_;
    std::unique_ptr<Slots> slots_;
    std::vector<std::shared_ptr<void>> parts_;
};

/// The open main window; throws when there is none.
MainWindow& mainWindow(Context& context);

} // namespace nb::calc
