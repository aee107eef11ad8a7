#pragma once

#include "platform/script/formula.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace nb::expr {

/// The ways of making a table from a formula, in the order of the method list.
enum class Method {
    Count = 1,   ///< x from the begin value, a given number of times
    Range,       ///< x from the begin value up to an end value
    WhileY,      ///< x steps on while y passes the test
    WhileChange, ///< x steps on while the change of y passes the test; x holds the row number
    Iterate,     ///< each new x is the previous y, while y passes the test
    Pair,        ///< y and z from two formulas, a given number of times
    Sum,         ///< the terms of a sum over n at a fixed x, with their running total
};

/// The tests of the loop methods, in the order of their list.
enum class Comparison { Greater = 1, GreaterOrEqual, Equal, NotEqual, Less, LessOrEqual, Differs };

/// The texts of the comparison list, in its order.
const QStringList& comparisonTexts();
bool holds(Comparison comparison, double left, double right);

/// What the window's boxes ask for.
struct TableRequest {
    Method method = Method::Count;
    double begin = 0;
    double increment = 0;
    /// The count, the end value or the threshold, by method.
    double limit = 0;
    /// The fixed x of a sum.
    double x = 0;
    Comparison comparison = Comparison::Greater;
};

/// One row of a made table; z only in a pair table.
struct TableRow {
    double x = 0;
    double y = 0;
    double z = 0;
};

/// The formulas of a table: y of x (and n in a sum), and z of x for a pair table.
struct TableFormulas {
    std::function<double(double x, double n)> y;
    std::function<double(double x)> z;
    /// y again, where it is a formula of x alone, and a sum's term as a formula of x and n: a table
    /// then evaluates it for a block of rows at a time.
    std::optional<Formula> yOfX;
    std::optional<Formula> termOfXAndN;
};

/// The rows that the loop methods make before their closing row.
inline constexpr int loopRowLimit = 10000;
/// The most rows that any table holds. The rows stand in memory until they are stored, and a count
/// or range far beyond anything a person reads would take all of it before Escape could stop it.
inline constexpr int tableRowLimit = 1'000'000;

/// Makes the rows of a table, handing each to `add`. A formula's Error goes to the caller, and the
/// rows handed over so far stand. `stopped` is asked at every row; when it says yes, the table ends
/// with the rows made so far. An increment of 0 where x must reach an end value is an Error, and so
/// is a row past `tableRowLimit`.
void makeTable(const TableRequest& request, const TableFormulas& formulas,
               const std::function<void(const TableRow&)>& add, const std::function<bool()>& stopped = {});

/// The number, from 1, of the row holding the largest or smallest value; ties go to the last such row.
/// 1 for no values.
int rowOfLargest(const std::vector<double>& values);
int rowOfSmallest(const std::vector<double>& values);

} // namespace nb::expr
