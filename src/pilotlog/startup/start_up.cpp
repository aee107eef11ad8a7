/*
 * Brings the store from whatever state the last run left to one that the calendar can open on, and
 * closes it again in order. The profile record steers this: isRunning is set as the last change of
 * startUp and cleared first in shutDown, so finding it set at a start means that the last run did
 * not end through shutDown. firstTime chooses between building a calendar and backing up the
 * present one. Migrations come before the first look at the profile, and the restores before new
 * backups are made.
 */
#include "pilotlog/startup/start_up.h"

#include "dates/occasions/occasion_table.h"
#include "dialogs/dialogs.h"
#include "pilotlog/backups/table_backups.h"
#include "pilotlog/calendar/month_grid.h"
#include "pilotlog/calendar/year_calendar.h"
#include "pilotlog/names.h"
#include "pilotlog/startup/migrations.h"
#include "pilotlog/startup/splash_window.h"
#include "pilotlog/tables/companion_tables.h"
#include "pilotlog/tables/profile_tables.h"
#include "platform/desktop/desktop.h"
#include "platform/tables/store.h"
#include "platform/ui/context.h"
#include "platform/ui/window_registry.h"

#include <QDir>
#include <QFileInfo>

namespace nb::pilotlog {
namespace {

QString workingFolder(Context& context) {
    return context.desktop.folders.working;
}

void createFolders(Context& context) {
    for (const char* name : {"", "/PM_Backup", "/Patterns", "/RR", "/Excel"})
        QDir().mkpath(workingFolder(context) + name);
}

void createCalendarFolders(Context& context) {
    for (const char* name : {"/Patterns", "/html"})
        QDir().mkpath(workingFolder(context) + name);
}

// An empty table first gets the first shipped record, so callers can rely on a record being there.
// Callers fetch it anew for each use rather than hold it across steps that may replace the table.
Record profile(Context& context) {
    Table& table = context.store[profileTable];
    if (table.isEmpty())
        table.appendValues(shippedProfile().front());
    return table.first();
}

/// Keeps the tables that the backup is about to replace as they were found, and gives the folder. A
/// copy that fails leaves no folder.
QString keepTablesAsFound(Context& context) {
    const QString stamp = context.desktop.clock.now().toString("yyyy-MM-dd-HHmmss");
    const QString first = workingFolder(context) + "/Before restore " + stamp;
    // Two ends within a second must not put the second copy over the first.
    QString folder = first;
    // With the plain name and "(2)" both taken, the loop goes on to "(3)" and stops there if that
    // is free.
    for (int next = 2; QDir(folder).exists(); ++next)
        folder = QString("%1 (%2)").arg(first).arg(next);
    QDir().mkpath(folder);
    try {
        // Declared inside the try block, so the store is destroyed before the handler removes its
        // folder.
        Store kept(folder);
        for (Record row : context.store[backupListTable]) {
            // Backup entries that give no table name, or whose table is not in the store, are
            // passed over.
            const QString name = tableOfFile(row[backupListTable.fileName]);
            if (Table* table = name.isEmpty() ? nullptr : context.store.find(name))
                kept.copy(*table, name);
        }
        kept.commit();
    } catch (...) {
        QDir(folder).removeRecursively();
        throw;
    }
    return folder;
}

/// A folder of tables as found that an earlier start could not finish holds no tables, and says
/// nothing true.
void clearUnfinishedCopies(Context& context) {
    const QDir working(workingFolder(context));
    // The list of names is complete before the loop starts, so removing folders does not disturb
    // it.
    for (const QString& name : working.entryList({"Before restore *"}, QDir::Dirs)) {
        if (!QFileInfo::exists(Store::databasePath(working.filePath(name))))
            QDir(working.filePath(name)).removeRecursively();
    }
}

void restoreAfterAbnormalEnd(Context& context) {
    clearUnfinishedCopies(context);
    // Must come before the restore: if the copy fails, the exception leaves here with no table
    // replaced yet.
    const QString kept = keepTablesAsFound(context);
    try {
        TableBackups(context).restoreAll();
        context.store.commit();
    } catch (...) {
        // The tables stay as they were found, so the copy of them would only mislead.
        QDir(kept).removeRecursively();
        throw;
    }
    dialogs::warnUntilOk(
        context, "Abnormal Plenmark shutdown detected",
        "Plenmark detected an abnormal shutdown.  Recommend reprocess patterns for the current "
        "bid month!\n\nThe tables as they were found are kept in " +
            QDir::toNativeSeparators(kept));
}

// Builds this year's calendar only when the day table is missing; an existing one is left alone,
// whatever year it holds.
void checkCalendar(Context& context) {
    if (context.store.exists(dayTable.tableName()))
        return;
    makeYearFromList(context.store, context.desktop.clock.today().year());
    createCalendarFolders(context);
    TableBackups(context).backUpCalendar();
}

} // namespace

void firstRun(Context& context) {
    makeYearFromList(context.store, context.desktop.clock.today().year());
    createCalendarFolders(context);
    addOccasions(context.store);
    TableBackups(context).backUpCalendar();
    // Committed before the profile window opens, so an end while that window is up does not bring
    // the first run back.
    profile(context).set(profileTable.firstTime, false);
    context.store.commit();
    // Under test the first run goes past the profile, which a scenario opens itself.
    if (context.desktop.mode == Desktop::Mode::Real)
        context.windows.run(profileModule);
}

void startUp(Context& context) {
    Store& store = context.store;
    TableBackups backups(context);
    createFolders(context);
    migrateOlderTables(store, workingFolder(context));
    // Follows the migrations because they can create or replace Holidays and BSOptions, which are
    // among the tables copied here.
    makeWorkingCopies(store);
    // Under test the start goes past the splash.
    if (context.desktop.mode == Desktop::Mode::Real)
        context.windows.run(SplashWindow::module);
    store[dates::occasionTable].compact();
    if (profile(context)[profileTable.isRunning] && !profile(context)[profileTable.firstTime])
        restoreAfterAbnormalEnd(context);
    if (profile(context)[profileTable.firstTime])
        backups.restoreFromEarlierInstallation();
    if (!backups.holds("fcflymonth.dbf"))
        backups.backUpAll();
    // Read again rather than remembered, since the restore above may have brought in a profile
    // with another value.
    if (profile(context)[profileTable.firstTime])
        firstRun(context);
    else
        backups.backUpCalendarKeepingPrevious();
    checkCalendar(context);
    fillBidMonths(store, firstCalendarYear(store, context.desktop.clock.today().year()));
    store[screenTable].open();
    takeNewProfileLayout(store);
    // Set only after every other step, so a start that fails earlier does not itself mark the run
    // as begun.
    profile(context).set(profileTable.isRunning, true);
    store.commit();
}

void shutDown(Context& context) {
    // Cleared and committed before the backup, so a backup that fails does not make the next start
    // look like one after an abnormal end.
    profile(context).set(profileTable.isRunning, false);
    context.store.commit();
    TableBackups(context).backUpAll();
    // A start overwrites the airport table from "naap" when it finds one. Refilling it here makes
    // that next start bring back the present airports instead of older rows.
    if (Table* airports = context.store.find("naap")) {
        airports->clear();
        airports->appendFrom(context.store[airportTable]);
        context.store.commit();
    }
}

} // namespace nb::pilotlog
