/*
 * Makes a report picture whose paint function draws the cells first and the lines over them. The
 * function holds its own copy of the board, so the picture does not depend on the caller's board
 * once it is made. Lengths are in the painter's units: 48 a cell and 432 for nine.
 */
#include "puzzles/sudoku/board_picture.h"

#include <QFont>
#include <QPainter>
#include <QPen>

namespace nb::puzzles {
namespace {

constexpr double cellSide = 48;
constexpr double boardPixels = cellSide * boardSide;
constexpr double thinLine = 1;
constexpr double thickLine = 3;
constexpr int digitPixels = 26;
constexpr int candidatePixels = 10;

void drawLines(QPainter& painter) {
    for (int line = 0; line <= boardSide; ++line) {
        painter.setPen(QPen(Qt::black, line % 3 == 0 ? thickLine : thinLine));
        const double at = line * cellSide;
        painter.drawLine(QPointF(at, 0), QPointF(at, boardPixels));
        painter.drawLine(QPointF(0, at), QPointF(boardPixels, at));
    }
}

void drawCells(QPainter& painter, const Board& board, bool withCandidates) {
    QFont digitFont = painter.font();
    digitFont.setPixelSize(digitPixels);
    QFont candidateFont = painter.font();
    candidateFont.setPixelSize(candidatePixels);
    for (int index = 0; index < cellCount; ++index) {
        const CellPlace place = CellPlace::at(index);
        const QRectF area((place.column - 1) * cellSide, (place.row - 1) * cellSide, cellSide, cellSide);
        const BoardCell& cell = board[index];
        if (!cell.text.isEmpty()) {
            painter.setFont(digitFont);
            painter.setPen(cell.locked ? Qt::black : QColor(0, 0, 128));
            painter.drawText(area, Qt::AlignCenter, cell.text);
        } else if (withCandidates && !cell.candidates.isEmpty()) {
            painter.setFont(candidateFont);
            painter.setPen(QColor(0, 0, 160));
            constexpr double inset = 3;
            // The candidates are run together without spaces, so the text must be allowed to wrap
            // between any two of them once it is wider than 48 - 2 * 3 = 42 units.
            painter.drawText(area.adjusted(inset, inset, -inset, -inset),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere, cell.candidates);
        }
    }
}

} // namespace

output::ReportPicture boardPicture(const Board& board, bool withCandidates) {
    return {.size = {boardPixels + thickLine, boardPixels + thickLine},
            .paint = [board, withCandidates](QPainter& painter) {
                // A pen is centred on its path, so half of an outer line would fall outside the
                // picture. The shift of 1.5 puts the left edge at 0 to 3 and the right one at 432
                // to 435, which is the full size given above.
                painter.translate(thickLine / 2, thickLine / 2);
                drawCells(painter, board, withCandidates);
                drawLines(painter);
            }};
}

} // namespace nb::puzzles
