/*
 * Checks stored sets, the copies of the memory kept in tables of their own: which table names are
 * accepted, how sets are found by digits, how a transfer swaps a set with the memory, and what its
 * workbook contains.
 */
#include "memory/memory_fixture.h"
#include "memory/sets/stored_sets.h"
#include "platform/desktop/files.h"
#include "platform/desktop/random.h"
#include "platform/output/workbooks/xls.h"

#include <QTemporaryDir>

namespace nb::memory {

// A name needs the exact prefix and then six digits, so five, seven, a letter or a leading blank
// are refused.
TEST(StoredSetsTest, OnlySetTablesMayBeWritten) {
    for (const char* name : {"CalcMemory_000042", "CalcMemory_100000"})
        EXPECT_TRUE(isSetTableName(name)) << name;
    for (const char* name : {"Calc", "../x", "CalcMemory_12345", "CalcMemory_1234567", "calcbackup",
                             "CalcMemory_00004a", " CalcMemory_000042"})
        EXPECT_FALSE(isSetTableName(name)) << name;
}

TEST_F(MemoryTest, SetsAreFoundByTheDigitsInTheirNames) {
    Random random(1);
    StoredSets sets(memory, random);
    for (int set = 1; set <= 12; ++set)
        sets.saveNew(3, {});
    // The new name contains both digits, so set 2 is found by "1" as well as by "2".
    sets.rename(2, "Set 21");
    EXPECT_EQ(sets.setsContaining("1"), (std::vector<int>{1, 2, 10, 11, 12}));
    EXPECT_EQ(sets.setsContaining("2"), (std::vector<int>{2, 12}));
}

TEST_F(MemoryTest, TransferDropsEmptyCellsAndSwapKeepsThem) {
    Random random(1);
    StoredSets sets(memory, random);
    hold({0, 4, 0, 6, 0, 0, 0, 0});
    const int set = sets.saveNew(3, {});
    hold({1, 0, 0, 0, 0, 0, 0, 0});
    sets.show(set);
    // The set's 4 and 6 are appended behind the 1 without its empty cells. In exchange the set
    // receives the former memory whole, all eight cells.
    sets.transfer(set, {.swap = true, .append = true}, 3);
    EXPECT_EQ(memory.cells().values(), (Values{1, 4, 6, 0, 0, 0, 0, 0}));
    EXPECT_EQ(sets.tableOf(set).count(), 8);
    EXPECT_EQ(sets.tableOf(set)[1][cellTable.value], 1);
    EXPECT_EQ(backupCount(), 1);
}

TEST_F(MemoryTest, AWorkbookCopyNamesItsColumnsAndCutsOnlyAnOverlongLabel) {
    Random random(1);
    StoredSets sets(memory, random);
    hold({2.5, 0, 0, 0, 0, 0, 0, 0});
    // The label has 257 characters, two more than the 255 that the workbook keeps, so "c" and "d"
    // are lost.
    const QString longLabel = QString(254, 'a') + "bcd";
    memory.cells().table()[1].set(cellTable.label, longLabel);
    const int set = sets.saveNew(3, {});
    const QTemporaryDir folder;
    writeFile(folder.filePath("set.xls"), sets.workbookOf(set));
    const output::Worksheet sheet = output::readXls(folder.filePath("set.xls"));
    EXPECT_EQ(sheet.headers, QStringList({"Label", "memoryn", "Checked"}));
    ASSERT_EQ(sheet.rows.size(), 8);
    EXPECT_EQ(sheet.rows[0][0], Value(longLabel.left(255)));
    EXPECT_EQ(sheet.rows[0][1], Value(2.5));
}

} // namespace nb::memory
