/*
 * Applies the sudoku rule to the texts of a board. computeCandidates() asks possibleDigits() about
 * each empty cell, which tries the digits 1 to 9 through mayPlace(), and that tests the row, the
 * column and then the box. Lock marks play no part: a digit typed by the user blocks its
 * neighbours just as a given does.
 */
#include "puzzles/sudoku/board.h"

#include <QStringList>

namespace nb::puzzles {
namespace {

constexpr int boxSide = 3;

int boxStart(int line) {
    return (line - 1) / boxSide * boxSide + 1;
}

} // namespace

bool Board::rowLacks(int row, const QString& digit) const {
    for (int column = 1; column <= boardSide; ++column) {
        if ((*this)[CellPlace{row, column}].text == digit)
            return false;
    }
    return true;
}

bool Board::columnLacks(int column, const QString& digit) const {
    for (int row = 1; row <= boardSide; ++row) {
        if ((*this)[CellPlace{row, column}].text == digit)
            return false;
    }
    return true;
}

bool Board::mayPlace(CellPlace place, const QString& digit) const {
    if (!rowLacks(place.row, digit) || !columnLacks(place.column, digit))
        return false;
    const auto holds = [&](int row, int column) { return (*this)[CellPlace{row, column}].text == digit; };
    const int top = boxStart(place.row);
    const int left = boxStart(place.column);
    for (int row = top; row < top + boxSide; ++row) {
        for (int column = left; column < left + boxSide; ++column) {
            if (holds(row, column))
                return false;
        }
    }
    return true;
}

QString Board::possibleDigits(CellPlace place) const {
    QString digits;
    for (char digit = '1'; digit <= '9'; ++digit) {
        if (mayPlace(place, QString(QChar(digit))))
            digits += QChar(digit);
    }
    return digits;
}

void Board::computeCandidates() {
    std::array<QString, cellCount> lists;
    for (int index = 0; index < cellCount; ++index) {
        if (cells_[index].text.isEmpty())
            lists[index] = possibleDigits(CellPlace::at(index));
    }
    // Filled cells have an empty entry in the lists, so this also wipes candidates they held from
    // before.
    for (int index = 0; index < cellCount; ++index)
        cells_[index].candidates = lists[index];
}

QString listedDigits(const QString& digits) {
    QStringList each;
    for (const QChar digit : digits)
        each << QString(digit);
    return each.join(", ");
}

} // namespace nb::puzzles
