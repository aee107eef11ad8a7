#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/layouts.h"
#include "puzzles/sudoku/board.h"
#include "puzzles/sudoku/puzzle_slots.h"

#include <array>
#include <functional>
#include <vector>

namespace nb::puzzles {

/// The 81 cells of the sudoku window and their candidate labels: what each cell holds and how it
/// looks. The window decides when; this knows how.
class BoardCells {
public:
    explicit BoardCells(Window& window);

    /// The board in nine boxes, each cell over its candidate label.
    LayoutItem layout() const;

    TextBox& cell(CellPlace place) const { return *cells_[place.index()]; }
    /// The texts as the cells show them, with the lock marks and candidate lists.
    Board board() const;
    /// Shows the texts and takes the lock marks of a board, as a solve leaves them.
    void show(const Board& board);

    /// Empties and unlocks every cell, gives every cell its own colour back and forgets the lists.
    void clear(bool hidden);
    /// Puts a stored puzzle on the cleared board. Tells whether it had a given.
    bool load(const std::vector<StoredCell>& stored);
    /// Locks every filled cell as a given.
    void lockFilled();
    void enableAll();
    /// Shows or hides the digits of the enabled cells.
    void applyLook(bool hidden);
    /// Fills or empties the candidate labels.
    void showCandidates(bool show);
    /// Writes each single-candidate cell's digit into it and locks it.
    void fillSingles();
    /// A cell marked as having a single candidate, with the colour it had before.
    struct SingleCell {
        int index;
        QColor ownColor;
    };
    const std::vector<SingleCell>& singles() const { return singles_; }
    /// A cell's candidate list as the last save or recall left it.
    const QString& candidatesOf(int index) const { return candidates_[index]; }
    /// Forgets every cell's candidate list.
    void forgetCandidates() { candidates_.fill({}); }
    /// Hides a shown digit or reveals a hidden one; true when it revealed.
    bool toggleHint(CellPlace place);

    /// The tooltip of a cell: its candidates, or nothing.
    QString tipOf(CellPlace place) const;

    /// Runs after the user has changed a cell's text.
    std::function<void(CellPlace)> typed;
    /// Runs when the user asks a cell for a hint.
    std::function<void(CellPlace)> hintAsked;

private:
    void connect(int index);
    bool moveFocus(int index, const KeyStroke& stroke);
    QColor ownColor(int index) const;

    std::array<TextBox*, cellCount> cells_{};
    std::array<Label*, cellCount> labels_{};
    std::array<bool, cellCount> locked_{};
    std::array<QString, cellCount> candidates_;
    std::vector<SingleCell> singles_;
};

} // namespace nb::puzzles
