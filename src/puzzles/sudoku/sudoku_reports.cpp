/*
 * Registers two printed layouts of the sudoku board, one plain and one with the candidate lists,
 * which differ in name, title and picture. Nothing is read at registration: the board is taken
 * from the open window when a layout is prepared, so each printing shows the board of that moment.
 */
#include "puzzles/sudoku/sudoku_reports.h"

#include "platform/core/error.h"
#include "platform/output/reports/reports.h"
#include "platform/ui/window_registry.h"
#include "puzzles/sudoku/board_picture.h"
#include "puzzles/sudoku/sudoku_window.h"

namespace nb::puzzles {
namespace {

output::Layout boardLayout(Context& context, const QString& name, bool withCandidates) {
    const auto readBoard = [&context, withCandidates](output::Layout& layout) {
        const auto* window = context.windows.find<SudokuWindow>(SudokuWindow::published);
        if (!window)
            throw Error("Open the Sudoku window first.");
        const Board board = window->board();
        int givens = 0;
        int open = 0;
        for (int index = 0; index < cellCount; ++index) {
            // A digit typed but not locked counts in neither sum, so with 30 locked digits and 5
            // typed ones the report shows 30 givens and 46 open cells.
            givens += board[index].locked && !board[index].text.isEmpty();
            open += board[index].text.isEmpty();
        }
        layout.facts = {{"Location", QString::number(window->slot())},
                        {"Givens", QString::number(givens)},
                        {"Open cells", QString::number(open)}};
        layout.picture = boardPicture(board, withCandidates);
    };
    return {.name = name,
            .title = withCandidates ? "Sudoku Puzzle with Valid Numbers" : "Sudoku Puzzle",
            .prepare = readBoard};
}

} // namespace

void addSudokuReports(Context& context) {
    output::addLayout(context, boardLayout(context, plainReport, false));
    output::addLayout(context, boardLayout(context, candidatesReport, true));
}

} // namespace nb::puzzles
