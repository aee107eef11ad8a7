#pragma once

#include "expr/tables/generation.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace nb {
class Table;
}

namespace nb::expr {

/// A formula as the processor saves it, with the boxes that make its table.
struct SavedFormula {
    QString formula;
    TableRequest request;
    QString name;
};

/// The saved formulas, kept in the order of their names whatever their case, so that the list shows
/// them in the table's own order.
class FormulaBook {
public:
    explicit FormulaBook(Table& table);

    /// Drops the formulas that have no name, and puts the rest in order.
    void tidy();

    int count() const;
    QStringList names() const;
    SavedFormula at(int number) const;

    /// The first formula whose trimmed name is exactly this one, letter case counting.
    std::optional<int> find(const QString& name) const;
    /// Stores the formula over `number`, or as a new one, and marks it as saved last.
    void save(const SavedFormula& formula, std::optional<int> number);
    void rename(int number, const QString& name);
    void remove(int number);
    /// Where the formula saved or renamed last stands now; 1 when none is marked.
    int justSaved() const;

private:
    void markNone();
    void sortByName();

    Table& table_;
};

} // namespace nb::expr
