/*
 * Checks the text form of matrices: writing and reading matrix files, placing cells in the
 * window's fields, and parsing and combining free-form rows. The file reader reports what it finds
 * through callbacks, and the tests record these calls as a list of strings, so the order of sizes,
 * matrix markers and rows is checked too. Failures come back as a message, success as an empty
 * optional.
 */
#include "math/matrix/matrix_file.h"
#include "math/matrix/matrix_table.h"
#include "math/matrix/matrix_text.h"

#include <gtest/gtest.h>

namespace nb::math {
namespace {

TEST(MatrixFile, WritesValuesWithTheirPointAndNoTrailingZeros) {
    const std::pair<double, const char*> cases[] = {
        {2, "2."},
        {0, "0."},
        {10, "10."},
        {1.5, "1.5"},
        {-0.125, "-0.125"},
        {1.0 / 3, "0.333333"},
        {1234567.123456789, "1234567.12346"},
        {1e20, "1.00000000E+20"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(matrixValueText(value), text) << value;
    // The three sizes are rows, columns and second columns. The shared size appears twice in the
    // header, so 2, 2, 1 is written [2,2][2,1].
    EXPECT_EQ(matrixFileText({2, 2, 1}, {{"1.", "2."}, {"3.", "4."}}, {{"0.5"}, {"-1."}}),
              "[2,2][2,1]\rM1\r1.,2.\r3.,4.\rM2\r0.5\r-1.\r");
}

/// A reader that notes what it is told.
struct Notes {
    QStringList events;
    // The callbacks point back to this object, so it has to outlive the reader. A refused size
    // leaves no event.
    MatrixFileReader reader() {
        return {
            .accepts =
                [](const MatrixSizes& s) { return s.rows <= 6 && s.columns <= 6 && s.secondColumns <= 6; },
            .applySizes =
                [this](const MatrixSizes& s) {
                    events << QString("sizes %1 %2 %3").arg(s.rows).arg(s.columns).arg(s.secondColumns);
                },
            .selectMatrix = [this](int matrix) { events << "matrix " + QString::number(matrix); },
            .addRow = [this](const QStringList& values) { events << values.join('|'); }};
    }
};

TEST(MatrixFile, ReadsHeadersMarkersAndRows) {
    Notes notes;
    // Mixed line ends, blanks in the header and a trailing comma are accepted. Reading stops at
    // ##EOF, so the last marker and the 9 leave no event.
    EXPECT_EQ(
        readMatrixFile("[ 2 , 1 ][ 1 , 1 ]\nM1\n1,\r\n2\n[M2]\n3\n##EOF\nM1\n9", "f.txt", notes.reader()),
        std::nullopt);
    EXPECT_EQ(notes.events, QStringList({"sizes 2 1 1", "matrix 1", "1", "2", "matrix 2", "3"}));

    // The first header fails because 2 columns can't meet 3 rows; the second is consistent, but
    // its 7 rows exceed the limit of 6 in the callback.
    const std::pair<const char*, QString> problems[] = {
        {"[2,2][3,1]", "[2,2][3,1] ... M1 columns and M2 rows must be the same. Cannot Import."},
        {"[7,2][2,1]", "Problem with Matrix \"[7,2][2,1]\".  Cannot Import."},
        {"[M1]\n1", "There is a problem with the first line format: [M1]"},
        {"M3\n1", "Error defining matrix object"},
        // A marker cut short names no matrix, and nothing is read past its end.
        {"[1,1][1,1]\n[M", "Error defining matrix object"},
        {"[1,1][1,1]\nM1\n1\n[M\r\n2", "Error defining matrix object"},
        {"[m1]", "There is a problem with the first line format: [m1]"},
        {"1,2", "Error: Matrix object not defined in \"f.txt\""},
    };
    for (const auto& [text, message] : problems) {
        Notes failing;
        EXPECT_EQ(readMatrixFile(text, "f.txt", failing.reader()), message) << text;
    }
    // The last character of a marker picks the matrix, so M12 selects the second.
    for (const auto& [marker, matrix] : std::initializer_list<std::pair<const char*, const char*>>{
             {"M1", "matrix 1"}, {"m2", "matrix 2"}, {"Matrix1", "matrix 1"}, {"M12", "matrix 2"}}) {
        Notes marked;
        readMatrixFile(marker, "f.txt", marked.reader());
        EXPECT_EQ(marked.events, QStringList{matrix}) << marker;
    }
}

TEST(MatrixFile, BadFilesEndWithAMessage) {
    const std::pair<QString, QString> files[] = {
        {"[99999999999999,1][1,1]\nM1\n1",
         "Problem with Matrix \"[99999999999999,1][1,1]\".  Cannot Import."},
        {QString::fromLatin1("\x01\xff\x7f,\x10", 5), "Error: Matrix object not defined in \"f.txt\""},
        {"[2,2][2", "There is a problem with the first line format: [2,2][2"},
    };
    for (const auto& [text, message] : files) {
        Notes notes;
        EXPECT_EQ(readMatrixFile(text, "f.txt", notes.reader()), message);
        // The reader must find the problem before it reports anything. The first file's row count
        // doesn't fit a 32-bit integer.
        EXPECT_TRUE(notes.events.isEmpty());
    }
    Notes empty;
    EXPECT_EQ(readMatrixFile("", "f.txt", empty.reader()), std::nullopt);
}

TEST(MatrixFile, ALongLineIsOneRow) {
    QStringList values;
    // Fifteen values of 16 characters and their separators make 268 characters, and none may be
    // cut off or start a second row.
    for (int column = 0; column < 15; ++column)
        values << "123456.123456789";
    Notes notes;
    readMatrixFile("M1\n" + values.join(", "), "f.txt", notes.reader());
    ASSERT_EQ(notes.events.size(), 2);
    EXPECT_EQ(notes.events[1].split('|').size(), 15);
}

TEST(MatrixFile, CellsStandInTheirSlots) {
    // The name holds the slot across, then the row. The first matrix is aligned right in six
    // slots, so column 1 of 2 is slot 5; the second is aligned left; the result is centred, with
    // three columns in slots 3 to 5.
    EXPECT_EQ(cellField(MatrixPart::First, 1, 1, 1), "ma61");
    EXPECT_EQ(cellField(MatrixPart::Second, 1, 1, 1), "mb11");
    EXPECT_EQ(cellField(MatrixPart::Result, 1, 1, 1), "mr41");
    EXPECT_EQ(cellField(MatrixPart::First, 2, 1, 2), "ma52");
    EXPECT_EQ(cellField(MatrixPart::Second, 1, 3, 3), "mb31");
    EXPECT_EQ(cellField(MatrixPart::Result, 2, 3, 3), "mr52");
    EXPECT_EQ(cellField(MatrixPart::Result, 1, 1, 6), "mr11");
}

TEST(MatrixText, ReadsRowsAsTheFreeFormWindowDoes) {
    // A carriage return with a line feed is one break, an empty line in between is kept, and the
    // final break adds no row.
    EXPECT_EQ(matrixTextRows("1,2\r\n\n3\r"), QStringList({"1,2", "", "3"}));
    // Missing or unreadable values count as 0, and short rows are filled up to the given width.
    EXPECT_EQ(rowValues(paddedRow("1,,3", 3)), std::vector<double>({1, 0, 3}));
    EXPECT_EQ(rowValues(paddedRow("1, 2", 3)), std::vector<double>({1, 2, 0}));
    EXPECT_EQ(rowValues(paddedRow("", 2)), std::vector<double>({0, 0}));
    EXPECT_EQ(rowValues("1.5E2,-x"), std::vector<double>({150, 0}));
    EXPECT_EQ(matrixText({{1, 0}, {0, 1}}, 2), "1.00, 0.00\r0.00, 1.00\r");
    // Large values are written with 15 significant digits and then zeros, without an exponent.
    EXPECT_EQ(matrixText({{123456789012345678901.0, -2.5e25}}, 1),
              "123456789012346000000.0, -" + QString("25") + QString(24, '0') + ".0\r");
    EXPECT_EQ(matrixText({{1e308}}, 0), "1" + QString(308, '0') + "\r");
    EXPECT_EQ(importedRow("1.500000, 20 ,3.000"), "1.5,20,3.\r");
    EXPECT_EQ(importedRow("100,2.50"), "100,2.5\r");
    EXPECT_EQ(combined(MatrixOperation::Multiply, {{1, 2, 3}}, {{1}, {1}, {1}}, 1, 3, 1), MatrixRows({{6}}));
}

TEST(MatrixText, GivesNoResultBeyondTheRangeOfADouble) {
    EXPECT_FALSE(combined(MatrixOperation::Multiply, {{1e308}}, {{10}}, 1, 1, 1));
    // One cell out of range voids the whole result: 1 - 0 is fine, but 1.7e308 + 1.7e308 exceeds
    // the largest double, about 1.8e308.
    EXPECT_FALSE(combined(MatrixOperation::Subtract, {{1, 1.7e308}}, {{0, -1.7e308}}, 1, 2, 2));
    EXPECT_EQ(combined(MatrixOperation::Add, {{1e308}}, {{-1e308}}, 1, 1, 1), MatrixRows({{0}}));
}

} // namespace
} // namespace nb::math
