#pragma once

#include <QString>

namespace nb::puzzles {

/// The sound that the sudoku window plays under a number: 1 when a solve has ended, 2 when a
/// puzzle is recalled, 7 when the board is cleared or a hint hidden, 17 when a hint is revealed.
/// Empty for any other number.
QString soundFor(int number);

} // namespace nb::puzzles
