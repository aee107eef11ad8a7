#pragma once

namespace nb {
struct Context;
}

namespace nb::puzzles {

/// Registers the sudoku window, the aphorism and picture windows, their tables, reports and
/// script commands.
void install(Context& context);

} // namespace nb::puzzles
