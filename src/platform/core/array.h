#pragma once

#include "platform/core/value.h"

#include <vector>

namespace nb {

/// An array of one or two dimensions, counted from 1. New elements hold the false flag.
class Array {
public:
    static constexpr int maxElements = 2'000'000;

    /// With 0 columns the array has one dimension.
    explicit Array(int rows, int columns = 0);

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    int size() const { return static_cast<int>(elements_.size()); }

    /// Changes the shape. The elements keep their order, row after row.
    void resize(int rows, int columns = 0);
    void fill(const Value& value);

    /// One index counts through all elements, row after row. An index out of range throws.
    Value& at(int index);
    Value& at(int row, int column);

    std::span<Value> elements() { return elements_; }

private:
    std::vector<Value> elements_;
    int rows_ = 0;
    int columns_ = 0;
};

} // namespace nb
