/*
 * Builds the puzzle window and turns key presses, cell edits and script calls into work on the
 * board cells and the stored puzzles. Much of it runs through chooseSlot, which asks the table
 * whether the chosen slot holds a puzzle, sets the keys to match, and then recalls the puzzle or
 * clears the board. Saving, overwriting and deleting change the table first and then repeat that
 * check, so the keys follow what is stored. Script members lead to the same methods and cells,
 * with rows and columns checked before use.
 */
#include "puzzles/sudoku/sudoku_window.h"

#include "calc/names.h"
#include "dialogs/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/number_text.h"
#include "platform/core/rounding.h"
#include "platform/desktop/desktop.h"
#include "platform/output/reports/reports.h"
#include "platform/script/conversion.h"
#include "platform/tables/store.h"
#include "platform/ui/help/help_window.h"
#include "platform/ui/layouts.h"
#include "platform/ui/prompts/prompts.h"
#include "platform/ui/window_registry.h"
#include "puzzles/sudoku/puzzle_tables.h"
#include "puzzles/sudoku/sudoku_reports.h"
#include "puzzles/sudoku/sudoku_sounds.h"

namespace nb::puzzles {
namespace {

constexpr QPoint besideMainWindow{6, 10};

/// A cell that a script names by row and column.
CellPlace placeOf(int row, int column) {
    const auto onBoard = [](int line) { return line >= 1 && line <= boardSide; };
    if (!onBoard(row) || !onBoard(column))
        throw Error("A cell has a row and a column from 1 to 9.",
                    QString::number(row) + ", " + QString::number(column));
    return {row, column};
}

} // namespace

SudokuWindow::SudokuWindow(Context& context) : Window(context, "Cellwise ") {
    setName("SUDOKU2");
    setIcon(":/puzzles/pencil.svg");
    setFrame(Frame::NoMaximize);
    // slot() takes the list index as the slot number, while enableSlotKeys reads the number from
    // the item's text. The two agree as long as the table lists its slots as 1, 2, 3 and so on.
    for (Record slot : context.store[slotTable])
        slots_.addItem(slot[slotTable.number]);
    layOut();
    describeKeys();
    connectKeys();
    addScriptMembers();

    Table& stored = puzzleCells();
    stored.open();
    context.store[slotTable].open();
    onClose([&stored, &context] {
        stored.close();
        context.store[slotTable].close();
    });

    // By now the list is filled, the handlers are set and the tables are open, which chooseSlot
    // needs to look up the puzzle and load it.
    slots_.setIndex(1);
    chooseSlot();
    if (Window* mainWindow = context.windows.find(calc::mainWindowName))
        placeBeside(*mainWindow, Side::Right, besideMainWindow);
}

void SudokuWindow::layOut() {
    Row{
        cells_.layout(),
        Column{
            Group{"Puzzle", Column{Row{"Location:", Grow{slots_}}, save_, recall_, overwrite_, findOpen_}},
            Group{"Play", Column{solve_, clear_, enable_, withCandidates_, showOrHide_}},
            Row{print_, help_},
            status_,
            Stretch{},
        },
    }
        .attachTo(*this);
    fitToContent();
    solve_.setPrimary();
    status_.setBold(true);
    status_.setWordWrap();
    help_.setCompact();
    // Option 1 is Show; isHidden tests for option 2, so the order of the captions in the group
    // matters.
    showOrHide_.setChosen(1);
}

void SudokuWindow::describeKeys() {
    const std::pair<Key*, char> accessKeys[] = {{&save_, 'S'},   {&solve_, 'S'},     {&clear_, 'C'},
                                                {&recall_, 'R'}, {&overwrite_, 'O'}, {&enable_, 'E'},
                                                {&print_, 'P'},  {&findOpen_, 'F'}};
    for (const auto& [key, letter] : accessKeys)
        key->setAccessKey(QChar(letter));
    // Copied into the tooltip functions, which outlive this method; it reads the list each time it
    // is called, so they name the slot chosen by then.
    const auto entry = [this] { return slots_.text().trimmed(); };
    save_.setToolTip([this, entry] {
        return save_.isEnabled() ? "Save Puzzle in " + entry() + " and lock entered numbers"
                                 : QString("Select an open number in which to save puzzle");
    });
    recall_.setToolTip([entry] { return "Recall Unsolved Puzzle saved in Location \"" + entry() + '"'; });
    showOrHide_.option(2).setToolTip("Right-click over cell for hint when puzzle results are hidden");
}

void SudokuWindow::connectKeys() {
    cells_.typed = [this](CellPlace place) { checkChoices(cells_.cell(place).text(), place); };
    cells_.hintAsked = [this](CellPlace place) { showHint(place); };
    slots_.onChange([this] { chooseSlot(); });
    save_.onClick([this] { saveAndLock(); });
    solve_.onClick([this] { solvePuzzle(); });
    clear_.onClick([this] { clearKey(); });
    clear_.onRightClick([this] { deleteAndClear(); });
    recall_.onClick([this] { recall(); });
    overwrite_.onClick([this] { overwrite(); });
    enable_.onClick([this] { cells_.enableAll(); });
    help_.onClick([this] { help(); });
    print_.onClick([this] { print(); });
    findOpen_.onClick([this] { findOpen(); });
    withCandidates_.onChange([this] { cells_.showCandidates(withCandidates_.isChecked()); });
    showOrHide_.onAnyChange([this] { cells_.applyLook(isHidden()); });
    onKey([this](const KeyStroke& stroke) {
        if (stroke.code != keycode::f1)
            return false;
        help();
        return true;
    });
}

void SudokuWindow::addScriptMembers() {
    addMethod("checknumvalid(row, column, digit)", [this](int row, int column, const QString& digit) {
        return cells_.board().mayPlace(placeOf(row, column), digit);
    });
    addMethod("checkrow(row, digit)", [this](int row, const QString& digit) {
        // Column 1 only fills the pair: placeOf is called to check the row, and refuses one
        // outside 1 to 9.
        return cells_.board().rowLacks(placeOf(row, 1).row, digit);
    });
    addMethod("checkcolumn(column, digit)", [this](int column, const QString& digit) {
        return cells_.board().columnLacks(placeOf(1, column).column, digit);
    });
    addMethod("checkchoices(text, row, column)", [this](const QString& text, int row, int column) {
        return checkChoices(text, placeOf(row, column));
    });
    addMethod("assignobjectvars()", [this] { cells_.forgetCandidates(); });
    addProperty("nSCndx", [this] { return static_cast<int>(cells_.singles().size()); });
    addIndexed("oSingleCell(row, column)",
               [this](int row, int column) { return singleCellPart(row, column); });
    addMethod("showvalidnumbers(row, column)",
              [this](int row, int column) { return cells_.tipOf(placeOf(row, column)); });
    addMethod("showhint(row, column)", [this](int row, int column) { showHint(placeOf(row, column)); });
    addMethod("shownumbers(row, column)", [this](int row, int column) {
        return listedDigits(cells_.board()[placeOf(row, column)].candidates);
    });
    addMethod("clearcells()", [this] { clearCells(); });
    addMethod("dispvalidnumbers(show)", [this](bool show) { cells_.showCandidates(show); });
    addMethod("fillsinglecells()", [this] { cells_.fillSingles(); });
    addMethod("findfirstopen()", [this] { findOpen(); });
    addMethod("playsoundno(number)", [this](int number) { playSound(number); });
    // (1, 0) stands before the first cell, so the walk covers the whole board. Unlike the Solve
    // key it fills no single cells first, and shows neither a time nor a result message.
    addMethod("Solveit()", [this] { walkOnFrom(1, 0); });
    addMethod("CheckNextCell(row, column)", [this](int row, int column) { walkOnFrom(row, column); });
    addIndexed("Cell(row, column)",
               [this](int row, int column) { return cells_.board()[placeOf(row, column)].candidates; });
    addIndexed("onumx(row, column)",
               [this](int row, int column) { return Value(ObjectRef(cells_.cell(placeOf(row, column)))); });
}

Value SudokuWindow::singleCellPart(int row, int column) const {
    const auto& singles = cells_.singles();
    // The row here is a position in the list of marked cells, not a board row: with four marked
    // cells, rows 1 to 4 are valid and row 1 reads singles[0].
    if (row < 1 || row > static_cast<int>(singles.size()) || column < 1 || column > 3)
        throw Error("oSingleCell has a row for each marked cell and three columns.",
                    QString::number(row) + ", " + QString::number(column));
    const BoardCells::SingleCell& single = singles[row - 1];
    switch (column) {
    case 1: return ObjectRef(cells_.cell(CellPlace::at(single.index)));
    case 2: return cells_.candidatesOf(single.index);
    default: return colorNumber(single.ownColor);
    }
}

// Text stands when it is empty, when the cell has no candidate list to check against, or when the
// list contains it. With candidates "279" a typed 7 stands and a 5 is refused: the warning lists
// the choices, and the cell is emptied and gets the focus back.
bool SudokuWindow::checkChoices(const QString& text, CellPlace place) {
    TextBox& cell = cells_.cell(place);
    const QString candidates = cells_.board()[place].candidates;
    if (text.isEmpty() || candidates.isEmpty() || candidates.contains(text)) {
        // An accepted digit moves the focus on in reading order, from the end of one row to the
        // start of the next; the last cell has no successor, so the focus isn't moved.
        if (!text.isEmpty() && place.index() + 1 < cellCount)
            cells_.cell(CellPlace::at(place.index() + 1)).setFocus();
        return true;
    }
    dialogs::warnInside(context(), "Invalid Number", "Valid choices are: " + listedDigits(candidates));
    cell.setText({});
    cell.setFocus();
    return false;
}

void SudokuWindow::clearCells() {
    cells_.clear(isHidden());
    // An empty caption also closes the hints, which showHint ties to the caption.
    status_.setCaption({});
}

void SudokuWindow::clearKey() {
    clearCells();
    if (withCandidates_.isChecked()) {
        cells_.showCandidates(false);
        withCandidates_.setChecked(false);
    }
    showOrHide_.setChosen(1);
    playSound(sounds::cleared);
    // Solve comes back on in recall and saveAndLock, when a stored puzzle is on the board.
    solve_.setEnabled(false);
}

void SudokuWindow::chooseSlot() {
    if (enableSlotKeys())
        recall();
    else
        clearKey();
}

bool SudokuWindow::enableSlotKeys() {
    // Save is on exactly when Recall and Overwrite are off, so a held slot is replaced through the
    // Overwrite key, which empties it first.
    const bool holds = holdsPuzzle(puzzleCells(), clampedInt(leadingNumber(slots_.text())));
    recall_.setEnabled(holds);
    overwrite_.setEnabled(holds);
    save_.setEnabled(!holds);
    return holds;
}

void SudokuWindow::recall() {
    clearCells();
    const puzzles::StoredPuzzle stored = puzzles::storedPuzzle(puzzleCells(), slot());
    // A stored cell that isn't a digit ends the recall before anything is loaded: the board stays
    // empty and Solve is off.
    if (!stored.badDigit.isEmpty()) {
        solve_.setEnabled(false);
        context().prompts.notice(
            QString("The puzzle in location %1 is damaged: a cell holds \"%2\", which is "
                    "not a digit. Right-click Clear to empty the location.")
                .arg(slot())
                .arg(stored.badDigit));
        return;
    }
    if (stored.lostCells > 0) {
        // Writing the puzzle back puts the missing cells into the table as open ones, so the
        // repair is kept beyond this recall.
        puzzles::rewritePuzzle(puzzleCells(), slot(), stored.cells);
        context().prompts.notice(
            QString("The puzzle in location %1 had lost %2 of its cells. They are open cells now.")
                .arg(slot())
                .arg(stored.lostCells));
    }
    if (cells_.load(stored.cells))
        playSound(sounds::recalled);
    solve_.setEnabled(true);
    cells_.showCandidates(withCandidates_.isChecked());
}

void SudokuWindow::saveAndLock() {
    // The board is stored before chooseSlot runs, because chooseSlot looks in the table: once the
    // slot holds a puzzle, recall loads it back and the board on show is the stored one.
    storePuzzle(puzzleCells(), slot(), cells_.board());
    cells_.lockFilled();
    chooseSlot();
    solve_.setEnabled(true);
}

void SudokuWindow::overwrite() {
    removePuzzle(puzzleCells(), slot());
    saveAndLock();
}

void SudokuWindow::deleteAndClear() {
    removePuzzle(puzzleCells(), slot());
    clearCells();
    // The slot is empty now, so a new puzzle can be saved in it at once.
    enableSlotKeys();
}

void SudokuWindow::findOpen() {
    // An empty result means that every slot up to the list's count is taken; otherwise the number
    // found serves as the list index.
    const std::optional<int> free = firstFreeSlot(puzzleCells(), slots_.count());
    if (!free) {
        context().prompts.notice("Every location holds a puzzle. Right-click Clear to empty the chosen one.");
        return;
    }
    slots_.setIndex(*free);
    save_.setEnabled(true);
    recall_.setEnabled(false);
    chooseSlot();
}

void SudokuWindow::showHint(CellPlace place) {
    // Hints need a caption that begins with C, such as the "Complete" set after a solve, and
    // results set to Hide.
    if (!status_.caption().trimmed().startsWith('C') || !isHidden())
        return;
    playSound(cells_.toggleHint(place) ? sounds::tick : sounds::cleared);
}

void SudokuWindow::playSound(int number) {
    if (const QString sound = soundFor(number); !sound.isEmpty())
        context().desktop.sound.play(sound);
}

void SudokuWindow::print() {
    output::printReport(context(), withCandidates_.isChecked() ? candidatesReport : plainReport);
}

void SudokuWindow::help() {
    showHelp(context(), "puzzles", "Sudoku");
}

Table& SudokuWindow::puzzleCells() const {
    return context().store[puzzleTable];
}

} // namespace nb::puzzles
