#pragma once

#include "platform/ui/controls.h"

#include <optional>

namespace nb::expr {

/// The controls of one tab of the multi-variable iteration: the variable it carries, how that is
/// stepped, and when its loop ends. Every tab has the same set under the same names.
struct IterationPage {
    IterationPage(Page& page, int number);

    Page& page;
    const int number;

    CheckBox steps{page, "Check1", "Automatic Increment/Decrement: ", false};
    Label variable{page, "Label16", "Variable: "};
    OptionGroup direction{page, "Optiongroup1", {"Increment", "Decrement"}};
    Label stepLabel{page, "Label17", "by:"};
    NumberBox step{page, "DELTAVALUE"};
    NumberBox initial{page, "InitValue"};
    Label untilLabel{page, "Label18", "Until:"};
    /// Tab 1 may test its variable or the result; the others always test their variable.
    OptionGroup subject;
    DropDown condition{page, "Combo1"};
    NumberBox until{page, "Text1"};
    Label assignLabel{page, "Label19"};
    DropDown assign{page, "Combo2"};
    /// "Restore Init Value After Loop", on tabs 2 to 4.
    std::optional<CheckBox> restores;
    /// "Check this condition in every tab iteration", on tab 1.
    std::optional<CheckBox> everyPass;

    bool testsResult() const { return number == 1 && subject.chosen() == 2; }

private:
    void layOut();
};

} // namespace nb::expr
