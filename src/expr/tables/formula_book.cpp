/*
 * Keeps saved formulas as rows of a table that it refers to but does not own, converting between
 * rows and SavedFormula. A formula's number is its place in the table, so saving or renaming can
 * change the numbers of others too; justSaved then finds the one just written by its mark.
 * markNone runs before each new mark, so the book never marks two rows.
 */
#include "expr/tables/formula_book.h"

#include "expr/tables/result_tables.h"
#include "platform/tables/table.h"

namespace nb::expr {

FormulaBook::FormulaBook(Table& table) : table_(table) {}

void FormulaBook::tidy() {
    table_.removeIf([](Record record) { return record[formulaTable.name].trimmed().isEmpty(); });
    sortByName();
}

int FormulaBook::count() const {
    return table_.count();
}

QStringList FormulaBook::names() const {
    QStringList names;
    for (Record record : table_)
        names.append(record[formulaTable.name]);
    return names;
}

SavedFormula FormulaBook::at(int number) const {
    const Record record = table_.at(number);
    // Stored method and comparison numbers are forced into 1 to 7, the range of both enums: a 0
    // gives the first entry and a 9 the last.
    return {
        .formula = record[formulaTable.formula],
        .request =
            {
                .method =
                    static_cast<Method>(std::clamp(static_cast<int>(record[formulaTable.method]), 1, 7)),
                .begin = record[formulaTable.begin],
                .increment = record[formulaTable.increment],
                .limit = record[formulaTable.limit],
                .x = record[formulaTable.x],
                .comparison = static_cast<Comparison>(
                    std::clamp(static_cast<int>(record[formulaTable.comparison]), 1, 7)),
            },
        .name = record[formulaTable.name],
    };
}

std::optional<int> FormulaBook::find(const QString& name) const {
    // Both sides are trimmed because save and rename store the name as given, outer spaces
    // included.
    const QString wanted = name.trimmed();
    for (Record record : table_) {
        if (record[formulaTable.name].trimmed() == wanted)
            return record.number();
    }
    return std::nullopt;
}

void FormulaBook::save(const SavedFormula& formula, std::optional<int> number) {
    markNone();
    Record record = number ? table_.at(*number) : table_.append();
    const TableRequest& request = formula.request;
    record.set(formulaTable.formula, formula.formula.trimmed());
    record.set(formulaTable.method, static_cast<int>(request.method));
    record.set(formulaTable.begin, request.begin);
    record.set(formulaTable.increment, request.increment);
    record.set(formulaTable.limit, request.limit);
    record.set(formulaTable.comparison, static_cast<int>(request.comparison));
    record.set(formulaTable.name, formula.name);
    record.set(formulaTable.x, request.x);
    record.set(formulaTable.justSaved, true);
    // Must come after the name is written, as that is the sort key. From here on `number` may
    // belong to another formula.
    sortByName();
}

void FormulaBook::rename(int number, const QString& name) {
    markNone();
    Record record = table_.at(number);
    record.set(formulaTable.name, name);
    record.set(formulaTable.justSaved, true);
    sortByName();
}

// The other rows keep their order, so no sort is needed. If the marked row goes, justSaved falls
// back to 1.
void FormulaBook::remove(int number) {
    table_.remove(number);
}

int FormulaBook::justSaved() const {
    for (Record record : table_) {
        if (record[formulaTable.justSaved])
            return record.number();
    }
    return 1;
}

void FormulaBook::markNone() {
    for (Record record : table_)
        record.set(formulaTable.justSaved, false);
}

// The keys are upper-case copies, so "beta" comes before "Gamma" while the stored names keep their
// case.
void FormulaBook::sortByName() {
    table_.sort({SortKey([](Record record) { return Value(record[formulaTable.name].toUpper()); })});
}

} // namespace nb::expr
