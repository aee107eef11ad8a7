// Whatever text a pilot pastes, as pairings or as a trip for the calendar, the import adds whole
// pairings or none, the calendar marks a whole trip or nothing, and neither stops the program.

#include "pilotlog/calendar/calendar_trips.h"
#include "pilotlog/calendar/year_calendar.h"
#include "pilotlog/flightlog/log_tables.h"
#include "pilotlog/pairings/pairing_import.h"
#include "pilotlog/pairings/trip_pages.h"
#include "pilotlog/tables/companion_tables.h"
#include "platform/core/error.h"
#include "platform/tables/store.h"
#include "platform/ui/context.h"
#include "platform/ui/window_registry.h"
#include "support/test_program.h"

#include <QApplication>

#include <cstdint>

using namespace nb;

namespace {

/// Marks the text as a trip from a day of the calendar and makes its empty log pages, then takes
/// the trip off the calendar again so that every input starts on clear days.
void addTrip(Store& store, const QString& text) {
    const QDate start(2024, 3, 5);
    try {
        const int days = pilotlog::addCalendarTrip(store, text, start, true);
        for (int k = 0; k < days; ++k) {
            const Record day = *pilotlog::calendarDay(store, start.addDays(k));
            pilotlog::tripOnDay(store, day);
            for (const bool overlap : {false, true})
                pilotlog::addTripPages(store, day, start, overlap);
        }
    } catch (const Error&) {
        // A trip that cannot be read is told to the user; the calendar stays as it was.
    }
    for (int k = 0; k < 32; ++k) {
        pilotlog::calendarDay(store, start.addDays(k))
            ->set({{pilotlog::dayTable.activity, QString()},
                   {pilotlog::dayTable.activityCode, QString()},
                   {pilotlog::dayTable.activityBegins, QString()},
                   {pilotlog::dayTable.overlapActivity, QString()},
                   {pilotlog::dayTable.overlapTrip, QString()},
                   {pilotlog::dayTable.overlapBegins, QString()}});
    }
    store[pilotlog::tripTable].clear();
    store[pilotlog::stagedSegmentTable].clear();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static int arguments = 1;
    static char name[] = "pairing_text_fuzzer";
    static char* names[] = {name, nullptr};
    static const bool offscreen = qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(arguments, names);
    static test::TestProgram companion{app::companion()};
    static const bool calendar = [] {
        Store& store = companion.context().store;
        store[pilotlog::calendarYearTable].clear();
        store[pilotlog::calendarYearTable].append({{pilotlog::calendarYearTable.year, QString("2024")}});
        pilotlog::makeYear(store, 2024);
        return true;
    }();
    Q_UNUSED(offscreen);
    Q_UNUSED(calendar);

    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    for (const char* position : {"CA", "FO"}) {
        companion.context().windows.guard().run([&] {
            try {
                pilotlog::importPairings(companion.context().store,
                                         {.text = text, .year = 2024, .position = position});
            } catch (const Error&) {
                // A text that cannot be read is told to the user; the log stays as it was.
            }
        });
    }
    companion.context().windows.guard().run([&] { addTrip(companion.context().store, text); });
    return 0;
}
