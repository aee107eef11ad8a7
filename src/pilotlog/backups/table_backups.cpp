/*
 * Copies tables between the working store and a second store in the backup folder, in either
 * direction. For the listed tables, a list in the working store says which take part, and
 * tableOfFile turns its file names into table names; the calendar goes by its fixed name. Each
 * copying operation opens the backup afresh and makes its changes as one transaction of the store
 * that receives them. Scripts come in through the routines registered at the end, each of which
 * builds a TableBackups for the one call.
 */
#include "pilotlog/backups/table_backups.h"

#include "dialogs/dialogs.h"
#include "pilotlog/tables/companion_tables.h"
#include "platform/core/error.h"
#include "platform/desktop/desktop.h"
#include "platform/script/interpreter.h"
#include "platform/script/routines.h"
#include "platform/tables/store.h"
#include "platform/ui/context.h"

#include <QDir>

namespace nb::pilotlog {
namespace {

const QString calendarName = "YC5";
const QString previousCalendarName = "ycback";

/// Writes into the backup as one whole: on any failure nothing of it stays.
void writeWhole(Store& backup, const std::function<void()>& work) {
    // The commit is inside the try, so a commit that fails is rolled back too. The exception goes
    // on to the caller, who learns that no backup was made.
    try {
        work();
        backup.commit();
    } catch (...) {
        backup.rollBack();
        throw;
    }
}

// A name has to be a single part of a path, because separators or ".." would lead elsewhere once
// it is joined to a folder. Table names and month folders both pass through this test.
bool isPlainName(const QString& name) {
    return !name.isEmpty() && !name.contains('/') && !name.contains('\\') && !name.contains("..");
}

} // namespace

QString tableOfFile(const QString& fileName) {
    const QString name = fileName.trimmed();
    if (!isPlainName(name))
        return {};
    if (name.endsWith(".fpt", Qt::CaseInsensitive))
        return {};
    // Only the ending is cut and the case stays, so " Trips.DBF " gives "Trips". Any other ending
    // remains part of the name and has to pass the identifier test with it.
    const QString table = name.endsWith(".dbf", Qt::CaseInsensitive) ? name.chopped(4) : name;
    return isValidIdentifier(table) ? table : QString();
}

TableBackups::TableBackups(Context& context) : context_(context) {}

QString TableBackups::folder() const {
    return context_.desktop.folders.working + "/PM_Backup";
}

std::unique_ptr<Store> TableBackups::openBackup() const {
    auto backup = std::make_unique<Store>(folder());
    // Told as for the working folder's own file, and dismissed only once seen.
    for (const QString& notice : backup->notices()) {
        dialogs::warnUntilOk(context_, "Damaged Data", "In the backup folder " + folder() + ": " + notice);
        backup->dismissNotice(notice);
        // Committed at once, so that a rollback of the copying that follows does not bring back a
        // notice already seen.
        backup->commit();
    }
    return backup;
}

bool TableBackups::holds(const QString& fileName) const {
    const QString table = tableOfFile(fileName);
    // Without a database file the answer is no, and no store is opened in the folder just to ask.
    if (table.isEmpty() || !QFileInfo::exists(Store::databasePath(folder())))
        return false;
    return openBackup()->exists(table);
}

void TableBackups::copyListed(int fromRow, bool intoBackup) {
    Store& working = context_.store;
    const std::unique_ptr<Store> opened = openBackup();
    Store& backup = *opened;
    Store& from = intoBackup ? working : backup;
    Store& to = intoBackup ? backup : working;
    // The working store's list rules in both directions. The copy of the list in the backup is not
    // consulted when restoring.
    Table& list = working[backupListTable];
    const auto copyAll = [&] {
        for (int row = fromRow; row <= list.count(); ++row) {
            // A row is passed over when its name gives no table or the source lacks that table;
            // the receiving store then keeps what it had under that name.
            const QString table = tableOfFile(list[row][backupListTable.fileName]);
            if (Table* source = table.isEmpty() ? nullptr : from.find(table))
                to.copy(*source, table);
        }
        // Part of the same transaction as the tables, so the backup's list and its tables change
        // together.
        if (intoBackup)
            backup.copy(list, list.name());
    };
    if (intoBackup)
        writeWhole(backup, copyAll);
    else
        working.atomically(copyAll);
}

void TableBackups::backUpAll() {
    // The folder is made before copyListed opens a store in it.
    QDir().mkpath(folder());
    copyListed(1, true);
}

void TableBackups::restoreAll() {
    // With no backup there is nothing to bring back, and the call ends quietly.
    if (QFileInfo::exists(Store::databasePath(folder())))
        copyListed(1, false);
}

void TableBackups::restoreFromEarlierInstallation() {
    // The profile is the sign that there is a backup worth taking. Rows of the list before
    // firstRestoredRow are not copied.
    if (holds("profile.dbf"))
        copyListed(firstRestoredRow, false);
}

void TableBackups::backUpCalendarKeepingPrevious() {
    Table* calendar = context_.store.find(calendarName);
    if (!calendar)
        return;
    QDir().mkpath(folder());
    const std::unique_ptr<Store> opened = openBackup();
    Store& backup = *opened;
    writeWhole(backup, [&] {
        // The older copy has to move to `ycback` before the new one takes its name; the other way
        // round both would hold the new calendar. The first backup finds no older copy and writes
        // only the calendar.
        if (Table* previous = backup.find(calendarName))
            backup.copy(*previous, previousCalendarName);
        backup.copy(*calendar, calendarName);
    });
}

// Replaces the calendar in the backup and leaves `ycback` alone, unlike
// backUpCalendarKeepingPrevious.
void TableBackups::backUpCalendar() {
    Table* calendar = context_.store.find(calendarName);
    if (!calendar)
        return;
    calendar->close();
    QDir().mkpath(folder());
    const std::unique_ptr<Store> opened = openBackup();
    Store& backup = *opened;
    writeWhole(backup, [&] { backup.copy(*calendar, calendarName); });
}

void TableBackups::createMonthFolders(const QString& path) {
    // Backslashes are turned first, so "logs\bids" is tested and joined as "logs/bids".
    const QString relative = QString(path).replace('\\', '/');
    const QString root = QDir::cleanPath(context_.desktop.folders.working + "/" + relative);
    // The colon test also catches drive prefixes. This throws before any folder is made.
    if (QDir::isAbsolutePath(relative) || relative.contains("..") || relative.contains(':'))
        throw Error("'" + path + "' is not a folder inside the program's folder.");
    Table& months = context_.store[monthTable];
    if (months.isEmpty())
        return;
    const auto folderOf = [&root](const QString& name) { return root + "/" + name + "BU"; };
    // The first month's folder stands for the whole set: once it exists, nothing more is made.
    if (QDir(folderOf(months.first()[monthTable.month].trimmed())).exists())
        return;
    for (Record month : months) {
        const QString name = month[monthTable.month].trimmed();
        if (isPlainName(name))
            QDir().mkpath(folderOf(name));
    }
    // These get the same ending as the months, as in "FCBU".
    for (const char* name : {"FC", "PA", "RJ", "PP"})
        QDir().mkpath(folderOf(name));
}

void addBackupRoutines(Context& context) {
    // Scripts read the backup folder as a program-wide text that ends in a separator.
    context.interpreter.expose("budir", [&context] { return Value(TableBackups(context).folder() + "/"); });
    // The routines hold the context by reference, so it must live as long as they can be called.
    const auto routines = context.routines.category("Plenmark");
    routines.add(
        "backuptables()", [&context] { TableBackups(context).backUpAll(); },
        "Copies the companion's tables into its backup folder.");
    routines.add(
        "restorepmtables()", [&context] { TableBackups(context).restoreAll(); },
        "Copies the companion's tables back from its backup folder.");
    routines.add(
        "TryRestoreBUTables()", [&context] { TableBackups(context).restoreFromEarlierInstallation(); },
        "Takes the pilot's own tables back from an earlier installation's backup, if there is one.");
    routines.add(
        "calbackup()", [&context] { TableBackups(context).backUpCalendarKeepingPrevious(); },
        "Copies the year calendar into the backup folder, keeping the copy before it.");
    routines.add(
        "calbackupinit()", [&context] { TableBackups(context).backUpCalendar(); },
        "Copies a newly built year calendar into the backup folder.");
    routines.add(
        "CreateBUFolders(cpth)",
        [&context](const QString& path) { TableBackups(context).createMonthFolders(path); },
        "Makes a backup folder for each bid month below the folder given.");
}

} // namespace nb::pilotlog
