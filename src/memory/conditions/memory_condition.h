#pragma once

#include "platform/tables/record.h"

#include <QString>
#include <QStringList>

#include <optional>

/// The conditions by which the conditional windows pick cells. They are data and become a filter; no
/// entry of the user's is ever read as an expression.
namespace nb::memory {

struct DisplayedSet;

/// What is compared: the cell's value, or its number.
enum class Subject { Value = 1, Location = 2 };

/// The operators, numbered as their list shows them.
enum class Comparison {
    Greater = 1,
    AtLeast,
    Equal,
    Less,
    AtMost,
    Differs,
    Between,
    Even,
    Odd,
    Numbers, ///< The cell number is in a list.
    Labels,  ///< The label is in a list.
};

struct MemoryCondition {
    Subject subject = Subject::Value;
    Comparison comparison = Comparison::Greater;
    double first = 0;
    double second = 0;
    QString list;
    bool displayedOnly = false;
};

/// The operators of the tolerance window, numbered as its list shows them.
enum class ToleranceTest { Within = 1, Between, Above, AtLeast, Below, AtMost, Outside };

/// A value with a tolerance about it; with `Between` the tolerance is the upper bound.
struct ToleranceCondition {
    ToleranceTest test = ToleranceTest::Within;
    double value = 0;
    double tolerance = 0;
    bool displayedOnly = false;
};

/// Whether a comparison takes the first value, the second, or the list.
bool takesFirst(Comparison comparison);
bool takesSecond(Comparison comparison);
bool takesList(Comparison comparison);

/// Keeps the digits and commas of a list of cell numbers, one comma between numbers: "3, 5x,,7," gives
/// "3,5,7".
QString cleanedNumberList(const QString& text);

/// The labels of a list: split at every comma after the ends are trimmed. A trailing comma adds none.
QStringList labelListValues(const QString& text);

/// The condition in words, for a title: "Mem Values > "5.00"". Values are written by `number`.
QString conditionText(const MemoryCondition& condition, const std::function<QString(double)>& number);

/// The filter of a condition over the cells. A cell-number list that is empty or begins with a comma
/// is refused with an Error that names the cleaned list.
RecordFilter filterOf(const MemoryCondition& condition, const DisplayedSet& displayed);
RecordFilter filterOf(const ToleranceCondition& condition, const DisplayedSet& displayed);

} // namespace nb::memory
