#include "calc/keyed_calculator.h"
#include "memory/memory.h"
#include "platform/tables/storage/database.h"
#include "platform/tables/store.h"

#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <sys/wait.h>
#include <unistd.h>

namespace nb::memory {
namespace {

using testing::ElementsAreArray;

/// The values that every start below finds: a grouped one, one that rounds half away from zero, one
/// whose rounding must not show "-0", and an empty cell.
const std::vector<double> values{1234.5, 2.675, -0.004, 0, 1e6};
/// Those values with 2 decimals and commas, as the calculator shows them.
const QStringList twoDecimalsGrouped{"1,234.50", "2.68", "0.00", "0.00", "1,000,000.00"};
/// With 4 decimals and no commas.
const QStringList fourDecimalsPlain{"1234.5000", "2.6750", "-0.0040", "0.0000", "1000000.0000"};

/// Decimals-list positions: a position shows one decimal fewer than its number.
constexpr int twoDecimals = 3;
constexpr int fourDecimals = 5;

/// One start of the memory on a folder, with the calculator's format set first, as the program sets
/// it from its settings before the memory is made.
struct Start {
    Start(const QString& folder, int position, bool commas)
        : store(folder), memory(store, formatted(keys.calculator, position, commas)) {}

    static calc::Calculator& formatted(calc::Calculator& calculator, int position, bool commas) {
        calculator.setCommas(commas);
        calculator.setFormatPosition(position);
        return calculator;
    }

    QStringList texts() const {
        QStringList all;
        for (int cell = 1; cell <= std::ssize(values); ++cell)
            all << memory.cells()[cell][cellTable.text];
        return all;
    }

    Store store;
    calc::KeyedCalculator keys;
    Memory memory;
};

class StartTexts : public testing::Test {
protected:
    /// A first start that stores the values, written as the calculator writes them, and ends.
    StartTexts() {
        Start first(path(), twoDecimals, true);
        first.memory.change(Backup::Skip, [&] {
            for (int cell = 1; cell <= std::ssize(values); ++cell)
                first.memory.write(cell, values[cell - 1]);
        });
        first.store.commit();
    }

    QString path() const { return folder.path(); }
    void runSql(const QString& sql) const { storage::Database(Store::databasePath(path())).run(sql); }

