#pragma once

#include "platform/core/value.h"
#include "platform/script/formula.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace nb {
class Interpreter;
class Record;
class Store;
class Table;
} // namespace nb

namespace nb::expr {

/// What processing a tab's equation gave the tab to show.
struct ProcessedEquation {
    /// Why the equation could not be read; then nothing else is filled and nothing is stored.
    QString error;
    /// The equation as the tab shows it, such as "Y = A*SIN(B)".
    QString text;
    /// The names of the slots in use, the result first, as shown ("Rate").
    QStringList names;
    /// The equation with each name replaced by its slot's field, such as "y = NV2*SIN(NV3)".
    QString translated;
    /// Whether the text differs from the one processed before, which clears the result.
    bool changed = false;
};

/// The equations of the ten tabs, kept in their records: processing turns a tab's text into named
/// slots and an evaluation text over the slots' fields, which is compiled once and then evaluated
/// with the tab's record current, so that the result lands in that record.
class EquationBook {
public:
    EquationBook(Store& store, Interpreter& interpreter);

    /// The record of tab 1 to 10.
    Record tab(int number) const;

    ProcessedEquation process(int tab, const QString& text);

    /// The value of the tab's evaluation text. Errors of the evaluator are thrown.
    Value evaluate(int tab);
    /// Evaluates and stores the result with its display text and type.
    void calculate(int tab);
    /// The same for another text over the tab's fields.
    void calculate(int tab, const QString& text);
    /// Stores a value as the result: numbers as they are, texts as 1, logical values as 1 or 0.
    void storeResult(int tab, const Value& value);
    /// The result shows "0" and is 0.
    void clearResult(int tab);

    /// The decimals of the tab's decimals list: position - 1, 13 being scientific.
    int decimals(int tab) const;
    /// Chooses a decimals position (1 to 14) and formats a number result anew.
    void setDecimalsPosition(int tab, int position);

    /// The value of slot 1 to 10 of a tab.
    double slotValue(int tab, int slot) const;
    void setSlotValue(int tab, int slot, double value);

    /// The tab's evaluation text, compiled when it last changed.
    const Formula& compiled(int tab);

private:
    Store& store_;
    Interpreter& interpreter_;
    /// A table of the store stays where it is, so iterations need not find it by name at every step.
    Table& tabs_;
    struct Compiled {
        QString text;
        std::optional<Formula> formula;
    };
    std::array<Compiled, 10> compiled_;
};

/// A name or equation as the tabs show it: each blank-separated word with a capital first letter.
QString displayCase(const QString& text);

} // namespace nb::expr
