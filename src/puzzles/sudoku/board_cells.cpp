/*
 * Keeps the text boxes and labels of the board and, under the same index from 0, a lock mark and a
 * candidate list for each cell. board() copies texts, marks and lists out; show() writes back
 * texts and marks but leaves the lists alone. A stored puzzle goes in through clear() and then
 * load(), and clear() later undoes the colours that load() changed. Typing and requests for hints
 * leave through the two callbacks, which may be unset.
 */
#include "puzzles/sudoku/board_cells.h"

namespace nb::puzzles {
namespace {

constexpr QColor navy{0, 0, 128};
constexpr QColor singleCandidate{150, 150, 255};
constexpr QColor candidateText{0, 0, 160};
constexpr QColor plainBox = colors::white;
constexpr QColor shadedBox{230, 236, 250};

constexpr int cellPixels = 40;
constexpr double digitPoints = 16;
constexpr double candidatePoints = 7;
constexpr int boxGap = 6;

/// The cells that give a hint at a left click too: the first six of row 5.
bool hintsAtLeftClick(int index) {
    // By CellPlace::at(), index 36 is row 36 / 9 + 1 = 5, column 1, and index 41 is column 6 of
    // the same row.
    constexpr int first = 36;
    constexpr int last = 41;
    return index >= first && index <= last;
}

QString nameOf(const char* stem, int index) {
    return stem + QString::number(index + 1);
}

QString labelNameOf(CellPlace place) {
    // Row and column are single digits, so no two names coincide: row 2, column 7 is VN27.
    return "VN" + QString::number(place.row) + QString::number(place.column);
}

} // namespace

BoardCells::BoardCells(Window& window) {
    for (int index = 0; index < cellCount; ++index) {
        TextBox& cell = window.add<TextBox>(nameOf("Text", index));
        cell.setMaxLength(1);
        cell.setPattern("[0-9]");
        cell.setAlignment(Qt::AlignCenter);
        cell.setFontSize(digitPoints);
        cell.setFixedSize(cellPixels, cellPixels);
        cell.selectOnEntry();
        cell.paintExactColors();
        cell.setColors(ownColor(index), navy);
        cells_[index] = &cell;

        Label& label = window.add<Label>(labelNameOf(CellPlace::at(index)));
        label.setFontSize(candidatePoints);
        label.setAlignment(Qt::AlignCenter);
        label.setFixedWidth(cellPixels);
        // A cell may have all nine candidates, and each digit of the list must show.
        label.fitFiguresTo("123456789");
        label.paintExactColors();
        label.setForeColor(candidateText);
        labels_[index] = &label;
        connect(index);
    }
}

LayoutItem BoardCells::layout() const {
    Grid grid;
    grid.spacing(2);
    const auto gridLine = [](int line) { return line + line / 3; };
    for (int index = 0; index < cellCount; ++index) {
        const CellPlace place = CellPlace::at(index);
        grid.add(Column{*cells_[index], *labels_[index]}.spacing(0), gridLine(place.row - 1),
                 gridLine(place.column - 1));
    }
    for (const int gap : {3, 7}) {
        grid.add(Space{boxGap}, gap, 0);
        grid.add(Space{boxGap}, 0, gap);
    }
    return grid;
}

void BoardCells::connect(int index) {
    TextBox& cell = *cells_[index];
    const CellPlace place = CellPlace::at(index);
    // The handlers keep the address of this object, so it must not move while the cells can still
    // call them. They test the callback when the event comes, which lets the window set it after
    // construction.
    cell.onChange([this, place] {
        if (typed)
            typed(place);
    });
    cell.setToolTip([this, place] { return tipOf(place); });
    cell.onRightClick([this, place] {
        if (hintAsked)
            hintAsked(place);
    });
    if (hintsAtLeftClick(index)) {
        cell.onClick([this, place] {
            if (hintAsked)
                hintAsked(place);
        });
    }
    cell.onKey([this, index](const KeyStroke& stroke) { return moveFocus(index, stroke); });
}

// An arrow key returns true even at the edge, where the focus stays put. Left and right run on
// across row ends: left from index 9 (row 2, column 1) goes to index 8 (row 1, column 9), while up
// from index 4 gives -5 and does nothing.
bool BoardCells::moveFocus(int index, const KeyStroke& stroke) {
    int next = index;
    switch (stroke.code) {
    case keycode::left: next = index - 1; break;
    case keycode::right: next = index + 1; break;
    case keycode::up: next = index - boardSide; break;
    case keycode::down: next = index + boardSide; break;
    default: return false;
    }
    if (next >= 0 && next < cellCount)
        cells_[next]->setFocus();
    return true;
}

QColor BoardCells::ownColor(int index) const {
    const CellPlace place = CellPlace::at(index);
    // Boxes alternate as on a chessboard: row 1, column 4 gives 0 + 1, odd and shaded; row 5,
    // column 5 gives 1 + 1, even and plain.
    const bool shaded = ((place.row - 1) / 3 + (place.column - 1) / 3) % 2 == 1;
    return shaded ? shadedBox : plainBox;
}

Board BoardCells::board() const {
    Board board;
    for (int index = 0; index < cellCount; ++index)
        board[index] = {cells_[index]->text(), locked_[index], candidates_[index]};
    return board;
}

void BoardCells::show(const Board& board) {
    for (int index = 0; index < cellCount; ++index) {
        // Writes just the texts that differ, so showing a board that has barely changed touches
        // few boxes.
        if (cells_[index]->text() != board[index].text)
            cells_[index]->setText(board[index].text);
        locked_[index] = board[index].locked;
    }
}

void BoardCells::clear(bool hidden) {
    // The cells' own colours must be back before the loop below reads backColor(). A hidden digit
    // takes its background's colour, and would otherwise take the single-candidate colour and
    // stand out once the cell had its own again.
    for (const SingleCell& single : singles_)
        cells_[single.index]->setBackColor(single.ownColor);
    singles_.clear();
    for (int index = 0; index < cellCount; ++index) {
        TextBox& cell = *cells_[index];
        cell.setText({});
        cell.setEnabled(true);
        cell.setBold(false);
        cell.setCursor(Qt::PointingHandCursor);
        cell.setForeColor(hidden ? cell.backColor() : navy);
        candidates_[index].clear();
        locked_[index] = false;
    }
}

// Needs a cleared board: an open cell is enabled here, but its lock mark, bold face and cursor are
// left as found, so a former given would stay locked. Each place must lie on the board, for its
// index is used unchecked.
bool BoardCells::load(const std::vector<StoredCell>& stored) {
    bool hadGiven = false;
    for (const StoredCell& each : stored) {
        const int index = each.place.index();
        TextBox& cell = *cells_[index];
        cell.setText(each.digit);
        cell.setEnabled(each.digit.isEmpty());
        if (!each.digit.isEmpty()) {
            cell.setBold(true);
            cell.setCursor(Qt::ForbiddenCursor);
            locked_[index] = true;
            hadGiven = true;
        }
        candidates_[index] = each.candidates;
        if (each.candidates.size() == 1) {
            // The colour is saved before the next line replaces it. A second load() without
            // clear() would save the highlight as the cell's own colour.
            singles_.push_back({index, cell.backColor()});
            cell.setBackColor(singleCandidate);
        }
    }
    return hadGiven;
}

void BoardCells::lockFilled() {
    for (int index = 0; index < cellCount; ++index) {
        TextBox& cell = *cells_[index];
        if (!cell.text().isEmpty()) {
            cell.setEnabled(false);
            cell.setBold(true);
            cell.setCursor(Qt::ForbiddenCursor);
            locked_[index] = true;
        }
    }
}

void BoardCells::enableAll() {
    for (TextBox* cell : cells_)
        cell->setEnabled(true);
}

void BoardCells::applyLook(bool hidden) {
    for (TextBox* cell : cells_) {
        // Disabled cells are skipped and keep the text colour they have; after enableAll() the
        // givens take part too.
        if (cell->isEnabled())
            cell->setForeColor(hidden ? cell->backColor() : navy);
    }
}

void BoardCells::showCandidates(bool show) {
    for (int index = 0; index < cellCount; ++index)
        labels_[index]->setCaption(show ? candidates_[index] : QString());
}

void BoardCells::fillSingles() {
    for (const SingleCell& single : singles_) {
        // The digit comes from the candidate list, as singles_ holds an index and a colour, so
        // this has to run before forgetCandidates().
        cells_[single.index]->setText(candidates_[single.index]);
        locked_[single.index] = true;
    }
}

bool BoardCells::toggleHint(CellPlace place) {
    TextBox& cell = this->cell(place);
    // The text colour is itself the record of whether a digit is hidden: navy means shown,
    // anything else hidden. Code that gives an enabled cell another text colour would upset this
    // test.
    const bool reveal = cell.foreColor() != navy;
    cell.setForeColor(reveal ? navy : cell.backColor());
    return reveal;
}

QString BoardCells::tipOf(CellPlace place) const {
    const QString& digits = candidates_[place.index()];
    return digits.isEmpty() ? QString() : "Valid Entries: \r " + listedDigits(digits);
}

} // namespace nb::puzzles
