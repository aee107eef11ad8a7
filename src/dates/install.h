#pragma once

namespace nb {
struct Context;
}

namespace nb::dates {

/// Registers the calendars, Date Calc, the occasion editor, their tables and their script commands.
void install(Context& context);

} // namespace nb::dates
