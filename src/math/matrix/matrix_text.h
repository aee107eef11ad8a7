#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace nb::math {

using MatrixRows = std::vector<std::vector<double>>;

/// The rows of a matrix text: one a line, a line break at the end beginning none.
QStringList matrixTextRows(const QString& text);

/// A row without blanks, with empty values added until it has at least `columns`.
QString paddedRow(QString row, int columns);

/// The values of a prepared row, each the number that its text begins with.
std::vector<double> rowValues(const QString& row);

/// One value as the written form has it: plain notation, with `decimals` decimals, however large.
QString matrixValueText(double value, int decimals);

/// The written form: values with `decimals` decimals, joined by ", ", each row ending in a carriage return.
QString matrixText(const MatrixRows& rows, int decimals);

/// An imported line as the free-form window keeps it: each value trimmed, fractional zeros removed,
/// joined by commas and ended by a carriage return.
QString importedRow(const QString& line);

/// The operations of the free-form window, numbered as its settings keep them.
enum class MatrixOperation { Multiply = 1, Add = 2, Subtract = 3 };

/// The result of M1 (rows by columns) and M2 (columns by `secondColumns`); nothing when a value of
/// it lies beyond the range of a double.
std::optional<MatrixRows> combined(MatrixOperation operation, const MatrixRows& first,
                                   const MatrixRows& second, int rows, int columns, int secondColumns);

} // namespace nb::math
