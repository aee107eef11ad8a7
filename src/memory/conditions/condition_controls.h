#pragma once

#include "memory/conditions/memory_condition.h"
#include "platform/ui/controls/check_box.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/controls/lists.h"
#include "platform/ui/controls/number_box.h"
#include "platform/ui/controls/option_group.h"
#include "platform/ui/controls/text_box.h"
#include "platform/ui/layouts.h"

namespace nb::memory {

/// The entries of a memory condition, on the window that holds them: subject, operator, two values or
/// a list, and whether only the displayed set counts.
class ConditionControls {
public:
    ConditionControls(Container& window, bool displayedOnly);

    LayoutItem layout();
    /// The condition as entered. A list is first written back as it is understood.
    MemoryCondition condition();

private:
    Comparison comparison() const { return static_cast<Comparison>(std::max(operator_.index(), 1)); }
    void paintSubject();
    void followSubject();
    void applyRules();

    OptionGroup subject_;
    DropDown operator_;
    NumberBox first_;
    Label and_;
    NumberBox second_;
    TextBox list_;
    CheckBox displayedOnly_;
};

} // namespace nb::memory
