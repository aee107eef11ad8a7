/*
 * Writes two matrices as text and reads such text back. Reading cleans and splits the text into
 * lines, then treats each as a header, a marker or a row of values, and passes what it finds to
 * the callbacks of the reader. Rows carry no matrix name, so a marker must come before them. The
 * first problem ends the reading with a message, but callbacks already made are not undone.
 */
#include "math/matrix/matrix_file.h"

#include "platform/core/number_text.h"
#include "platform/core/rounding.h"

#include <QRegularExpression>

namespace nb::math {
namespace {

constexpr int valueRoom = 13;
constexpr int valueDecimals = 6;

/// The whole number that a size text begins with, after one closing "D".
int sizeOf(QString text) {
    if (text.endsWith('D', Qt::CaseInsensitive))
        text.chop(1);
    // A size far beyond any window's range stays beyond it, without overflowing.
    return clampedInt(integerPart(leadingNumber(text)));
}

/// Cuts "[r1,c1][r2,c2]" into its four sizes; nothing when a delimiter is missing or out of order.
std::optional<std::pair<MatrixSizes, int>> cutHeader(const QString& line) {
    const int firstComma = line.indexOf(',');
    const int commas = line.count(',');
    // With three or more commas the third one splits the second pair, which admits a comma between
    // the brackets, as in "[2,3],[3,4]". In "[2,3][3,4]" it is the second comma.
    const int pairComma = commas >= 3 ? line.indexOf(',', line.indexOf(',', firstComma + 1) + 1)
                                      : line.indexOf(',', firstComma + 1);
    const int firstClose = line.indexOf(']');
    const int secondClose = firstClose < 0 ? -1 : line.indexOf(']', firstClose + 1);
    const int secondOpen = line.indexOf('[', 1);
    if (firstComma < 0 || pairComma < 0 || firstClose < 0 || secondClose < 0 || secondOpen < 0)
        return std::nullopt;
    // This order keeps the lengths passed to mid() below from going negative, which would make it
    // take the rest of the line.
    if (!(firstComma < firstClose && firstClose < secondOpen && secondOpen < pairComma &&
          pairComma < secondClose))
        return std::nullopt;
    const int r1 = sizeOf(line.mid(1, firstComma - 1));
    const int c1 = sizeOf(line.mid(firstComma + 1, firstClose - firstComma - 1));
    const int r2 = sizeOf(line.mid(secondOpen + 1, pairComma - secondOpen - 1));
    const int c2 = sizeOf(line.mid(pairComma + 1, secondClose - pairComma - 1));
    // Matrix 2's row count travels separately because MatrixSizes has no place for it; the caller
    // compares it with Matrix 1's columns. "[2,3][3,4]" gives {2, 3, 4} and 3.
    return std::pair{MatrixSizes{r1, c1, c2}, r2};
}

bool isMarker(const QString& line) {
    return line.startsWith('M', Qt::CaseInsensitive) || line.startsWith("[M", Qt::CaseInsensitive);
}

/// 1 or 2 for the matrix that a marker names, or 0. A marker cut short ("[M") names none.
int markedMatrix(QStringView line) {
    // "[M1]" is named by its third character, a marker without a bracket by its last, so "M2"
    // gives 2.
    const qsizetype at = line.startsWith(u"[M") ? 2 : line.size() - 1;
    const QChar name = at >= 0 && at < line.size() ? line[at] : QChar();
    return name == u'1' ? 1 : name == u'2' ? 2 : 0;
}

} // namespace

QString matrixValueText(double value) {
    QString text = fixedText(roundTo(value, valueDecimals), valueDecimals, valueRoom).trimmed();
    // Text with an exponent is left alone, since dropping trailing zeros could turn an exponent of
    // 20 into 2.
    if (text.contains('E', Qt::CaseInsensitive))
        return text;
    // The point must be there before zeros are dropped, because it stops the loop: "100" becomes
    // "100." and not "1", while "2.500000" becomes "2.5".
    if (!text.contains('.'))
        text += '.';
    while (text.endsWith('0'))
        text.chop(1);
    return text;
}

QString matrixFileText(const MatrixSizes& sizes, const std::vector<QStringList>& first,
                       const std::vector<QStringList>& second) {
    // The second marker is used twice, so Matrix 2's rows always equal Matrix 1's columns, as the
    // header check on reading demands.
    QString text = QString("[%1,%2][%2,%3]\r").arg(sizes.rows).arg(sizes.columns).arg(sizes.secondColumns);
    text += "M1\r";
    for (const QStringList& row : first)
        text += row.join(',') + '\r';
    text += "M2\r";
    for (const QStringList& row : second)
        text += row.join(',') + '\r';
    return text;
}

QStringList matrixFileLines(const QString& text) {
    static const QRegularExpression lineEnd("\r\n|\r|\n");
    QStringList lines = text.split(lineEnd);
    // A closing line end leaves one empty piece, which is dropped. Further empty lines stay, and
    // after a marker each reaches addRow as a single empty value.
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    for (QString& line : lines) {
        // Blanks go first, so that a comma followed by spaces still counts as trailing: "1, 2, "
        // becomes "1,2".
        line.remove(' ');
        if (line.endsWith(','))
            line.chop(1);
    }
    return lines;
}

std::optional<QString> readHeaderLine(const QString& line, const MatrixFileReader& reader) {
    const auto cut = cutHeader(line);
    if (!cut)
        return "There is a problem with the first line format: " + line;
    const auto& [sizes, secondRows] = *cut;
    if (sizes.columns != secondRows)
        return line + " ... M1 columns and M2 rows must be the same. Cannot Import.";
    if (!reader.accepts(sizes))
        return "Problem with Matrix \"" + line + "\".  Cannot Import.";
    // Reached only when both checks pass, so a refused header leaves the sizes unapplied.
    reader.applySizes(sizes);
    return std::nullopt;
}

std::optional<QString> readMarkerLine(const QString& line, const MatrixFileReader& reader) {
    const int matrix = isMarker(line) ? markedMatrix(line) : 0;
    if (matrix == 0)
        return QString("Error defining matrix object");
    reader.selectMatrix(matrix);
    return std::nullopt;
}

std::optional<QString> readMatrixFile(const QString& text, const QString& fileName,
                                      const MatrixFileReader& reader) {
    bool headerTaken = false;
    bool matrixChosen = false;
    for (const QString& line : matrixFileLines(text)) {
        if (line.startsWith("##EOF"))
            break;
        // Until a header is taken, a line starting with a bracket is read as one, so "[M1]" can
        // serve as a marker only after the header. Files with plain "M1" markers may omit the
        // header, and then no sizes are applied.
        if (!headerTaken && line.startsWith('[')) {
            if (std::optional<QString> problem = readHeaderLine(line, reader))
                return problem;
            headerTaken = true;
        } else if (isMarker(line)) {
            if (std::optional<QString> problem = readMarkerLine(line, reader))
                return problem;
            matrixChosen = true;
        } else if (!matrixChosen) {
            return "Error: Matrix object not defined in \"" + fileName + '"';
        } else {
            reader.addRow(line.split(','));
        }
    }
    return std::nullopt;
}

} // namespace nb::math
