#pragma once

#include "platform/ui/controls.h"
#include "puzzles/sudoku/board_cells.h"

namespace nb::puzzles {

/// The sudoku board: the user types a puzzle, saves it in a numbered slot, which locks the givens
/// and counts each open cell's candidates, and then plays it, has it solved or asks for hints.
class SudokuWindow : public Window {
public:
    static constexpr const char* module = "sudoku2";
    static constexpr const char* published = "oSudokuFrm";

    explicit SudokuWindow(Context& context);

    /// The board as it stands, for printing.
    Board board() const { return cells_.board(); }
    /// The slot chosen in the list.
    int slot() const { return slots_.index(); }

private:
    void layOut();
    void describeKeys();
    void connectKeys();
    void addScriptMembers();

    /// Refuses a typed text that is not among the cell's candidates, with a warning; true when it stands.
    bool checkChoices(const QString& text, CellPlace place);
    /// A row of `oSingleCell`: the cell, its one candidate, and its own back colour.
    Value singleCellPart(int row, int column) const;
    bool isHidden() const { return showOrHide_.chosen() == 2; }
    void clearCells();
    void clearKey();
    void chooseSlot();
    void recall();
    void saveAndLock();
    void overwrite();
    void deleteAndClear();
    /// Enables the keys that fit what the chosen slot holds; whether it holds a puzzle.
    bool enableSlotKeys();
    void findOpen();
    void solvePuzzle();
    /// The walk alone, from the cell after the one of that row and column ((1, 0) is before all).
    void walkOnFrom(int row, int column);
    void showHint(CellPlace place);
    void playSound(int number);
    void print();
    void help();
    Table& puzzleCells() const;

    BoardCells cells_{*this};
    DropDown slots_{*this, "Combo1"};
    Label status_{*this, "Label1"};
    CheckBox withCandidates_{*this, "Check1", "With valid #'s"};
    OptionGroup showOrHide_{*this, "Optiongroup1", {"Show", "Hide"}};
    Key save_{*this, "Command1", "Save & Lock"};
    Key solve_{*this, "Command2", "Solve", "Solve the puzzle"};
    Key clear_{*this, "Command3", "Clear",
               "Clear the puzzle and enable cells to enter numbers.  Right-Click to also clear any puzzle "
               "stored in that area."};
    Key recall_{*this, "Command4", "Recall"};
    Key overwrite_{*this, "Command5", "Ovwrt", "Overwrite existing saved puzzle"};
    Key enable_{*this, "Command6", "Enable", "Enable all cells on the puzzle"};
    Key help_{*this, "Command7", "?"};
    Key print_{*this, "Command8", "Print", "Print Current Puzzle"};
    Key findOpen_{*this, "Command9", "Find Open",
                  "Find and go to the first empty location in which to enter and save a new puzzle"};
};

} // namespace nb::puzzles
