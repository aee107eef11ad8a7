/*
 * Keeps the elements of one or two dimensions in one flat list, row after row, and throws on a bad
 * shape or index.
 */
#include "platform/core/array.h"

#include "platform/core/error.h"

#include <algorithm>

namespace nb {
namespace {

void checkIndex(int index, int count) {
    if (index < 1 || index > count)
        throw Error(QString("The index %1 is outside the range 1 to %2.").arg(index).arg(count));
}

} // namespace

Array::Array(int rows, int columns) {
    resize(rows, columns);
}

void Array::resize(int rows, int columns) {
    // Counted in 64 bits so that large arguments cannot overflow before the check. A refused shape
    // leaves the array as it was.
    const qint64 count = qint64{rows} * std::max(columns, 1);
    if (rows < 1 || columns < 0 || count > maxElements)
        throw Error(QString("An array holds from 1 to %1 elements.").arg(maxElements));
    elements_.resize(count, Value(false));
    rows_ = rows;
    columns_ = columns;
}

void Array::fill(const Value& value) {
    std::ranges::fill(elements_, value);
}

Value& Array::at(int index) {
    checkIndex(index, size());
    return elements_[index - 1];
}

Value& Array::at(int row, int column) {
    const int width = std::max(columns_, 1);
    checkIndex(row, rows_);
    checkIndex(column, width);
    // With 4 columns, row 2 and column 3 lead to (2 - 1) * 4 + 3 - 1 = 6, the seventh element.
    return elements_[(row - 1) * width + column - 1];
}

} // namespace nb
