#pragma once

#include "platform/ui/controls.h"

namespace nb::math {

/// Turns a local fuel price per litre into US dollars per US gallon.
class FuelWindow : public Window {
public:
    explicit FuelWindow(Context& context);

private:
    Label heading_{*this, "Label1", "Convert local price in liters to dollars per gallon"};
    NumberBox price_{*this, "Text1", "999.99"};
    NumberBox rate_{*this, "Text2", "999.999"};
    Key calculate_{*this, "Command1", "Calc $/gal"};
    Label result_{*this, "Label4"};
};

} // namespace nb::math
