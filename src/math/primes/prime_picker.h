#pragma once

#include "platform/ui/controls.h"
#include "tools/tool_window.h"

namespace nb {
class Table;
}

namespace nb::math {

/// Chooses one of the first five million primes for the calculator: from the list, by its place
/// or as the first prime not below a value.
class PrimePicker : public tools::ToolWindow {
public:
    explicit PrimePicker(const tools::Suite& suite);

private:
    Table& primes() const;
    double primeAt(int place) const;
    void selectPlace(int place);
    void showPrime();
    void findValue();
    void choose();

    ListBox list_{*this, "List1"};
    Spinner place_{*this, "Spinner1", 1, 5'000'000, "9999999"};
    NumberBox value_{*this, "Text1", "99999999"};
    Label prime_{*this, "Label3"};
    Key select_{*this, "Command1", "Select", "Select prime and close window"};
};

} // namespace nb::math
