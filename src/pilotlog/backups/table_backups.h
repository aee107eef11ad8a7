#pragma once

#include <QString>

#include <memory>

namespace nb {
struct Context;
class Store;
} // namespace nb

namespace nb::pilotlog {

/// The copies of the companion's tables in its backup folder, which holds a database of its own.
/// The tables are those that `PMTables` lists by file name; a backup is written whole or not at
/// all, and a name that is not a plain table name is passed over.
class TableBackups {
public:
    explicit TableBackups(Context& context);

    /// The backup folder, below the working folder.
    QString folder() const;
    /// Whether the backup holds that table, named as a file ("fcflymonth.dbf") or plainly.
    bool holds(const QString& fileName) const;

    /// Copies every listed table into the backup, then the list itself.
    void backUpAll();
    /// Copies back every listed table that the backup holds.
    void restoreAll();
    /// Copies back the listed tables from the 24th row on, when the backup holds a profile.
    void restoreFromEarlierInstallation();
    /// Copies the year calendar into the backup, keeping the copy before it as `ycback`.
    void backUpCalendarKeepingPrevious();
    /// Copies a newly built year calendar into the backup.
    void backUpCalendar();
    /// Makes a folder for each bid month's backup, and four more, below `path` in the working folder.
    void createMonthFolders(const QString& path);

private:
    /// The backup's store, once what it has to tell of its file has been told.
    std::unique_ptr<Store> openBackup() const;
    void copyListed(int fromRow, bool intoBackup);

    Context& context_;
};

/// The table that a listed file name stands for, "x" for "x.dbf"; empty for a memo file, and for a
/// name that is not a plain table name (a path, "..").
QString tableOfFile(const QString& fileName);

/// Registers the backup routines that scripts and the calendar call, and the folder as `budir`.
void addBackupRoutines(Context& context);

} // namespace nb::pilotlog
