#pragma once

#include "memory/conditions/condition_controls.h"
#include "platform/ui/controls/key.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/window.h"

namespace nb::memory {

class Memory;

/// Checks exactly the cells that a memory condition picks, or unchecks them. The older form keeps one
/// colour on its key and a general heading until the option is first changed.
class CheckWindow : public Window {
public:
    static constexpr const char* moduleName = "Checkconditional2";
    static constexpr const char* olderModuleName = "Checkconditional";
    static constexpr const char* publishedName = "oMemChk";

    enum class Form { Newer, Older };

    CheckWindow(Context& context, Memory& memory, Form form, Arguments arguments);

private:
    QString action() const { return choice_.chosenCaption(); }
    void showChoice();
    void apply();

    Memory& memory_;
    Form form_;
    Label heading_{*this, "Label2", "Check or Un-check Mem Cells based upon the following conditions"};
    OptionGroup choice_{*this, "OptionGroup1", {"Check", "Uncheck"}};
    ConditionControls condition_;
    Key apply_{*this, "Command5", "Check"};
};

} // namespace nb::memory
