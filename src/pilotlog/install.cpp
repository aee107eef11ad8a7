/*
 * Makes the companion known to the platform: its tables go to the store, its windows to the window
 * registry and its script commands to the routines. Control enters through install, which declares
 * and reserves the tables before it adds the windows, the log report and last the commands. Most
 * commands are thin lambdas that turn script values into typed arguments and hand them to the
 * companion's own functions. They keep references to the context and its store, so both must
 * outlive the registered routines.
 */
#include "pilotlog/install.h"

#include "pilotlog/backups/table_backups.h"
#include "pilotlog/calendar/calendar_window.h"
#include "pilotlog/calendar/year_calendar.h"
#include "pilotlog/flightlog/day_dialog.h"
#include "pilotlog/flightlog/log_tables.h"
#include "pilotlog/flightlog/log_times.h"
#include "pilotlog/flightlog/log_window.h"
#include "pilotlog/flightlog/range_dialog.h"
#include "pilotlog/manual/manual_entry_window.h"
#include "pilotlog/names.h"
#include "pilotlog/pairings/copy_pairing_window.h"
#include "pilotlog/pairings/pairing_import.h"
#include "pilotlog/pairings/trip_pages.h"
#include "pilotlog/profile/profile_window.h"
#include "pilotlog/startup/migrations.h"
#include "pilotlog/startup/splash_window.h"
#include "pilotlog/statistics/stat_tables.h"
#include "pilotlog/statistics/stats_window.h"
#include "pilotlog/tables/companion_tables.h"
#include "pilotlog/tables/profile_tables.h"
#include "platform/script/routines.h"
#include "platform/tables/store.h"
#include "platform/ui/context.h"
#include "platform/ui/control.h"
#include "platform/ui/help/help_window.h"
#include "platform/ui/window_registry.h"

namespace nb::pilotlog {
namespace {

// The lambdas run later, when a script calls them. Capturing the local reference store by
// reference still holds then, because it binds to the context's own Store; any plain local
// variable would have to be captured by value.
void addRoutines(Context& context) {
    const auto routines = context.routines.category("Plenmark");
    Store& store = context.store;
    // Text that is no whole number becomes 0 in toInt and reaches makeYear as the year 0.
    routines.add(
        "makeyear(yearx)", [&store](const QString& year) { makeYear(store, year.trimmed().toInt()); },
        "Builds the year calendar afresh from that year, for as many years as the calendar lists.");
    routines.add(
        "addidates()", [&store] { addOccasions(store); },
        "Writes the occasions into the days of the year calendar, and takes out those deleted.");
    routines.add(
        "UpdateProfile()", [&store] { updateProfileLayout(store); },
        "Gives the profile the layout of its template, keeping its first record.");
    routines.add(
        "OpenProfile()",
        [&store] {
            // The true is what the script receives.
            store.select(&store[profileTable]);
            return true;
        },
        "Selects the pilot profile.");
    routines.add(
        "ProcessActualPairings()", [&context] { return importPastedPairings(context).summary(); },
        "Adds the pairings of the pasted pairing text to the flight log, and tells what it added.");
    // Script numbers arrive as doubles; the cast drops a fraction, so 2.9 lines count as 2.
    routines.add(
        "ProcHotelInfo(nlines)", [&store](double lines) { takePastedHotels(store, static_cast<int>(lines)); },
        "Takes the hotels' telephone numbers from the first lines of the pasted pairing text.");
    routines.add(
        "genemptylogpagesforpflfromfctrips(date, olap)",
        [&store](const Value& date, const Value& overlap) {
            // Works on the record at which the calendar table stands. When that table has no such
            // record, the command does nothing and tells the script nothing.
            Table& days = store[dayTable];
            if (days.has(days.currentNumber()))
                addTripPages(store, days.current(), date.date(), isOverlap(overlap));
        },
        "Adds to the manual entry a row without times for every flight of the calendar day's trip.");
    routines.add(
        "nBlockMin(text)", [](const QString& text) { return blockMinutes(text); },
        "Minutes of a duration or a time of day: \" 2.15\" gives 135, \"0715\" gives 435.");
    routines.add(
        "nDaysInMon(date)", [](const QDate& date) { return date.daysInMonth(); },
        "The days of the date's month: 29 for a February of a leap year.");
    routines.add(
        "GetnDepMin(day, time)",
        [](double day, const QString& time) { return minuteStamp(static_cast<int>(day), time); },
        "The minute stamp of a time of day on a day of the flight log.");
    routines.add(
        "cAddBlockTimes(first, second)",
        [](const QString& first, const QString& second) { return addBlockTimes(first, second); },
        "The sum of two durations: \" 9.50\" and \" 1.20\" give \"11.10\".");
    routines.add(
        "DoHelp(oxobj)",
        [&context](const Value& control) {
            // Only an object that is a Control can take the focus. Any other value is passed over,
            // and the help opens all the same.
            if (control.isObject())
                if (auto* focused = dynamic_cast<Control*>(control.object().get()))
                    focused->setFocus();
            showHelp(context, "plenmark");
        },
        "Gives a control the focus and opens the help on Plenmark.");
    addBackupRoutines(context);
}

} // namespace

void install(Context& context) {
    // The day table is not declared here; only its name is reserved, below. tripStartsInBidMonth
    // accordingly looks it up with find and copes with its absence.
    context.store.declare(profileTable, baseTable, payRateTable, backupListTable, calendarYearTable,
                          monthTable, airportTable, screenTable, dayTemplate, flyMonthTable);
    context.store.reserve({dayTable.tableName(), "ycback"});
    // The second string is the name under which other code finds an open window: saveToLog looks
    // for LogWindow::published and addFromCalendar for calendarPublished. Change such a name only
    // through its constant, or those lookups come back empty.
    context.windows.add<CalendarWindow>({calendarModule, calendarPublished});
    context.windows.add<ProfileWindow>({profileModule});
    context.windows.add<SplashWindow>({SplashWindow::module});
    context.windows.add<CopyPairingWindow>({copyPairingModule, copyPairingPublished});
    context.windows.add<LogWindow>({LogWindow::module, LogWindow::published});
    context.windows.add<RangeDialog>({RangeDialog::module, RangeDialog::published});
    context.windows.add<DayDialog>({DayDialog::module});
    context.windows.add<ManualEntryWindow>({ManualEntryWindow::module, ManualEntryWindow::published});
    context.windows.add<StatsWindow>({StatsWindow::module, StatsWindow::published});
    addLogReport(context);
    addRoutines(context);
}

} // namespace nb::pilotlog
