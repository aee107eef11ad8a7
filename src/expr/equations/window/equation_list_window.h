#pragma once

#include "platform/ui/controls.h"

#include <array>
#include <memory>

namespace nb::expr {

/// The equations of the ten tabs one under the other, to pick the one that the Equation Processor
/// is to bring to the front.
class EquationListWindow : public Window {
public:
    static constexpr auto module = "showeqprocequations";
    static constexpr auto published = "oEqDispFrm";

    /// Opened with the tab to select.
    EquationListWindow(Context& context, const Arguments& arguments);

    /// Reads the equations again and keeps the selected line.
    void updateEquations();

private:
    void layOut();
    void selectionChanged();
    void selectTab();

    ListBox list_{*this, "List1"};
    std::array<std::unique_ptr<Label>, 10> labels_;
    Key select_{*this, "Command1", "Select Eq 1"};
    Label hint_{*this, "Label11", "(Right-click on equation to directly select that equation tab)"};
    int highlighted_ = 1;
};

} // namespace nb::expr
