/*
 * Reads the pasted text of a trip into a plan, enters the trip in the calendar, and finds it again
 * from a calendar day. The trip table keeps the text and the start date, while the calendar days
 * carry just a label made from the pairing number. tripOnDay follows that label back to the text
 * and reads it anew, so adding, clearing and finding all depend on the form that tripActivity
 * gives it. Text that cannot be read throws before the store is changed.
 */
#include "pilotlog/calendar/calendar_trips.h"

#include "pilotlog/calendar/year_calendar.h"
#include "pilotlog/pairings/pairing_lines.h"
#include "pilotlog/pairings/trip_lines.h"
#include "pilotlog/pairings/trip_pages.h"
#include "pilotlog/tables/companion_tables.h"
#include "platform/core/error.h"
#include "platform/tables/store.h"

#include <QRegularExpression>

namespace nb::pilotlog {
namespace {

const DaySchema& d = dayTable;

/// More than this is no trip but something pasted by mistake.
constexpr int longestTripText = 64 * 1024;
constexpr int longestTrip = 31;

bool isPairingNumber(const QString& pairing) {
    static const QRegularExpression letters("^[A-Za-z0-9]{1,4}$");
    return letters.match(pairing).hasMatch();
}

/// Reads the lines of a trip day by day, as the empty log pages read them.
class PlanReader {
public:
    explicit PlanReader(TripPlan& plan) : plan_(plan) {}

    void read(const QString& line) {
        if (trip::isFlight(line)) {
            const QString own = trip::day(line);
            // A flight line without a day belongs to the day remembered from the line before.
            // Lines must therefore be read in their order in the text.
            const QString day = own.isEmpty() ? remembered_ : own;
            remembered_ = day;
            addFlight(dayNumber(day), line);
        } else {
            remembered_ = trip::day(line);
            // Equipment "----" marks the end of a day's flying, and the last city reached becomes
            // the layover. Before the first flight there is no day to give it to.
            if (trip::equipment(line) == "----" && !plan_.days.empty())
                plan_.days.back().layoverCity =
                    plan_.days.back().route.value(plan_.days.back().route.size() - 1);
        }
    }

private:
    static int dayNumber(const QString& day) {
        bool isNumber = false;
        const int number = day.toInt(&isNumber);
        if (!isNumber || number < 1 || number > longestTrip)
            throw Error("The trip text names a day \"" + day + "\" that is not 1 to 31.");
        return number;
    }

    void addFlight(int day, const QString& line) {
        // Flights of one day share an entry. The day may jump ahead, from 1 to 3, but going back
        // is an error, which keeps `days` in rising order with no day twice.
        if (plan_.days.empty() || plan_.days.back().day != day) {
            if (!plan_.days.empty() && day < plan_.days.back().day)
                throw Error("The days of the trip text go back from " +
                            QString::number(plan_.days.back().day) + " to " + QString::number(day) + ".");
            plan_.days.push_back({.day = day, .firstDeparture = trip::departs(line)});
        }
        TripDayPlan& today = plan_.days.back();
        // Only the day's first flight adds its departure city; after that each adds its arrival.
        // Flights A to B and B to C give A, B, C.
        if (today.route.isEmpty())
            today.route << trip::from(line).trimmed();
        today.route << trip::to(line).trimmed();
        const QString departs = trip::departs(line), arrives = trip::arrives(line);
        // Compared as text, which agrees with the order of times only when both have four
        // characters: "0610" is less than "2350", so that flight lands after midnight. Each flight
        // overwrites the answer, and the last one decides.
        plan_.endsAfterMidnight = departs.size() == 4 && arrives.size() == 4 && arrives < departs;
    }

