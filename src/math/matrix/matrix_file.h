#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace nb::math {

/// The sizes of two operands: Matrix 1 is rows by columns, Matrix 2 columns by `secondColumns`.
struct MatrixSizes {
    int rows = 1;
    int columns = 1;
    int secondColumns = 1;
};

/// A value as the grid calculator writes it: six decimals at most, trailing zeros dropped, the point kept.
QString matrixValueText(double value);

/// The text of a matrix file: the header, "M1" and its rows, "M2" and its rows, each line ended by a
/// carriage return. The rows hold the value texts.
QString matrixFileText(const MatrixSizes& sizes, const std::vector<QStringList>& first,
                       const std::vector<QStringList>& second);

/// What a reader does with the lines of a matrix file. A header returns whether its sizes were
/// taken; `accepts` tells whether sizes lie within the window's range.
struct MatrixFileReader {
    std::function<bool(const MatrixSizes&)> accepts;
    std::function<void(const MatrixSizes&)> applySizes;
    std::function<void(int matrix)> selectMatrix;
    std::function<void(const QStringList& values)> addRow;
};

/// Reads the lines of a file, whole, and gives the message that ended the reading, if any.
/// `fileName` names the file in the message about a missing marker.
std::optional<QString> readMatrixFile(const QString& text, const QString& fileName,
                                      const MatrixFileReader& reader);

/// The steps of the reading, line by line: a header line applies its sizes when they are accepted,
/// a marker line selects its matrix. Each gives the message that ends the reading, if any.
std::optional<QString> readHeaderLine(const QString& line, const MatrixFileReader& reader);
std::optional<QString> readMarkerLine(const QString& line, const MatrixFileReader& reader);

/// The lines of a text, split at CR, LF or CR LF, without blanks and without one trailing comma.
QStringList matrixFileLines(const QString& text);

} // namespace nb::math
