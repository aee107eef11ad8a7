#pragma once

#include "calc/engine/operators.h"

#include <optional>
#include <vector>

namespace nb::calc {

/// The operators and open brackets that wait to be applied, above the bottom marker.
class OperatorStack {
public:
    /// The most rows in use, the bottom marker included.
    static constexpr int capacity = 14;

    /// A waiting operator with the level that it follows, or a bracket with the level it opened on.
    struct Row {
        Operator op;
        int level;
    };

    /// All rows, the bottom marker first.
    const std::vector<Row>& rows() const { return rows_; }
    Operator top() const { return rows_.back().op; }
    bool isEmpty() const { return rows_.size() == 1; }
    bool isFull() const { return std::ssize(rows_) >= capacity; }

    /// The binary operator that waits between a level and the one above it.
    std::optional<Operator> after(int level) const;

    /// How many brackets are open in all.
    int openBrackets() const;

    /// How many of the open brackets were opened on a level.
    int openBracketsAt(int level) const;

    void push(Operator op, int level) { rows_.push_back({op, level}); }

    /// Takes off the top row; the bottom marker stays.
    Operator pop();

    void clear() { rows_.resize(1); }

private:
    std::vector<Row> rows_{{Operator::Bottom, 0}};
};

} // namespace nb::calc
