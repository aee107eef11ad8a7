#pragma once

#include <QString>

namespace nb::puzzles {

/// The numbers by which scripts play the sudoku window's sounds.
namespace sounds {
inline constexpr int solved = 1;
inline constexpr int recalled = 2;
/// Also when a hint is hidden again.
inline constexpr int cleared = 7;
/// When a hint is revealed.
inline constexpr int tick = 17;
} // namespace sounds

/// The sound of that number; empty for any other.
QString soundFor(int number);

} // namespace nb::puzzles
