#pragma once

namespace nb {
struct Context;
}

namespace nb::dates {

/// Registers the report layout `Importantdates`.
void addOccasionReport(Context& context);

/// Marks the next occasion, then previews and prints the list.
void printOccasions(Context& context);

} // namespace nb::dates
