#pragma once

namespace nb {
struct Context;
}

namespace nb::dates {

/// Registers the script commands that drive Date Calc, the occasion editor and the date picker.
void addRoutines(Context& context);

} // namespace nb::dates
