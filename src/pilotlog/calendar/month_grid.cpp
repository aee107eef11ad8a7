/*
 * Turns calendar records into what the month page shows. `calendarLook` reads the pilot's
 * preferences once, and `dayCell` applies them to each day, gathering occasion lines, activity,
 * trip details and any overlapping trip into one text with a shade. Trip details are read from the
 * trip itself at that moment, so a changed preference needs no change to the calendar records. The
 * bid month functions supply the first and last days and the captions by which the window picks
 * its month.
 */
#include "pilotlog/calendar/month_grid.h"

#include "dates/occasions/occasion_table.h"
#include "pilotlog/calendar/calendar_trips.h"
#include "pilotlog/calendar/year_calendar.h"
#include "pilotlog/flightlog/log_times.h"
#include "pilotlog/manual/segment_entry.h"
#include "pilotlog/tables/companion_tables.h"
#include "pilotlog/tables/profile_tables.h"
#include "platform/script/conversion.h"
#include "platform/tables/store.h"

namespace nb::pilotlog {
namespace {

/// The shade of a kind of day, by its activity code.
int shadeOf(const QString& code) {
    // Blanks and case do not matter: " t" gives 2. A blank code is 5, and a code outside the table
    // is 6, so the result fits the six colours.
    static const std::map<QString, int> shades{{"R", 1}, {"T", 2}, {"V", 3}, {"X", 4}, {"", 5}};
    const auto shade = shades.find(code.trimmed().toUpper());
    return shade == shades.end() ? 6 : shade->second;
}

/// Takes the ages out of the day's occasion lines, for a pilot who does not want them.
QString withoutAges(Store& store, const QDate& day, QString text) {
    for (Record occasion : store[dates::occasionTable]) {
        const QDate occurred = occasion[dates::occasionTable.date];
        if (!occasion[dates::occasionTable.showsAge] || !occurred.isValid() ||
            occurred.month() != day.month() || occurred.day() != day.day())
            continue;
        const QString name = occasion[dates::occasionTable.name];
        // Builds the line as `addOccasions` wrote it, then puts the ageless form in its place: for
        // an occasion of 1996, "Anniversary 30" on a day in 2026 becomes "Anniversary". Both forms
        // must come from `occasionLine`, or the text would not match.
        text.replace(occasionLine(name, occurred, true, day), occasionLine(name, occurred, false, day));
    }
    return text;
}

// Falls back to a text such as "SFO layover" when the airport is not in the table or has no
// long-stay hotel. A hotel name therefore proves that `airport` holds a record, which the phone
// lookup depends on.
QString hotelLine(Store& store, const QString& city, bool withPhone) {
    const AirportSchema& a = airportTable;
    const auto airport = store[airportTable].find([&](Record row) { return row[a.code].trimmed() == city; });
    const QString hotel = airport ? (*airport)[a.longStayHotel].trimmed() : QString();
    if (hotel.isEmpty())
        return city + " layover";
    const QString phone = (*airport)[a.longStayPhone].trimmed();
    return withPhone && !phone.isEmpty() ? hotel + " " + phone : hotel;
}

// The activity comes first and stands alone when the trip, or that day of it, cannot be found.
QStringList tripLines(Store& store, Record day, const CalendarLook& look) {
    QStringList lines{day[dayTable.activity].trimmed()};
    const auto trip = tripOnDay(store, day);
    const TripDayPlan* plan = trip ? trip->plan.day(trip->day) : nullptr;
    if (!plan)
        return lines;
    if (look.showCheckIn && !plan->firstDeparture.isEmpty())
        lines << "Ckin " + clockText(entryMinutes(plan->firstDeparture) - checkInMinutes, look.twelveHour);
    // An empty route joins to an empty string, which `dayCell` drops with the other blank lines.
    if (look.showRoute)
        lines << plan->route.join('-');
    if (look.showHotels && !plan->layoverCity.isEmpty())
        lines << hotelLine(store, plan->layoverCity, look.showHotelPhones);
    return lines;
}

} // namespace

// Without a profile record the defaults of `CalendarLook` stay, with colours that are not valid;
// `paintDay` tests the shades for that.
CalendarLook calendarLook(Store& store) {
    CalendarLook look;
    Table& profile = store[profileTable];
    if (profile.isEmpty())
        return look;
    const Record pilot = profile.first();
    const ProfileSchema& p = profileTable;
    look.showAges = pilot[p.showAge];
    look.showHotels = pilot[p.showHotels];
    look.showHotelPhones = pilot[p.showHotelPhones];
    look.showCheckIn = pilot[p.showCheckIn];
    look.showRoute = pilot[p.showRoute];
    // Format 1 is the 24-hour clock; any other value gives twelve hours.
    look.twelveHour = pilot[p.timeFormat] != 1;
    for (int k = 1; k <= 6; ++k) {
        look.shades[k - 1] = colorFromNumber(pilot[p.shade(k)]);
        look.texts[k - 1] = colorFromNumber(pilot[p.textColour(k)]);
    }
    return look;
}

// A day outside the calendar gives an empty cell with shade 5, the shade of a day off.
DayCell dayCell(Store& store, const QDate& day, const CalendarLook& look) {
    const std::optional<Record> found = calendarDay(store, day);
    if (!found)
        return {};
    const Record record = *found;
    QString text = record[dayTable.shortText];
    // This must come before the carriage returns are replaced below, because the lines are matched
    // with their closing carriage return.
    if (!look.showAges)
        text = withoutAges(store, day, text);
    QStringList lines{QString(text).replace('\r', '\n').trimmed()};
    const QString code = record[dayTable.activityCode];
    if (code.trimmed() == "T")
        lines << tripLines(store, record, look);
    else
        lines << record[dayTable.activity].trimmed();
    lines << record[dayTable.overlapActivity].trimmed();
    lines.removeAll(QString());
    return {lines.join('\n'), shadeOf(code)};
}

std::array<QDate, 42> monthPage(const QDate& anyDayOfMonth) {
    const QDate first(anyDayOfMonth.year(), anyDayOfMonth.month(), 1);
    // Sunday is 7 in Qt and becomes 0, so a month beginning on Sunday has no days before it.
    // January 2026 begins on a Thursday, 4, and its page starts on 28 December 2025. At most 6
    // leading days and 31 of the month make 37, so 42 hold any month.
    const QDate start = first.addDays(-(first.dayOfWeek() % 7));
    std::array<QDate, 42> days;
    for (int k = 0; k < 42; ++k)
        days[k] = start.addDays(k);
    return days;
}

QString dayText(Store& store, const QDate& day) {
    const std::optional<Record> record = calendarDay(store, day);
    return record ? (*record)[dayTable.shortText] : QString();
}

void fillBidMonths(Store& store, int year) {
    Table& months = store[monthTable];
    for (Record row : months) {
        // Rows that already have a first day keep it, so a second call changes nothing there. Rows
        // past 12 have no calendar month to take.
        if (row[monthTable.begins].isValid() || row.number() > 12)
            continue;
        const QDate first(year, row.number(), 1);
        row.set(monthTable.begins, first);
        // Going a month on and a day back finds the month's length: from 1 February 2028 it gives
        // 29 February.
        row.set(monthTable.ends, first.addMonths(1).addDays(-1));
    }
}

// Gives nothing for a missing row and the bare name for a row without a valid first day.
QString bidMonthCaption(Store& store, int row) {
    Table& months = store[monthTable];
    if (!months.has(row))
        return {};
    const QString name = months[row][monthTable.month].trimmed();
    const QDate begins = months[row][monthTable.begins];
    return begins.isValid() ? name + " " + QString::number(begins.year()) : name;
}

} // namespace nb::pilotlog
