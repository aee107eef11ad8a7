#pragma once

#include <QString>

#include <optional>

namespace nb {
class Table;
}

namespace nb::expr {

/// What is done to the rows of the table of functions, apart from any window.
bool anyTicked(Table& functions);
void untickAll(Table& functions);
/// Ticks every row whose name holds the part, whatever its case; an empty part ticks nothing.
void tickByName(Table& functions, const QString& part);
/// Empties the rows that are ticked, or else those whose name holds the part.
void clearRows(Table& functions, bool tickedOnly, const QString& part);

/// A saved formula to copy into the list.
struct FormulaToCopy {
    QString name;
    QString formula;
    double begin = 0;
    double step = 0;
    double steps = 0;
};
/// Copies into the first ticked row, or the first without a formula. Gives the row, or nothing
/// when no row qualifies.
std::optional<int> copyIntoList(Table& functions, const FormulaToCopy& saved, bool toFirstTicked);

/// Ticks the rows of a list such as "3, 7,x12": digits make numbers, commas end them.
void tickListed(Table& functions, const QString& list);
/// Ticks by items split at commas and blanks: a number ticks its row, other text the rows whose
/// name holds it.
void tickByNumberOrName(Table& functions, const QString& list);
void tickItem(Table& functions, const QString& item);

/// The rows that scripts may address.
constexpr int scriptRows = 100;

} // namespace nb::expr
