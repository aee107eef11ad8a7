#include "platform/tables/storage/database.h"
#include "store_fixture.h"
#include "support/small_disk.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QThread>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

namespace nb::test {
namespace {

using FaultTest = StoreTest;

constexpr int recordsPerAction = 100;

/// Commits action after action until it is killed, and writes a byte to `pipe` after each.
[[noreturn]] void writeForever(const QString& folder, int pipe) noexcept {
    Store store(folder);
    Table& table = store[fruit];
    while (true) {
        const int action = table.count() / recordsPerAction + 1;
        for (int index = 0; index < recordsPerAction; ++index)
            table.append({{fruit.count, action}});
        store.copy(table, "Copy");
        store.rename("Copy", "Backup");
        table.first().set(fruit.name, QString::number(action));
        store.commit();
        if (write(pipe, ".", 1) != 1)
            _exit(1);
    }
}

TEST_F(FaultTest, KilledWriterLeavesWholeActionsOnly) {
    store.reset();
    std::mt19937 random(1);
    int actionsBefore = 0;
    for (int round = 0; round < 20; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0)
            writeForever(folder.path(), ends[1]);
        close(ends[1]);
        char byte = 0;
        int finished = static_cast<int>(read(ends[0], &byte, 1));
        usleep(random() % 15'000);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        while (read(ends[0], &byte, 1) == 1)
            ++finished;
        close(ends[0]);

        Store survivor(folder.path());
        ASSERT_EQ(survivor.setAsidePath(), "");
        Table& table = survivor[fruit];
        const int actions = table.first()[fruit.name].toInt();
        EXPECT_GE(actions, std::exchange(actionsBefore, actions) + finished);
        EXPECT_EQ(table.count(), actions * recordsPerAction);
        EXPECT_EQ(survivor.table("Backup").count(), table.count());
        EXPECT_FALSE(survivor.exists("Copy"));

        storage::Database database(path());
        storage::Statement check(database, "PRAGMA integrity_check");
        ASSERT_TRUE(check.next());
        EXPECT_EQ(check.text(0), "ok");
    }
}

/// Enough records of a kilobyte that writing them all fills more of the log than is copied back at a time.
constexpr int longRecords = 5000;

/// Writes every record anew with a text of its own, as one action.
void rewriteLongRecords(Store& store, Table& table, int action) {
    const QString text(1000, QChar('a' + action % 26));
    table.resize(longRecords);
    for (int number = 1; number <= longRecords; ++number)
        table[number].set(fruit.name, text);
    store.commit();
}

TEST_F(FaultTest, ActionsWithoutPauseKeepTheLogBounded) {
    // A page of the log is a page of the file and a header of 24 bytes.
    constexpr qint64 pageBytes = 4096 + 24;
    const qint64 pagesOfAction = longRecords * 1000 / 4096 + longRecords / 100;
    for (int action = 1; action <= 15; ++action) {
        rewriteLongRecords(*store, fruits(), action);
        // Without a bound the log would hold every one of them.
        EXPECT_LE(QFileInfo(path() + "-wal").size(), 6 * pagesOfAction * pageBytes);
    }
}

TEST_F(FaultTest, APauseCopiesTheLogIntoTheFile) {
    rewriteLongRecords(*store, fruits(), 1);
    // The file alone, without its log, holds what has been copied into it.
    const auto fileHolds = [&] {
        const QTemporaryDir alone;
        QFile::copy(path(), Store::databasePath(alone.path()));
        return Store(alone.path())[fruit].count() == longRecords;
    };
    bool copied = fileHolds();
    for (int wait = 0; wait < 100 && !copied; ++wait) {
        QThread::msleep(100);
        copied = fileHolds();
    }
    EXPECT_TRUE(copied);
}

TEST_F(FaultTest, DamagedDatabaseIsSetAsideUntouched) {
    QStringList setAside;
    for (const double place : {0.0, 0.5}) {
        appendCounts(fruits(), 5000);
        damage(place);
        const QByteArray damaged = bytesOf(path());
        reopen();
        EXPECT_EQ(bytesOf(store->setAsidePath()), damaged);
        EXPECT_FALSE(setAside.contains(store->setAsidePath()));
        // What still reads is carried over (not at the start, where the schema was).
        EXPECT_EQ(fruits().isEmpty(), place == 0.0);
        EXPECT_LT(fruits().count(), 5000);
        setAside << store->setAsidePath();
    }
    reopen();
    EXPECT_EQ(store->setAsidePath(), "");
}

TEST_F(FaultTest, DamageDeepInALargeDatabaseIsAnErrorAndIsSetAsideAtTheNextStart) {
    for (int index = 0; index < 5000; ++index)
        fruits().append({{fruit.name, QString(1000, 'a')}});
    damage(0.5);
    reopen();
    // Whatever is written from now on goes aside with the file, and the user must know it.
    EXPECT_THAT([&] { fruits().column(fruit.name); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("with every change made until then")));
    reopen();
    EXPECT_TRUE(QFile::exists(store->setAsidePath()));
}

TEST_F(FaultTest, FullDiskTakesTheActionBackAndKeepsWhatWasStored) {
    appendCounts(fruits(), 3);
    store->commit();
    {
        const SmallDisk full(100'000);
        fruits().remove(1);
        fruits().append({{fruit.name, QString(1'000'000, 'a')}});
        EXPECT_THAT([&] { store->commit(); }, testing::ThrowsMessage<Error>(testing::HasSubstr("full")));
        EXPECT_THAT(fruits().column(fruit.count), testing::ElementsAre(1, 2, 3));
        EXPECT_NO_THROW(store->commit());
    }
    fruits().append({{fruit.count, 4}});
    reopen();
    EXPECT_THAT(fruits().column(fruit.count), testing::ElementsAre(1, 2, 3, 4));
}

TEST_F(FaultTest, ReadOnlyFolderGivesAClearErrorAndKeepsWhatWasStored) {
    appendCounts(fruits(), 3);
    store.reset();
    {
        // Permissions do not bind root.
        constexpr uid_t nobody = 65534;
        const uid_t user = geteuid();
        QFile::setPermissions(folder.path(), QFile::Permissions(0x5555));
        const auto restore = qScopeGuard([&] {
            EXPECT_EQ(seteuid(user), 0);
            QFile::setPermissions(folder.path(), QFile::Permissions(0x7700));
        });
        if (user == 0 && seteuid(nobody) != 0)
            GTEST_SKIP() << "This system has no user without privileges.";
        // The message names the folder, and says what to do.
        EXPECT_THAT([&] { reopen(); },
                    testing::ThrowsMessage<Error>(
                        testing::AllOf(testing::HasSubstr("The data folder " + folder.path().toStdString() +
                                                          " cannot be written to"),
                                       testing::HasSubstr("start the program again"))));
    }
    reopen();
    EXPECT_EQ(fruits().count(), 3);
}

} // namespace
} // namespace nb::test
