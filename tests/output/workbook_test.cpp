/*
 * Writes worksheets as .xls files and reads them back, so the writer and the reader are checked
 * against each other. Around that round trip stand the limits of the format, which must be refused
 * or, for long texts on request, cut, and the errors for damaged files. The last test feeds the
 * parser of the reader's line-based replies directly.
 */
#include "platform/codecs/cell_lines.h"
#include "platform/core/error.h"
#include "platform/desktop/files.h"
#include "platform/output/workbooks/xls.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace nb::output {
namespace {

/// The sheet as FreeXL reads it from what we write.
Worksheet readBack(const Worksheet& sheet, LongTexts longTexts = LongTexts::Refuse) {
    // The folder and its file vanish on return, by which time the sheet has been read into memory.
    const QTemporaryDir folder;
    writeFile(folder.filePath("test.xls"), toXls(sheet, longTexts));
    return readXls(folder.filePath("test.xls"));
}

// Every cell of a row holds the row's index plus a half. Halves are exact in binary, so the values
// can be compared for equality after the round trip.
Worksheet numbers(int records, int columns) {
    Worksheet sheet{QStringList(columns, "n"), {}};
    for (int record = 0; record < records; ++record)
        sheet.rows.emplace_back(columns, record + 0.5);
    return sheet;
}

TEST(Workbook, KeepsTheKindOfEachCell) {
    // "=1+1" must come back as text and not as a formula, and empty cells must come back as null
    // values.
    const Worksheet sheet{{"text", "number", "date", "moment"},
                          {{"=1+1", 0.1, QDate(2024, 2, 29), QDateTime({2024, 3, 1}, {18, 0})},
                           {"Café — €", -1e300, Value(), Value()}}};
    const Worksheet read = readBack(sheet);
    EXPECT_EQ(read.headers, sheet.headers);
    EXPECT_EQ(read.rows, sheet.rows);
}

TEST(Workbook, CountsDaysAsSpreadsheetsDo) {
    // Noon adds half a day to day 39448. A date too early for the spreadsheet's day count becomes
    // text, as the next line shows, and an invalid date becomes an empty cell.
    EXPECT_EQ(serialDay(QDateTime({2008, 1, 1}, {12, 0})), 39448.5);
    EXPECT_EQ(asCell(QDate(1776, 7, 4)), Value("07/04/1776"));
    EXPECT_TRUE(asCell(QDate()).isNull());
}

// At over 7 MB, the file also outgrows the container's header.
TEST(Workbook, HoldsAFullSheet) {
    // The header takes a row too: 16,383 records and the heads make 16,384 rows.
    const Worksheet sheet = numbers(16'383, 26);
    EXPECT_TRUE(readBack(sheet).rows == sheet.rows);
}

TEST(Workbook, RefusesWhatTheFormatWouldCut) {
    // Each line goes one past a limit: one record more than the full sheet above, 257 columns, and
    // a text of 256 characters.
    EXPECT_THROW(toXls(numbers(16'384, 1)), Error);
    EXPECT_THROW(toXls(numbers(1, 257)), Error);
    EXPECT_THROW(toXls({{"text"}, {{QString(256, 'x')}}}), Error);
}

TEST(Workbook, CutsALongTextWhenAsked) {
    // The text has 258 characters, so the cut at 255 keeps the 250 letters x and "abcde".
    const QString text = QString(250, 'x') + "abcdefgh";
    const Worksheet read = readBack({{"text"}, {{text}}}, LongTexts::Cut);
    ASSERT_EQ(read.rows.size(), 1);
    EXPECT_EQ(read.rows[0][0], Value(text.left(255)));
    // Cutting applies to texts only. Too many rows are still an error.
    EXPECT_THROW(toXls(numbers(16'384, 1), LongTexts::Cut), Error);
}

// Each of these files once led the reading library out of bounds.
TEST(Workbook, ADamagedFileIsToldAndHarmsNothing) {
    for (const char* name : {"flip025.xls", "flip252.xls", "hdr30_ffffff7f.xls"}) {
        const QString path = QString(NUMBRAVA_SOURCE_DIR "/tests/output/damaged_workbooks/") + name;
        try {
            readXls(path);
            // Reached only if the damaged file was read without an error.
            ADD_FAILURE() << name;
        } catch (const Error& error) {
            EXPECT_EQ(error.message(), "Cannot read " + path + " as a workbook.");
        }
    }
}

TEST(Workbook, TheReadersRepliesAreTakenOnlyWhenWhole) {
    // A tab ends a cell and a line feed ends a row; the first letter tells the kind. Once C++ has
    // read the literal, the first cell is a, an escaped backslash, b, an escaped tab and c. Two
    // tabs in a row enclose an empty cell, and the blank line counts as a row, which makes three.
    const std::optional<SheetCells> cells = cell_lines::cellsOf("Ta\\\\b\\tc\t\tN-2.5e-3\n\nD2024-02-29\n");
    ASSERT_TRUE(cells);
    ASSERT_EQ(cells->size(), 3);
    EXPECT_EQ((*cells)[0][0].text, "a\\b\tc");
    EXPECT_EQ((*cells)[0][1].kind, SheetCell::Kind::Empty);
    EXPECT_EQ((*cells)[0][2].number, -2.5e-3);
    EXPECT_EQ((*cells)[2][0].kind, SheetCell::Kind::Date);
    // A number that is not finite never reaches a cell.
    EXPECT_EQ(cell_lines::cellsOf("Ninf\tNnan\n")->at(0)[1].kind, SheetCell::Kind::Empty);
    // In order: no final line feed, a number that is none, a missing number, an unknown kind, a
    // backslash with nothing after it, an unknown escape, and a bad cell after a good one. The
    // last shows that one bad cell refuses the whole reply.
    for (const char* broken : {"Ta", "Nx\n", "N\n", "Q1\n", "Ta\\\n", "Ta\\q\n", "N1\tZ\n"})
        EXPECT_FALSE(cell_lines::cellsOf(broken)) << broken;
}

} // namespace
} // namespace nb::output
