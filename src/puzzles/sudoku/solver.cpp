/*
 * Solves a board by depth-first search with backtracking, trying in each open cell the digits of
 * its candidate list. solve() builds a Walk, which treats locked cells and those before firstIndex
 * as fixed and notes the digits used in each row, column and box as bits. run() goes forward when
 * a digit fits and back when a cell has none left, and show() copies the digits to the board. The
 * lists must be filled beforehand, as one open cell without candidates ends the solve with no
 * solution.
 */
#include "puzzles/sudoku/solver.h"

#include "platform/core/number_text.h"

#include <cstdint>
#include <vector>

namespace nb::puzzles {
namespace {

using Mask = std::uint16_t;

/// How many placements pass between two looks at the progress.
constexpr int stepsBetweenProgress = 4096;

int digitOf(const QString& text) {
    return text.size() == 1 && text[0] >= '1' && text[0] <= '9' ? text[0].unicode() - '0' : 0;
}

int boxOf(int index) {
    const int row = index / boardSide;
    const int column = index % boardSide;
    // Boxes count from 0, row by row: index 40 has row 4 and column 4 from 0, so 4 / 3 * 3 + 4 / 3
    // = 4, the middle box.
    return row / 3 * 3 + column / 3;
}

/// The walk on digits and masks, which place and test a digit in a few instructions each.
class Walk {
public:
    Walk(const Board& board, int firstIndex) {
        for (int index = 0; index < cellCount; ++index) {
            // The present text of a walked cell is ignored, so the search starts with it empty. A
            // fixed cell whose digit already stands in its row, column or box sets clash_ instead.
            if (!board[index].locked && index >= firstIndex) {
                open_.push_back(Open{index, {}, 0});
                for (const QChar character : board[index].candidates) {
                    // There is room for nine digits, so a list must not hold more than that.
                    if (const int digit = digitOf(QString(character)))
                        open_.back().candidates[open_.back().count++] = static_cast<std::uint8_t>(digit);
                }
            } else if (const int digit = digitOf(board[index].text); digit && !take(index, digit)) {
                clash_ = true;
            }
        }
    }

    bool isHopeless() const {
        if (clash_)
            return true;
        for (const Open& cell : open_) {
            if (cell.count == 0)
                return true;
        }
        return false;
    }

    SolveOutcome run(Board& board, const SolveProgress& progress) {
        const int openCount = static_cast<int>(open_.size());
        // tried[p] is the next candidate to test at position p. The extra entry takes the 0
        // written when the walk steps past the last cell.
        std::vector<int> tried(openCount + 1, 0);
        int position = 0;
        int untilProgress = stepsBetweenProgress;
        while (position < openCount) {
            Open& cell = open_[position];
            int& next = tried[position];
            while (next < cell.count && !fits(cell.index, cell.candidates[next]))
                ++next;
            if (next < cell.count) {
                // The loop above has just tested the digit, so take() succeeds. The increment
                // moves past it at once, so that a later return to this cell goes on with the
                // following candidate.
                take(cell.index, cell.candidates[next++]);
                tried[++position] = 0;
                if (progress && --untilProgress == 0) {
                    untilProgress = stepsBetweenProgress;
                    // The board is brought up to date before the callback sees it. A callback that
                    // returns true ends the run with these digits left on the board.
                    show(board);
                    if (progress(board))
                        return SolveOutcome::Stopped;
                }
                continue;
            }
            // The first cell has run out of candidates and nothing is placed any more, so solve()
            // then leaves the walked cells empty.
            if (position == 0)
                return SolveOutcome::NoSolution;
            --position;
            // Frees the digit but leaves tried[position] alone, so the cell resumes after the
            // digit that led nowhere.
            release(open_[position].index);
        }
        return SolveOutcome::Solved;
    }

    /// Writes the digits of the cells it walks onto the board.
    void show(Board& board) const {
        for (const Open& cell : open_)
            board[cell.index].text =
                digits_[cell.index] ? QString(QChar('0' + digits_[cell.index])) : QString();
    }

private:
    struct Open {
        int index;
        std::uint8_t candidates[boardSide];
        int count;
    };

    bool fits(int index, int digit) const {
        // A digit sets the bit of its own number, so 5 is 1 << 5 = 32. Joining the three masks
        // shows in one test whether the row, the column or the box has it.
        const Mask bit = Mask(1U << digit);
        return !((rows_[index / boardSide] | columns_[index % boardSide] | boxes_[boxOf(index)]) & bit);
    }

    bool take(int index, int digit) {
        if (!fits(index, digit))
            return false;
        const Mask bit = Mask(1U << digit);
        rows_[index / boardSide] |= bit;
        columns_[index % boardSide] |= bit;
        boxes_[boxOf(index)] |= bit;
        digits_[index] = static_cast<std::uint8_t>(digit);
        return true;
    }

    void release(int index) {
        // The mask comes from digits_, so that entry may be zeroed only afterwards. Clearing the
        // bit is right because fits() lets a digit into a row, column or box just once.
        const Mask keep = Mask(~(1U << digits_[index]));
        rows_[index / boardSide] &= keep;
        columns_[index % boardSide] &= keep;
        boxes_[boxOf(index)] &= keep;
        digits_[index] = 0;
    }

    std::vector<Open> open_;
    Mask rows_[boardSide] = {};
    Mask columns_[boardSide] = {};
    Mask boxes_[boardSide] = {};
    std::uint8_t digits_[cellCount] = {};
    bool clash_ = false;
};

} // namespace

void fillSingleCells(Board& board) {
    for (int index = 0; index < cellCount; ++index) {
        BoardCell& cell = board[index];
        // The digit is not tested against the neighbours here. If two such cells clash, the Walk
        // finds it when it takes them as fixed.
        if (!cell.locked && cell.candidates.size() == 1) {
            cell.text = cell.candidates;
            cell.locked = true;
        }
    }
}

SolveOutcome solve(Board& board, const SolveProgress& progress, int firstIndex) {
    Walk walk(board, firstIndex);
    // Empties the walked cells on the board before the check, so a hopeless board also comes back
    // without their old digits.
    walk.show(board);
    if (walk.isHopeless())
        return SolveOutcome::NoSolution;
    const SolveOutcome outcome = walk.run(board, progress);
    // A stopped run has already written its digits, just before it asked the callback.
    if (outcome != SolveOutcome::Stopped)
        walk.show(board);
    return outcome;
}

QString elapsedText(double seconds) {
    constexpr int width = 5;
    return fixedText(seconds, 2, width).rightJustified(width) + " Seconds";
}

} // namespace nb::puzzles
