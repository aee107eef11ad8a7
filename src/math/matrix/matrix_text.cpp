/*
 * Converts matrices between text and numbers and calculates with them. Text is split by
 * `matrixTextRows`, evened out by `paddedRow` and parsed by `rowValues`; `matrixText` leads back.
 * `combined` works on the parsed rows and reads cells that they lack as 0.
 */
#include "math/matrix/matrix_text.h"

#include "platform/core/number_text.h"

#include <QRegularExpression>

#include <cmath>

namespace nb::math {
namespace {

/// More characters than the plain form of any double needs, so that the written form never turns
/// to scientific form and keeps every digit that a value has.
constexpr int anyLength = 400;

/// A value's text without the zeros that end its fraction; a whole number keeps its digits.
QString withoutFractionZeros(QString value) {
    // Without a point the zeros carry value, as in "100", and after an exponent sign they belong
    // to the exponent, as in "1.5e10".
    if (!value.contains('.') || value.contains('e', Qt::CaseInsensitive))
        return value;
    // "2.500" becomes "2.5"; the point itself is kept, so "3.00" becomes "3.".
    while (value.endsWith('0'))
        value.chop(1);
    return value;
}

double valueAt(const MatrixRows& rows, int row, int column) {
    // The row is tested first, since a missing row has no size to ask for.
    if (row >= static_cast<int>(rows.size()) || column >= static_cast<int>(rows[row].size()))
        return 0;
    return rows[row][column];
}

} // namespace

QStringList matrixTextRows(const QString& text) {
    // The pair stands first in the pattern, so that "\r\n" is one break and not two with an empty
    // row between.
    static const QRegularExpression lineEnd("\r\n|\r|\n");
    QStringList rows = text.split(lineEnd);
    // Just one empty row is dropped, so blank lines before it still count. An empty text splits
    // into one empty string and thus gives no rows.
    if (!rows.isEmpty() && rows.back().isEmpty())
        rows.removeLast();
    return rows;
}

QString paddedRow(QString row, int columns) {
    row.remove(' ');
    // "1, 2" for 4 columns becomes "1,2,,"; a row with more values than `columns` is not cut.
    while (row.count(',') < columns - 1)
        row += ',';
    return row;
}

std::vector<double> rowValues(const QString& row) {
    std::vector<double> values;
    // The whole trimmed value is tried as a number first, and the number it begins with is the
    // fallback.
    for (const QString& value : row.split(','))
        values.push_back(parseNumber(value.trimmed()).value_or(leadingNumber(value)));
    return values;
}

QString matrixValueText(double value, int decimals) {
    return fixedText(value, decimals, anyLength);
}

QString matrixText(const MatrixRows& rows, int decimals) {
    QString text;
    for (const std::vector<double>& row : rows) {
        QStringList values;
        for (const double value : row)
            values << matrixValueText(value, decimals);
        text += values.join(", ") + '\r';
    }
    return text;
}

QString importedRow(const QString& line) {
    QStringList values;
    for (const QString& value : line.split(','))
        values << withoutFractionZeros(value.trimmed());
    return values.join(',') + '\r';
}

std::optional<MatrixRows> combined(MatrixOperation operation, const MatrixRows& first,
                                   const MatrixRows& second, int rows, int columns, int secondColumns) {
    MatrixRows result(rows, std::vector<double>(secondColumns, 0));
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < secondColumns; ++j) {
            if (operation == MatrixOperation::Multiply) {
                double sum = 0;
                // `columns` matters to the product alone, as the length of the sums; the other
                // operations go by `rows` and `secondColumns`.
                for (int k = 0; k < columns; ++k)
                    sum += valueAt(first, i, k) * valueAt(second, k, j);
                result[i][j] = sum;
            } else {
                const double other = valueAt(second, i, j);
                result[i][j] = valueAt(first, i, j) + (operation == MatrixOperation::Add ? other : -other);
            }
            // One overflowing cell gives up the whole result, so a caller never gets a partly
            // valid matrix.
            if (!std::isfinite(result[i][j]))
                return std::nullopt;
        }
    }
    return result;
}

} // namespace nb::math
