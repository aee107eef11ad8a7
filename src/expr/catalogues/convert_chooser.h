#pragma once

#include "platform/ui/controls.h"

#include <vector>

namespace nb::expr {

/// Picks a unit conversion by category and copies the start of its call, "Convert(12,", for the
/// user to finish with the argument.
class ConvertChooser : public Window {
public:
    explicit ConvertChooser(Context& context);

private:
    void chooseCategory();
    void chooseEntry();
    int code() const;

    std::vector<int> records_;

    DropDown categories_{*this, "Combo1"};
    ListBox list_{*this, "List1"};
    Label shown_{*this, "Label2"};
    Key copy_{*this, "Command1", "Copy Convert f(x) to Clipboard"};
};

} // namespace nb::expr
