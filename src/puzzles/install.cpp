/*
 * Hands the puzzles to the shared context: tables and settings, then window types, reports and
 * script commands. The commands hold a reference to the context's window registry and look windows
 * up in it when they run, so the registry must still exist at that time.
 */
#include "puzzles/install.h"

#include "platform/script/routines.h"
#include "platform/tables/store.h"
#include "platform/ui/context.h"
#include "platform/ui/window_registry.h"
#include "puzzles/aphorisms/aphorism_window.h"
#include "puzzles/aphorisms/picture_window.h"
#include "puzzles/aphorisms/saying_report.h"
#include "puzzles/sudoku/puzzle_tables.h"
#include "puzzles/sudoku/sudoku_reports.h"
#include "puzzles/sudoku/sudoku_window.h"

namespace nb::puzzles {
namespace {

void addRoutines(Context& context) {
    const auto routines = context.routines.category("Puzzles");
    WindowRegistry& windows = context.windows;
    routines.add(
        "OpenSudoku()",
        [&windows] {
            if (!windows.isOpen(SudokuWindow::published))
                windows.open(SudokuWindow::module);
        },
        "Opens the sudoku window unless it is open.");
    routines.add(
        "OpenAphorismsScreen(lStartCycle, nDelay)",
        [&windows](const Value& startCycle, const Value& delay) {
            // When the window is already open, both arguments are dropped: a second call changes
            // neither its cycle nor its delay.
            if (!windows.isOpen(AphorismWindow::published))
                windows.open(AphorismWindow::module, {startCycle, delay});
        },
        "Opens the aphorism window, starting its cycle at once if asked, with that many seconds between "
        "sayings.");
    routines.add(
        "CloseAphorismsScreen()", [&windows] { windows.close(AphorismWindow::published); },
        "Closes the aphorism window if it is open.");
}

} // namespace

void install(Context& context) {
    context.store.declare(puzzleTable, slotTable, sayingTable, lastSaying, cycleSeconds, intervalShown);
    context.windows.add<SudokuWindow>({SudokuWindow::module, SudokuWindow::published});
    context.windows.add<AphorismWindow>({AphorismWindow::module, AphorismWindow::published});
    // Unlike the two windows above, this one has an empty second entry and allows many instances,
    // so it has no published name by which a command could check or close it.
    context.windows.add<PictureWindow>({PictureWindow::module, {}, Instances::Many});
    addSudokuReports(context);
    addSayingReport(context);
    addRoutines(context);
}

} // namespace nb::puzzles
