#include "platform/core/error.h"
#include "platform/desktop/files.h"
#include "platform/output/workbooks/xls.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace nb::output {
namespace {

/// The sheet as FreeXL reads it from what we write.
Worksheet readBack(const Worksheet& sheet, LongTexts longTexts = LongTexts::Refuse) {
    const QTemporaryDir folder;
    writeFile(folder.filePath("test.xls"), toXls(sheet, longTexts));
    return readXls(folder.filePath("test.xls"));
}

Worksheet numbers(int records, int columns) {
    Worksheet sheet{QStringList(columns, "n"), {}};
    for (int record = 0; record < records; ++record)
        sheet.rows.emplace_back(columns, record + 0.5);
    return sheet;
}

TEST(Workbook, KeepsTheKindOfEachCell) {
    const Worksheet sheet{{"text", "number", "date", "moment"},
                          {{"=1+1", 0.1, QDate(2024, 2, 29), QDateTime({2024, 3, 1}, {18, 0})},
                           {"Café — €", -1e300, Value(), Value()}}};
    const Worksheet read = readBack(sheet);
    EXPECT_EQ(read.headers, sheet.headers);
    EXPECT_EQ(read.rows, sheet.rows);
}

TEST(Workbook, CountsDaysAsSpreadsheetsDo) {
    EXPECT_EQ(serialDay(QDateTime({2008, 1, 1}, {12, 0})), 39448.5);
    EXPECT_EQ(asCell(QDate(1776, 7, 4)), Value("07/04/1776"));
    EXPECT_TRUE(asCell(QDate()).isNull());
}

// At over 7 MB, the file also outgrows the container's header.
TEST(Workbook, HoldsAFullSheet) {
    const Worksheet sheet = numbers(16'383, 26);
    EXPECT_TRUE(readBack(sheet).rows == sheet.rows);
}

TEST(Workbook, RefusesWhatTheFormatWouldCut) {
    EXPECT_THROW(toXls(numbers(16'384, 1)), Error);
    EXPECT_THROW(toXls(numbers(1, 257)), Error);
    EXPECT_THROW(toXls({{"text"}, {{QString(256, 'x')}}}), Error);
}

TEST(Workbook, CutsALongTextWhenAsked) {
    const QString text = QString(250, 'x') + "abcdefgh";
    const Worksheet read = readBack({{"text"}, {{text}}}, LongTexts::Cut);
    ASSERT_EQ(read.rows.size(), 1);
    EXPECT_EQ(read.rows[0][0], Value(text.left(255)));
    EXPECT_THROW(toXls(numbers(16'384, 1), LongTexts::Cut), Error);
}

} // namespace
} // namespace nb::output
