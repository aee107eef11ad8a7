#pragma once

namespace nb {
struct Context;
}

namespace nb::puzzles {

/// The printed board, without and with the candidate lists.
inline constexpr const char* plainReport = "Sudoku";
inline constexpr const char* candidatesReport = "Sudoku2";

/// Adds both layouts. They print the board of the open sudoku window.
void addSudokuReports(Context& context);

} // namespace nb::puzzles
