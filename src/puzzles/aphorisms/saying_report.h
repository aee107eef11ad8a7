#pragma once

namespace nb {
struct Context;
}

namespace nb::puzzles {

/// Adds the report of every saying in the order that the window shows them.
void addSayingReport(Context& context);

} // namespace nb::puzzles
