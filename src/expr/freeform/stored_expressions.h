#pragma once

#include <QString>

namespace nb {
class Table;
}

namespace nb::expr {

/// The free-form calculator's distinct expressions, counted from 1 in the order they came. Two are
/// the same when they are equal but for blanks at their ends; letter case counts.
class StoredExpressions {
public:
    explicit StoredExpressions(Table& table) : table_(table) {}

    int count() const;
    QString at(int position) const;
    /// The position of the expression, or 0.
    int find(const QString& expression) const;
    /// Appends the expression unless it is stored, and gives its position.
    int add(const QString& expression);
    /// Removes the expression, and tells whether it was stored.
    bool remove(const QString& expression);
    void clear();

private:
    Table& table_;
};

} // namespace nb::expr
