/*
 * Checks what happens when the companion program starts and ends, on a first run, in order, after
 * a crash and with damaged data. Constructing the test program already performs one start, so each
 * test begins with a calendar and a backup in place. app.restart() ends the program in order and
 * starts it again, which refreshes the backup, while startAfterCrash runs only the start. The
 * tests change the pilot's last name between these steps and use it to tell which copy of the
 * profile survived.
 */
#include "dates/occasions/occasion_table.h"
#include "pilotlog/backups/table_backups.h"
#include "pilotlog/startup/start_up.h"
#include "pilotlog/tables/companion_tables.h"
#include "pilotlog/tables/profile_tables.h"
#include "platform/core/error.h"
#include "platform/desktop/desktop.h"
#include "platform/tables/store.h"
#include "platform/ui/context.h"
#include "platform/ui/window_registry.h"
#include "support/small_disk.h"
#include "support/test_program.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace nb::pilotlog {
namespace {

class CompanionStart : public ::testing::Test {
protected:
    Store& store() { return app.context().store; }
    Record profile() { return store()[profileTable].first(); }
    // Opens the backup folder as a store of its own on each call, so a test reads what has been
    // saved there by then.
    Store backup() { return Store(TableBackups(app.context()).folder()); }
    /// The next start after the program was ended without its exit steps.
    void startAfterCrash() {
        app.context().windows.guard().run([this] { startUp(app.context()); });
    }

    // Changes the working profile alone. The backup keeps the earlier name until the program has
    // ended in order.
    void setLastName(const QString& name) {
        app.context().windows.guard().run([&] { profile().set(profileTable.last, name); });
    }

