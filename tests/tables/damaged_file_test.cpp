// What the store does with a file in the place of its database that it cannot take as it is: each
// kind is set aside whole, what can still be read is carried over, and the user is told where the
// file went until the telling has been seen.

#include "platform/tables/storage/database.h"
#include "store_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

namespace nb::test {
namespace {

class DamagedFileTest : public StoreTest {
protected:
    /// The one notice of the opened store, which must name where the file went.
    QString onlyNotice() {
        const QStringList notices = store->notices();
        EXPECT_EQ(notices.size(), 1) << notices.join(" / ").toStdString();
        const QString notice = notices.value(0);
        EXPECT_TRUE(notice.endsWith(QDir::toNativeSeparators(store->setAsidePath()))) << notice.toStdString();
        return notice;
    }
};

TEST_F(DamagedFileTest, RowsThatStillReadAreCarriedOverAndTold) {
    constexpr int records = 20'000;
    appendCounts(fruits(), records);
    store->create("Other", {{"n", FieldKind::Number}}).append({});
    store->commit();
    damage(0.5, 1);
    const QByteArray damaged = bytesOf(path());
    reopen();
    EXPECT_EQ(bytesOf(store->setAsidePath()), damaged);
    // Every row read is a row that was stored, in its order; only the rows of the lost page are gone.
    const std::vector<int> counts = fruits().column(fruit.count);
    EXPECT_GT(counts.size(), records - 1000);
    EXPECT_LT(counts.size(), records);
    EXPECT_TRUE(std::ranges::is_sorted(counts));
    EXPECT_TRUE(std::ranges::adjacent_find(counts) == counts.end());
    EXPECT_GE(counts.front(), 1);
    EXPECT_LE(counts.back(), records);
    EXPECT_EQ(store->table("Other").count(), 1);
    // Nothing of the work is left beside the files.
    const QStringList left = QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    EXPECT_EQ(left.filter(QRegularExpression("new|check|aside|salvage")), QStringList{})
        << left.join(' ').toStdString();
    const QString notice = onlyNotice();
    const QString rows = QLocale(QLocale::English).toString(qint64(counts.size()) + 1);
    EXPECT_TRUE(notice.contains(rows + " rows of 2 tables; some rows of Fruit could not be read"))
        << notice.toStdString();

    // Told once, then no more; and the new file is whole.
    store->dismissNotice(notice);
    fruits().append({{fruit.count, records + 1}});
    reopen();
    EXPECT_TRUE(store->notices().isEmpty());
    EXPECT_EQ(fruits().count(), std::ssize(counts) + 1);
}

TEST_F(DamagedFileTest, AFileThatIsNotTheProgramsIsSetAsideAndTold) {
    const auto foreignFile = [this] {
        store.reset();
        storage::Database other(path());
        other.run(
            "PRAGMA application_id = 7; CREATE TABLE Calc (x TEXT); INSERT INTO Calc VALUES ('theirs')");
    };
    const auto unmarkedForeignFile = [this] {
        store.reset();
        QFile::remove(path());
        storage::Database other(path());
        other.run(
            "CREATE TABLE Calc (\"#record\" INTEGER PRIMARY KEY, x TEXT); INSERT INTO Calc VALUES (1, 'x')");
    };
    const auto folderInPlace = [this] {
        store.reset();
        QFile::remove(path());
        QDir().mkpath(path() + "/inside");
    };
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"was not made by this program", foreignFile},
        {"was not made by this program", unmarkedForeignFile},
        {"A folder stood where the data file belongs", folderInPlace},
    };
    for (const auto& [told, make] : cases) {
        SCOPED_TRACE(told);
        make();
        const QByteArray found = bytesOf(path());
        reopen();
        ASSERT_NE(store->setAsidePath(), "");
        EXPECT_TRUE(onlyNotice().contains(told));
        EXPECT_EQ(bytesOf(store->setAsidePath()), found);
        EXPECT_FALSE(store->exists("Calc"));
        EXPECT_TRUE(QFileInfo(path()).isFile());
    }
    EXPECT_TRUE(QFileInfo::exists(store->setAsidePath() + "/inside"));
}

TEST_F(DamagedFileTest, AnEarlierVersionsUnmarkedFileIsTaken) {
    appendCounts(fruits(), 3);
    store.reset();
    storage::Database(path()).run("PRAGMA application_id = 0");
    reopen();
    EXPECT_EQ(store->setAsidePath(), "");
    EXPECT_TRUE(store->notices().isEmpty());
    EXPECT_EQ(fruits().count(), 3);
}

/// Opens the damaged store in the folder and waits to be killed.
[[noreturn]] void openAndWait(const QString& folder, int pipe) noexcept {
    if (write(pipe, ".", 1) != 1)
        _exit(1);
    Store store(folder);
    pause();
    _exit(0);
}

TEST_F(DamagedFileTest, AStartKilledAsItSetsTheFileAsideTellsAtTheNext) {
    std::mt19937 random(3);
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(round);
        reopen();
        appendCounts(fruits(), 2000);
        store->commit();
        damage(0.9, 1);
        const QStringList before = QDir(folder.path()).entryList({"*-damaged-*"});

        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t opener = fork();
        ASSERT_GE(opener, 0);
        if (opener == 0)
            openAndWait(folder.path(), ends[1]);
        close(ends[1]);
        char byte = 0;
        ASSERT_EQ(read(ends[0], &byte, 1), 1);
        close(ends[0]);
        usleep(random() % 20'000);
        kill(opener, SIGKILL);
        waitpid(opener, nullptr, 0);

        reopen();
        // Either the file was not yet set aside and is now, or the notice of it waits.
        const QStringList after = QDir(folder.path()).entryList({"*-damaged-*"});
        ASSERT_GT(after.size(), before.size());
        const QStringList notices = store->notices();
        ASSERT_EQ(notices.size(), 1);
        EXPECT_TRUE(QFileInfo::exists(notices[0].section(" kept as ", 1)));
        store->dismissNotice(notices[0]);
        store->commit();
    }
}

} // namespace
} // namespace nb::test