    TripPlan& plan_;
    QString remembered_;
};

// The two places of a day are looked at separately, since a trip may be the main activity on one
// day and the overlap on another. An overlapping trip stays in its place when the main one is
// cleared.
void clearTrip(Table& calendar, const QString& activity) {
    for (Record day : calendar) {
        if (day[d.activity].trimmed() == activity)
            day.set({{d.activity, QString()}, {d.activityCode, QString()}, {d.activityBegins, QString()}});
        if (day[d.overlapActivity].trimmed() == activity)
            day.set(
                {{d.overlapActivity, QString()}, {d.overlapTrip, QString()}, {d.overlapBegins, QString()}});
    }
}

} // namespace

// Gives null for a day without flights, which has no entry even when it lies within the trip.
const TripDayPlan* TripPlan::day(int number) const {
    for (const TripDayPlan& each : days) {
        if (each.day == number)
            return &each;
    }
    return nullptr;
}

QString tripActivity(const QString& pairing) {
    return "TRIP " + pairing;
}

TripPlan readTripPlan(const QString& text) {
    if (text.trimmed().isEmpty())
        throw Error("There is no trip text to add. Copy a trip, then press the key again.");
    if (text.size() > longestTripText)
        throw Error("The text is too long for one trip.");
    const QStringList lines = pairingLines(text);
    TripPlan plan{.pairing = trip::pairing(lines.first())};
    if (!isPairingNumber(plan.pairing))
        throw Error(
            "The first line of a trip names its pairing number, four letters or digits, in columns 7 to 10.");
    const auto first =
        std::ranges::find_if(lines, [](const QString& line) { return trip::day(line).startsWith('1'); });
    // The last two lines are not read as part of the trip, so a first day found only there counts
    // as missing.
    if (first == lines.end() || first >= lines.end() - 2)
        throw Error("The trip text has no line for its first day.");
    // A flight on the first line read also means that the plan has at least one day, which
    // addCalendarTrip relies on when it takes the last.
    if (!trip::isFlight(*first))
        throw Error("The first day of the trip text does not begin with a flight.");
    PlanReader reader(plan);
    for (auto line = first; line < lines.end() - 2; ++line)
        reader.read(*line);
    return plan;
}

int addCalendarTrip(Store& store, const QString& text, const QDate& start, bool addRedeyeDay) {
    const TripPlan plan = readTripPlan(text);
    // The length is the last day's number and not the count of entries: flights on days 1 and 4
    // make 4 days, or 5 with a redeye day.
    const int days = plan.days.back().day + (addRedeyeDay && plan.endsAfterMidnight ? 1 : 0);
    // Both ends are tested before anything is written. The loop below takes each day between them
    // as present, so the calendar must have no gaps.
    if (!calendarDay(store, start) || !calendarDay(store, start.addDays(days - 1)))
        throw Error("The calendar does not hold the days of that trip.");
    Table& calendar = store[dayTable];
    const QString activity = tripActivity(plan.pairing);
    store.atomically([&] {
        Table& trips = store[tripTable];
        // Adding a pairing again replaces it. The old row and the old marks go first; otherwise a
        // shorter trip would leave days behind, and the trip's own old "T" would push it into the
        // overlap fields.
        trips.removeIf([&](Record row) { return row[tripTable.key].trimmed() == plan.pairing; });
        trips.append({{tripTable.key, plan.pairing}, {tripTable.text, text}, {tripTable.start, start}});
        clearTrip(calendar, activity);
        for (int k = 0; k < days; ++k) {
            Record day = *calendarDay(store, start.addDays(k));
            const QString begins = k == 0 ? "1" : "";
            // A day that another trip holds takes this one as its overlap. Any other activity on
            // the day is overwritten.
            if (day[d.activityCode].trimmed() == "T")
                day.set({{d.overlapActivity, activity}, {d.overlapTrip, "T"}, {d.overlapBegins, begins}});
            else
                day.set({{d.activity, activity}, {d.activityCode, "T"}, {d.activityBegins, begins}});
        }
    });
    return days;
}

std::optional<TripOnDay> tripOnDay(Store& store, Record calendarDay) {
    const QString activity = calendarDay[d.activity].trimmed();
    const QString prefix = tripActivity({});
    // Only the main activity is followed; a trip that is merely the day's overlap is not found
    // here.
    if (calendarDay[d.activityCode].trimmed() != "T" || !activity.startsWith(prefix))
        return {};
    const QString key = activity.mid(prefix.size()).trimmed();
    const auto trip = store[tripTable].find([&](Record row) { return row[tripTable.key].trimmed() == key; });
    if (!trip)
        return {};
    try {
        const QDate start = (*trip)[tripTable.start];
        // Days count from 1, so a calendar day two days after the start is day 3 of the trip.
        return TripOnDay{readTripPlan((*trip)[tripTable.text]),
                         static_cast<int>(start.daysTo(calendarDay[d.date])) + 1};
    } catch (const Error&) {
        // Stored text that does not read as a trip counts as no trip, and the caller sees no
        // error.
        return {};
    }
}

} // namespace nb::pilotlog
