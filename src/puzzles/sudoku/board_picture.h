#pragma once

#include "platform/output/reports/layout.h"
#include "puzzles/sudoku/board.h"

namespace nb::puzzles {

/// The board drawn for paper: thick lines round the boxes, the digits, and, if asked, each open
/// cell's candidates small in its corner.
output::ReportPicture boardPicture(const Board& board, bool withCandidates);

} // namespace nb::puzzles