    test::TestProgram app{app::companion()};
};

TEST_F(CompanionStart, AFirstStartBuildsTheCalendarAndBacksEverythingUp) {
    EXPECT_FALSE(profile()[profileTable.firstTime]);
    // The flag stays set while the program runs, so a later start that finds it set knows that the
    // last run did not end properly.
    EXPECT_TRUE(profile()[profileTable.isRunning]);
    EXPECT_EQ(store()[calendarYearTable].first()[calendarYearTable.year], "2024");
    Table& calendar = store().table("YC5");
    // At one row a day, 395 rows are 15 days of December 2023, the 366 of 2024 and 14 of January
    // 2025.
    EXPECT_EQ(calendar.count(), 395);
    EXPECT_EQ(calendar.first()[dayTable.date], QDate(2023, 12, 17));
    EXPECT_EQ(calendar.first()[dayTable.weekday], "Sunday");
    Store saved = backup();
    EXPECT_TRUE(saved.exists("fcflymonth"));
    EXPECT_TRUE(saved.exists("Profile"));
    EXPECT_TRUE(saved.exists("PMTables"));
    EXPECT_TRUE(saved.exists("YC5"));
    EXPECT_TRUE(app.dialogs.isEmpty());
}

TEST_F(CompanionStart, AnOrderlyEndClearsTheRunFlagAndBacksUpWhatChanged) {
    setLastName("Smith");
    app.restart();
    // No message appears, since the orderly end cleared the run flag before the next start looked
    // at it.
    EXPECT_TRUE(app.dialogs.isEmpty());
    EXPECT_EQ(backup().table("Profile").first()[profileTable.last], "Smith");
    // The calendar's copy from the first start is kept beside the new one.
    EXPECT_TRUE(backup().exists("ycback"));
}

TEST_F(CompanionStart, AfterACrashTheBackupReturnsAndTheFoundTablesAreKept) {
    setLastName("Smith");
    app.restart();
    // Smith is in the backup by now, and Newer exists in the working tables only.
    setLastName("Newer");
    startAfterCrash();

    EXPECT_EQ(profile()[profileTable.last], "Smith");
    ASSERT_EQ(app.dialogs.size(), 1);
    // The test program records a dialog as its title and its text with a bar between them.
    EXPECT_TRUE(
        app.dialogs[0].startsWith("Abnormal Plenmark shutdown detected|Plenmark detected an abnormal "
                                  "shutdown.  Recommend reprocess patterns for the current bid month!"));
    const QStringList kept =
        QDir(app.context().desktop.folders.working).entryList({"Before restore*"}, QDir::Dirs);
    ASSERT_EQ(kept.size(), 1);
    // The folder kept from before the restore is a complete store and can be opened like any
    // other.
    Store found(app.context().desktop.folders.working + "/" + kept[0]);
    EXPECT_EQ(found.table("Profile").first()[profileTable.last], "Newer");
}

TEST_F(CompanionStart, ARestoreThatFailsOnAFullDiskLeavesNothingBehind) {
    setLastName("Smith");
    app.restart();
    setLastName("Newer");
    const QDir working(app.context().desktop.folders.working);
    {
        // The limit lasts until the end of this block, so the second start further down has room
        // again.
        const test::SmallDisk full(8'192);
        app.dialogs.clear();
        startAfterCrash();
        ASSERT_FALSE(app.dialogs.isEmpty());
        EXPECT_TRUE(app.dialogs.last().contains("full")) << app.dialogs.last().toStdString();
        // The copy of the found tables was begun but could not be finished, and a partial one must
        // not be mistaken for a good one later.
        EXPECT_TRUE(working.entryList({"Before restore*"}, QDir::Dirs).isEmpty());
    }
    // The failed restore has left the working tables as they were, with the newer name still in
    // them.
    EXPECT_EQ(profile()[profileTable.last], "Newer");
    // The next start restores, and keeps what it found.
    startAfterCrash();
    EXPECT_EQ(profile()[profileTable.last], "Smith");
    EXPECT_EQ(working.entryList({"Before restore*"}, QDir::Dirs).size(), 1);
}

TEST_F(CompanionStart, ADamagedBackupIsSetAsideAndTold) {
    // The path is taken before the damage is done, and the restart after it makes sure that a
    // backup has been written.
    const QString backupFile = Store::databasePath(TableBackups(app.context()).folder());
    app.restart();
    {
        // ReadWrite keeps the rest of the file and writes from its beginning, so the database
        // loses its first 4096 bytes. The end of the block closes the file before the program
        // opens it again.
        QFile file(backupFile);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.write(QByteArray(4096, 'x'));
    }
    app.dialogs.clear();
    app.restart();
    ASSERT_FALSE(app.dialogs.isEmpty());
    EXPECT_TRUE(app.dialogs[0].startsWith("Damaged Data|In the backup folder " +
                                          TableBackups(app.context()).folder() + ": "))
        << app.dialogs[0].toStdString();
    // The damaged file is renamed and not deleted, and the message gives its new name.
    EXPECT_TRUE(app.dialogs[0].contains("-damaged-1.db"));
    // Told once.
    app.dialogs.clear();
    app.restart();
    EXPECT_TRUE(app.dialogs.isEmpty());
}

TEST_F(CompanionStart, TwoCrashesInOneSecondKeepBothFoundCopies) {
    // Each crash start puts the backup's profile back, so the second name is set on restored
    // tables and both names have to turn up in the kept folders.
    setLastName("First");
    startAfterCrash();
    setLastName("Second");
    startAfterCrash();

    const QDir working(app.context().desktop.folders.working);
    QStringList kept = working.entryList({"Before restore*"}, QDir::Dirs, QDir::Name);
    ASSERT_EQ(kept.size(), 2);
    QStringList names;
    for (const QString& folder : kept)
        names += Store(working.filePath(folder)).table("Profile").first()[profileTable.last];
    // Sorting the names makes the check independent of how the two folders are called.
    names.sort();
    EXPECT_EQ(names, (QStringList{"First", "Second"}));
}

TEST_F(CompanionStart, AFirstRunTakesThePilotsTablesFromAnEarlierInstallation) {
    setLastName("Earlier");
    app.restart();
    // A new installation: shipped tables, first run, and the old backup still there.
    app.context().windows.guard().run([this] {
        // Sets up the state of a fresh installation by hand, with the run flag off, an empty name
        // and no calendar. The backup written by the restart above still holds Earlier.
        profile().set(profileTable.firstTime, true);
        profile().set(profileTable.isRunning, false);
        profile().set(profileTable.last, QString());
        store().drop("YC5");
        store().table("fcflymonth").first().set(flyMonthTable.month, "NEW");
    });
    // The run flag is off, so this start is not taken for a crash, and no dialog is expected at
    // the end.
    startAfterCrash();
    EXPECT_EQ(profile()[profileTable.last], "Earlier");
    // The first-run flag was set just before. It is off again because the whole profile row came
    // from the backup.
    EXPECT_FALSE(profile()[profileTable.firstTime]);
    // Rows before the 24th are the new installation's own.
    EXPECT_EQ(store().table("fcflymonth").first()[flyMonthTable.month], "NEW");
    // The restored profile skips the first run, so only the calendar check builds a calendar.
    EXPECT_EQ(store().table("YC5").count(), 395);
    EXPECT_TRUE(app.dialogs.isEmpty());
}

TEST_F(CompanionStart, MigrationsMoveOlderTablesAndTouchOnlyTheirOwnFolder) {
    // Two files with the same ending, one beside the working folder and one in it, show how far
    // the clean-up reaches.
    const QString outside = app.folder() + "/keep.tmp";
    const QString inside = app.context().desktop.folders.working + "/old.tmp";
    for (const QString& path : {outside, inside}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    app.context().windows.guard().run([this] {
        // Without this the start would look like one after a crash and restore the backup over the
        // tables prepared here.
        profile().set(profileTable.isRunning, false);
        // The older table gets the same fields as the airport table. Its single row replaces all
        // the airports there, which is why the count below is 1, and the old table is gone
        // afterwards.
        Table& old = store().create("naap", store()[airportTable].fields());
        old.append({{airportTable.code, "ZZZ"}});
        store().create("bucketdates2", {{"numbuckets", FieldKind::Number}});
    });
    startAfterCrash();
    EXPECT_TRUE(QFile::exists(outside));
    EXPECT_FALSE(QFile::exists(inside));
    EXPECT_EQ(store()[airportTable].count(), 1);
    EXPECT_FALSE(store().exists("naap"));
    Table& buckets = store().table("bucketdates");
    // The table made above was empty, so the six rows of bucketdates come from the migration
    // itself.
    EXPECT_EQ(buckets.count(), 6);
    EXPECT_EQ(buckets.first().value("numbuckets"), Value(2));
    EXPECT_TRUE(store().exists("yinc"));
}

TEST(TableBackupNames, OnlyPlainTableNamesAreCopied) {
    // An empty result means that the file is refused. The extension may be dbf or missing, blanks
    // around the name are trimmed, and blanks within it, path separators and parent folders are
    // turned down.
    const std::pair<const char*, const char*> cases[]{
        {"profile.dbf", "profile"},  {"yc5.FPT", ""},      {"Trips", "Trips"},
        {"../tables.dbf", ""},       {"a/b.dbf", ""},      {"C:\\x\\y.dbf", ""},
        {"  Months.dbf ", "Months"}, {"bad name.dbf", ""},
    };
    for (const auto& [file, table] : cases)
        EXPECT_EQ(tableOfFile(file), table) << file;
}

} // namespace
} // namespace nb::pilotlog
