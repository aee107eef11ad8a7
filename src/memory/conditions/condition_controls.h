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
    /// Without `displayedOnly` the controls have no choice of scope.
    ConditionControls(Container& window, std::optional<bool> displayedOnly);

    LayoutItem layout();
    /// How a list is left in its box: as it is understood, or only trimmed.
    enum class ListEntry { Understood, Trimmed };
    /// The condition as entered.
    MemoryCondition condition(ListEntry entry = ListEntry::Understood);
    /// The operator's place in its list.
    int operatorPosition() const { return operator_.index(); }
    /// The list as it stands in its box.
    QString listText() const { return list_.text(); }
    /// Shows or hides all of them.
    void setShown(bool shown);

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
    std::optional<CheckBox> displayedOnly_;
    bool shown_ = true;
};

} // namespace nb::memory