    /// Runs `work` in a child process that ends without closing anything, as a crash would.
    void crashAfter(const std::function<void()>& work) const {
        const pid_t child = fork();
        if (child == 0) {
            try {
                work();
            } catch (...) {
                _exit(1);
            }
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    QTemporaryDir folder;
};

TEST_F(StartTexts, AreWrittenAgainInTheDecimalsOfTheStart) {
    // The empty text of a cleared cell shows the format too after a start.
    EXPECT_THAT(Start(path(), twoDecimals, true).texts(), ElementsAreArray(twoDecimalsGrouped));
    EXPECT_THAT(Start(path(), fourDecimals, false).texts(), ElementsAreArray(fourDecimalsPlain));
    EXPECT_THAT(Start(path(), fourDecimals, false).texts(), ElementsAreArray(fourDecimalsPlain));
    EXPECT_THAT(Start(path(), twoDecimals, true).texts(), ElementsAreArray(twoDecimalsGrouped));
}

TEST_F(StartTexts, AreWrittenAgainWhenAnotherProgramChangedThem) {
    Start(path(), twoDecimals, true);
    // As an earlier version leaves a time-mode text, or as any tool may write a cell.
    runSql(R"(UPDATE "Calc" SET "memoryc" = '1.30' WHERE "#record" = 1)");
    const Start start(path(), twoDecimals, true);
    EXPECT_THAT(start.texts(), ElementsAreArray(twoDecimalsGrouped));
}

TEST_F(StartTexts, AreWrittenAgainWhenAnotherProgramAddedCells) {
    Start(path(), twoDecimals, true);
    runSql(R"(INSERT INTO "Calc" ("#record", "memoryn", "memoryc") VALUES (9, 5, 'five'))");
    EXPECT_EQ(Start(path(), twoDecimals, true).memory.cells()[9][cellTable.text], "5.00");
}

TEST_F(StartTexts, AreWrittenAgainInAMemoryOfAnEarlierVersionOrATableMadeAnew) {
    const QString dropTriggers =
        R"(DROP TRIGGER "#stamp insert calc"; DROP TRIGGER "#stamp update calc"; DROP TRIGGER "#stamp delete calc";)";
    // An earlier version kept no stamp, and a table made anew has none of the triggers that keep
    // one true; in either, the texts may be of any format.
    for (const QString& change : {dropTriggers + R"(DROP TABLE "#stamps";)", dropTriggers}) {
        SCOPED_TRACE(change.toStdString());
        Start(path(), twoDecimals, true);
        runSql(change + R"(UPDATE "Calc" SET "memoryc" = 'old')");
        EXPECT_THAT(Start(path(), twoDecimals, true).texts(), ElementsAreArray(twoDecimalsGrouped));
        EXPECT_THAT(Start(path(), fourDecimals, false).texts(), ElementsAreArray(fourDecimalsPlain));
    }
}

TEST_F(StartTexts, AreRightAfterACrash) {
    Start(path(), twoDecimals, true);
    // Crashed after the decimals changed and the texts were written anew, before saving them.
    crashAfter([&] {
        Start start(path(), twoDecimals, true);
        start.keys.calculator.setFormatPosition(fourDecimals);
        start.keys.calculator.setCommas(false);
    });
    EXPECT_THAT(Start(path(), fourDecimals, false).texts(), ElementsAreArray(fourDecimalsPlain));
    // Crashed after saving a time-mode text, which a start in decimal mode writes again.
    crashAfter([&] {
        Start start(path(), twoDecimals, true);
        start.keys.calculator.setMode(calc::NumberMode::Time);
        start.memory.change(Backup::Skip, [&] { start.memory.write(1, 90); });
        start.store.commit();
    });
    QStringList texts = twoDecimalsGrouped;
    texts[0] = "90.00";
    EXPECT_THAT(Start(path(), twoDecimals, true).texts(), ElementsAreArray(texts));
}

TEST_F(StartTexts, LeaveTheFileAsItIsWhenNothingChanged) {
    Start(path(), fourDecimals, false);
    const auto contents = [this] {
        QFile file(Store::databasePath(path()));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    };
    const QByteArray before = contents();
    {
        const Start start(path(), fourDecimals, false);
        EXPECT_THAT(start.texts(), ElementsAreArray(fourDecimalsPlain));
        EXPECT_FALSE(start.store.hasPendingChanges());
    }
    EXPECT_EQ(contents(), before);
    EXPECT_FALSE(QFile::exists(Store::databasePath(path()) + "-wal"));
}

TEST_F(StartTexts, CountCheckedCellsAsTheyAre) {
    {
        Start start(path(), twoDecimals, true);
        start.memory.change(Backup::Skip, [&] {
            start.memory.cells()[2].set(cellTable.checked, true);
            start.memory.cells()[5].set(cellTable.checked, true);
        });
        start.store.commit();
    }
    {
        Start start(path(), twoDecimals, true);
        EXPECT_EQ(start.memory.cells().checkedCount(), 2);
        start.memory.change(Backup::Skip, [&] { start.memory.cells()[5].set(cellTable.checked, false); });
        EXPECT_EQ(start.memory.cells().checkedCount(), 1);
        start.memory.cells().growTo(70);
        start.memory.change(Backup::Skip, [&] { start.memory.cells()[70].set(cellTable.checked, true); });
        EXPECT_EQ(start.memory.cells().checkedCount(), 2);
        start.store.commit();
    }
    EXPECT_EQ(Start(path(), twoDecimals, true).memory.cells().checkedCount(), 2);
    runSql(R"(UPDATE "Calc" SET "checked" = 1 WHERE "#record" <= 3)");
    EXPECT_EQ(Start(path(), twoDecimals, true).memory.cells().checkedCount(), 4);
    runSql(R"(DELETE FROM "Calc" WHERE "#record" IN (1, 70))");
    EXPECT_EQ(Start(path(), twoDecimals, true).memory.cells().checkedCount(), 2);
}

TEST_F(StartTexts, FollowTheCellsThatAnotherProgramRemoved) {
    {
        // Texts of other formats are kept by number until the next start writes them again.
        Start start(path(), twoDecimals, true);
        start.memory.change(Backup::Skip, [&] { start.memory.write(3, 0); });
        start.store.commit();
    }
    runSql(R"(DELETE FROM "Calc" WHERE "#record" = 1)");
    const Start start(path(), twoDecimals, true);
    for (int cell = 1; cell < std::ssize(values); ++cell)
        EXPECT_EQ(start.memory.cells()[cell][cellTable.text], twoDecimalsGrouped[cell]) << cell;
}

} // namespace
} // namespace nb::memory
