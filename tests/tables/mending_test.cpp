#include "platform/tables/storage/database.h"
#include "store_fixture.h"

#include <QFile>

namespace nb::test {
namespace {

/// Stores whose file SQLite finds sound but which break what the store relies on.
class MendingTest : public StoreTest {
protected:
    /// Stores the counts 1 to 3, with records 1 and 3 marked, then closes the store and changes the file.
    void storeFruitsThenRun(const QString& sql) {
        appendCounts(fruits(), 3);
        fruits().setMarked(1, true);
        fruits().setMarked(3, true);
        store.reset();
        storage::Database(path()).run(sql);
    }

    std::vector<int> markedRecords(Table& table) {
        std::vector<int> marked;
        for (int number = 1; number <= table.count(); ++number) {
            if (table.isMarked(number))
                marked.push_back(number);
        }
        return marked;
    }

    /// What a memory store does first: it copies the table with its marks.
    void expectCopyable(const std::vector<int>& counts, const std::vector<int>& marks) {
        ASSERT_EQ(store->setAsidePath(), "");
        Table& copy = store->copy(fruits(), "Backup");
        EXPECT_EQ(copy.column(fruit.count), counts);
        EXPECT_EQ(markedRecords(copy), marks);
        // The mended file stays mended.
        fruits().append({{fruit.count, 4}});
        reopen();
        EXPECT_EQ(fruits().count(), std::ssize(counts) + 1);
        EXPECT_EQ(markedRecords(fruits()), marks);
    }
};

TEST_F(MendingTest, MarksThatNameNoRecordAreDropped) {
    for (const char* record : {"-1", "0", "4", "'two'", "2.5"}) {
        SCOPED_TRACE(record);
        storeFruitsThenRun(QString("INSERT INTO \"#marks\" VALUES ('fruit', %1), ('gone', 1)").arg(record));
        reopen();
        expectCopyable({1, 2, 3}, {1, 3});
        store->drop(fruit.tableName());
    }
}

TEST_F(MendingTest, RecordsAreNumberedFromOneInTheirOrder) {
    const char* changes[] = {
        // A gap, and numbers that start late; the mark follows its record.
        "%1 * 10 + 5",
        "-%1",
        // A mark moves to a number that another mark still holds.
        "%1 - 2",
        // Beyond what a count can hold.
        "5000000000 + %1",
    };
    for (const char* change : changes) {
        SCOPED_TRACE(change);
        storeFruitsThenRun(QString(R"(UPDATE Fruit SET "#record" = %1; UPDATE "#marks" SET record = %2)")
                               .arg(QString(change).arg("\"#record\""), QString(change).arg("record")));
        reopen();
        const bool reversed = QString(change).startsWith('-');
        expectCopyable(reversed ? std::vector<int>{3, 2, 1} : std::vector<int>{1, 2, 3}, {1, 3});
        store->drop(fruit.tableName());
    }
}

TEST_F(MendingTest, HolesThatDoNotFitTheRowsAreMendedAndTheRecordsKeepTheirOrder) {
    struct Case {
        const char* change;
        /// The counts that are not there: the one removed, which leaves a hole, and one more.
        std::vector<int> missing;
    };
    const Case cases[] = {
        // A file of the program before holes: the list is made, and the file reads as it did.
        {R"(DROP TABLE "#holes")", {}},
        // A hole where a row is, and holes past the last row, of no whole key, or of no table.
        {R"(INSERT INTO "#holes" VALUES ('fruit', 7))", {5}},
        {R"(UPDATE "#holes" SET hole = 25)", {5}},
        {R"(UPDATE "#holes" SET hole = 'five')", {5}},
        {R"(INSERT INTO "#holes" VALUES ('gone', 3), (2, 3))", {5}},
        // A gap with no hole, and keys that start late.
        {R"(DELETE FROM Fruit WHERE "#record" = 12)", {5, 12}},
        {R"(DELETE FROM "#holes")", {5}},
        {R"(UPDATE Fruit SET "#record" = "#record" + 100)", {5}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.change);
        appendCounts(fruits(), 20);
        fruits().setMarked(1, true);
        fruits().setMarked(3, true);
        if (!test.missing.empty())
            fruits().remove(5);
        store.reset();
        storage::Database(path()).run(test.change);
        reopen();
        std::vector<int> counts;
        for (int count = 1; count <= 20; ++count) {
            if (std::ranges::find(test.missing, count) == test.missing.end())
                counts.push_back(count);
        }
        expectCopyable(counts, {1, 3});
        {
            storage::Database file(path());
            storage::Statement stray(file, R"(SELECT count(*) FROM "#holes" WHERE name IS NOT 'fruit')");
            ASSERT_TRUE(stray.next());
            EXPECT_EQ(stray.integer(0), 0);
        }
        store->drop(fruit.tableName());
    }
}

TEST_F(MendingTest, ATableWithoutItsRecordNumbersGetsThemInTheOrderOfItsRows) {
    const char* tables[] = {
        "CREATE TABLE Fruit (name TEXT, count REAL)",
        // The number is there, but not first.
        R"(CREATE TABLE Fruit (name TEXT, "#record" INTEGER PRIMARY KEY, count REAL))",
        // The number is there, but not the key.
        R"(CREATE TABLE Fruit ("#record" REAL, name TEXT, count REAL))",
    };
    for (const char* table : tables) {
        SCOPED_TRACE(table);
        storeFruitsThenRun(QString("DROP TABLE Fruit; %1; INSERT INTO Fruit (name, count) VALUES "
                                   "('fig', 7), ('kiwi', 8), ('plum', 9)")
                               .arg(table));
        reopen();
        expectCopyable({7, 8, 9}, {});
        EXPECT_EQ(fruits().column(fruit.name)[1], "kiwi");
        store->drop(fruit.tableName());
    }
}

TEST_F(MendingTest, AnInfiniteNumberReadsAsUnknownAndTheRestIsKept) {
    storeFruitsThenRun("UPDATE Fruit SET count = 9e999 WHERE \"#record\" = 2;"
                       "UPDATE Fruit SET count = -9e999 WHERE \"#record\" = 3");
    reopen();
    Table& copy = store->copy(fruits(), "Backup");
    EXPECT_EQ(copy.value(1, copy.fieldIndex("count")), Value(1.0));
    EXPECT_TRUE(copy.value(2, copy.fieldIndex("count")).isNull());
    EXPECT_TRUE(copy.value(3, copy.fieldIndex("count")).isNull());
    EXPECT_NO_THROW(store->commit());
}

TEST_F(MendingTest, AFileThatCannotBeMendedOrHoldsNothingIsSetAsideUntouched) {
    const char* changes[] = {
        "DROP TABLE \"#marks\"; CREATE TABLE \"#marks\" (what TEXT)",
        "DROP TABLE Fruit; CREATE TABLE Fruit (name TEXT PRIMARY KEY, count REAL) WITHOUT ROWID;"
        "INSERT INTO Fruit VALUES ('fig', 7)",
    };
    for (const char* change : changes) {
        SCOPED_TRACE(change);
        storeFruitsThenRun(change);
        reopen();
        ASSERT_NE(store->setAsidePath(), "");
        EXPECT_TRUE(fruits().isEmpty());
        storage::Database kept(store->setAsidePath());
        storage::Statement count(kept, "SELECT count(*) FROM Fruit");
        ASSERT_TRUE(count.next());
        EXPECT_GE(count.integer(0), 1);
    }

    // An empty file has lost everything; starting afresh must not pass over that in silence.
    appendCounts(fruits(), 3);
    store.reset();
    QFile::remove(path() + "-wal");
    QFile::resize(path(), 0);
    reopen();
    ASSERT_NE(store->setAsidePath(), "");
    EXPECT_TRUE(QFile::exists(store->setAsidePath()));
    EXPECT_TRUE(fruits().isEmpty());
    reopen();
    EXPECT_EQ(store->setAsidePath(), "");
}

TEST_F(MendingTest, ASoundFileIsLeftAsItIs) {
    appendCounts(fruits(), 20);
    fruits().remove(std::vector{2, 19});
    fruits().setMarked(3, true);
    store.reset();
    QFile file(path());
    const auto modified = [&] { return QFileInfo(path() + "-wal").size() + QFileInfo(path()).size(); };
    const qint64 before = modified();
    reopen();
    EXPECT_EQ(store->setAsidePath(), "");
    EXPECT_EQ(modified(), before);
    EXPECT_EQ(markedRecords(fruits()), std::vector<int>{3});
    EXPECT_EQ(fruits()[18][fruit.count], 20);
}

} // namespace
} // namespace nb::test
