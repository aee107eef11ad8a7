/*
 * Searches and shrinks the stack of waiting operators, whose bottom marker is never popped, so
 * that top() has a row to read.
 */
#include "calc/engine/operator_stack.h"

#include <algorithm>

namespace nb::calc {

std::optional<Operator> OperatorStack::after(int level) const {
    for (const Row& row : rows_) {
        // A bracket can share the level number, so rows that are not binary operators are passed
        // over.
        if (row.level == level && isBinary(row.op))
            return row.op;
    }
    return std::nullopt;
}

int OperatorStack::openBrackets() const {
    return static_cast<int>(std::ranges::count(rows_, Operator::OpenBracket, &Row::op));
}

int OperatorStack::openBracketsAt(int level) const {
    return static_cast<int>(std::ranges::count_if(
        rows_, [level](const Row& row) { return row.op == Operator::OpenBracket && row.level == level; }));
}

Operator OperatorStack::pop() {
    // On an empty stack this is the bottom marker, which is returned but not removed.
    const Operator op = top();
    if (!isEmpty())
        rows_.pop_back();
    return op;
}

} // namespace nb::calc
