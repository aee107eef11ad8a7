/*
 * Turns what is typed for a pairing into staged segments and carries them into the flight log.
 * Durations and times of day pass between text and minutes through a few small converters, on
 * which the entry functions rest. These work on the staged table by row number, counted from 1,
 * and carry a city, departure or date on to the next row. Before saving, updateTripDays numbers
 * the days and calcDayBlocks sums the blocks by those numbers, so they must run in that order.
 */
#include "pilotlog/manual/segment_entry.h"

#include "pilotlog/flightlog/log_tables.h"
#include "pilotlog/flightlog/log_times.h"
#include "pilotlog/tables/companion_tables.h"
#include "pilotlog/tables/profile_tables.h"
#include "platform/core/error.h"
#include "platform/tables/store.h"

#include <algorithm>

namespace nb::pilotlog {
namespace {

const StagedSegmentSchema& s = stagedSegmentTable;

/// The whole number that a text begins with, 0 for none.
int leadingNumber(const QString& text) {
    int value = 0;
    for (const QChar c : text) {
        if (!c.isDigit())
            break;
        value = value * 10 + c.digitValue();
    }
    return value;
}

/// A layover rests the ground time less the time after arrival and before departure on duty.
constexpr int layoverDutyMinutes = 75;

} // namespace

int entryMinutes(const QString& text) {
    const QString trimmed = text.trimmed();
    // Empty text means no time and gives 0, so blank fields can be summed.
    if (trimmed.isEmpty())
        return 0;
    // Three characters hold one hour digit: "415" gives 4 hours and 15 minutes, 255 in all. For
    // "4.15" the left two are "4.", and leadingNumber stops at the point. ".45" has no hours and
    // gives 45.
    const int hours = trimmed.startsWith('.') ? 0 : leadingNumber(trimmed.left(trimmed.size() == 3 ? 1 : 2));
    return 60 * hours + leadingNumber(trimmed.right(2));
}

QString entryTime(int minutes, bool withPoint) {
    // Negative minutes are shown as zero.
    const int whole = std::max(minutes, 0);
    return QString("%1%2%3")
        .arg(whole / 60, 2, 10, QChar('0'))
        .arg(withPoint ? "." : "")
        .arg(whole % 60, 2, 10, QChar('0'));
}

std::optional<QString> durationEntry(const QString& typed) {
    constexpr qsizetype mostDigits = 4;
    QString digits = typed;
    digits.remove(' ');
    const qsizetype point = digits.lastIndexOf('.');
    // A point must have exactly two digits after it, so 4.5 is refused while 4.15 and 415 pass.
    // This has to be worked out before the points are removed.
    const bool minutesAfterPoint = point < 0 || digits.size() - point - 1 == 2;
    digits.remove('.');
    if (digits.isEmpty())
        return QString();
    const bool allDigits = std::ranges::all_of(digits, [](QChar c) { return c.isDigit(); });
    // At most four digits, the last two below 60: 4.60 is refused, and 99.59 is the longest
    // duration.
    if (!minutesAfterPoint || !allDigits || digits.size() > mostDigits || digits.right(2).toInt() >= 60)
        return std::nullopt;
    // Filling up to three digits gives short entries an hour: 45 becomes 045 and then 0.45.
    digits = digits.rightJustified(3, '0');
    const QString duration = digits.left(digits.size() - 2) + "." + digits.right(2);
    // A single hour digit gets a leading space, so a duration that is not empty has five
    // characters, as in " 4.15" and "11.10".
    return duration.size() == 4 ? " " + duration : duration;
}

QString normalizedDuration(const QString& typed) {
    if (const std::optional<QString> duration = durationEntry(typed))
        return *duration;
    throw Error("\"" + typed.trimmed() +
                "\" is no duration. Enter hours and two-digit minutes, such as 4.15 or 415.");
}

bool isTimeOfDay(const QString& text) {
    if (text.size() != 4 || !std::ranges::all_of(text, [](QChar c) { return c.isDigit(); }))
        return false;
    return text.left(2).toInt() < 24 && text.right(2).toInt() < 60;
}

QString homeAirport(Store& store) {
    Table& profile = store[profileTable];
    if (profile.isEmpty())
        return {};
    const Record pilot = profile.first();
    const QString base = pilot[profileTable.base].trimmed();
    // NYC stands for two airports here, and the aircraft code decides: 330 gives JFK, any other
    // code LGA.
    if (base != "NYC")
        return base;
    return pilot[profileTable.aircraftCode].trimmed() == "330" ? "JFK" : "LGA";
}

int addStagedRows(Store& store, int count) {
    Table& rows = store[stagedSegmentTable];
    const QString home = homeAirport(store);
    const int first = rows.count() + 1;
    for (int k = 0; k < count; ++k)
        rows.append({{s.pairingSegment, first + k}});
    // The first new row departs from home and the last arrives there; with a count of 1 the same
    // row gets both. A count of 0 must skip this, as no row was added.
    if (count > 0) {
        rows.at(first).set(s.from, home);
        rows.at(rows.count()).set(s.to, home);
    }
    return first;
}

void deleteLastStagedRows(Table& rows, int count) {
    // Rows go from the end; asking for more than there are empties the table.
    rows.resize(std::max(rows.count() - count, 0));
}

void fillPairingNumbers(Table& rows, const QString& pairing) {
    for (Record row : rows) {
        if (row[s.pairing].trimmed().isEmpty())
            row.set(s.pairing, pairing.toUpper());
    }
}

QString enterGroundTime(Table& rows, int row, const QString& typed) {
    Record record = rows.at(row);
    const QString ground = normalizedDuration(typed);
    const int minutes = entryMinutes(ground);
    // Minutes from midnight of the arrival day. Arriving at 2215 with 10.00 on the ground gives
    // 1335 + 600 = 1935: departure at 0815, one day later.
    const int next = entryMinutes(record[s.arrives]) + minutes;
    const QString departs = entryTime(next % 1440, false);
    // A ground time equal to layoverGround is still no layover. The city is written either way, so
    // shortening the ground time clears an earlier one.
    const bool layover = minutes > layoverGround;
    record.set(
        {{s.ground, ground}, {s.layover, layover}, {s.layoverCity, layover ? record[s.to] : QString()}});
    // The last row has no next segment to fill, but the departure is still returned.
    if (row < rows.count()) {
        const QDate date = record[s.date];
        rows.at(row + 1).set(
            {{s.departs, departs}, {s.date, date.isValid() ? date.addDays(next / 1440) : date}});
    }
    return departs;
}

void enterArrivalCity(Table& rows, int row, const QString& typed) {
    const QString city = typed.trimmed().toUpper().left(3);
    rows.at(row).set(s.to, city);
    if (row < rows.count())
        rows.at(row + 1).set(s.from, city);
}

void enterLayover(Table& rows, int row, bool layover) {
    Record record = rows.at(row);
    record.set({{s.layover, layover}, {s.layoverCity, layover ? record[s.to] : QString()}});
}

void updateTripDays(Table& rows, const QString& credit) {
    int tripDay = 1, daySegment = 1;
    for (Record row : rows) {
        const bool layover = row[s.layover];
        const int ground = entryMinutes(row[s.ground]);
        // The rest can be negative: a layover without a ground time gives -75, which the division
        // below turns into 0 extra days.
        const int rest = layover ? ground - layoverDutyMinutes : 0;
        const QDate date = row[s.date];
        row.set({{s.blockMinutes, row[s.deadhead] ? 0 : entryMinutes(row[s.block])},
                 {s.layoverMinutes, rest},
                 {s.tripDay, tripDay},
                 {s.daySegment, daySegment},
                 {s.dayNumber, date.isValid() ? dayNumber(date) : 0},
                 {s.turnMinutes, ground},
                 {s.lastSegment, row.number() == rows.count()}});
        if (layover) {
            // A layover starts a new trip day, and each full 1440 minutes of rest skips another.
            // Ground time of 30.00 is 1800 minutes and leaves a rest of 1725, so day 1 is followed
            // by day 3.
            tripDay += 1 + rest / 1440;
            daySegment = 1;
        } else
            ++daySegment;
    }
    // The credit covers the whole pairing and is written to its last row only.
    if (!rows.isEmpty())
        rows.at(rows.count()).set(s.credit, credit);
}

QString calcDayBlocks(Table& rows) {
    int day = 0, daySum = 0, total = 0;
    for (Record row : rows) {
        const int block = entryMinutes(row[s.block]);
        // The test for row 1 starts a sum whatever trip day that row holds. Later a new sum begins
        // where the day differs from the row before.
        if (row.number() == 1 || row[s.tripDay] != day) {
            day = row[s.tripDay];
            daySum = 0;
        }
        daySum += block;
        total += block;
        // Both are running sums up to this row: blocks of 2.15 and 1.50 on one day show "02.15"
        // and then "04.05".
        row.set({{s.dayBlock, entryTime(daySum)}, {s.pairingBlock, entryTime(total)}});
    }
    return entryTime(total);
}

std::optional<QString> refusalToAdd(const QString& credit) {
    // Blank text needs its own test, because normalizedDuration accepts it as an empty duration.
    if (credit.trimmed().isEmpty())
        return QString("Enter Pairing Credit");
    try {
        // Called only for the error it may throw; the result is not needed.
        normalizedDuration(credit);
    } catch (const Error& refused) {
        return refused.message();
    }
    return {};
}

void addStagedToLog(Store& store, const QString& credit, bool deleteAfter) {
    if (const auto refusal = refusalToAdd(credit))
        throw Error(*refusal);
    Table& rows = store[stagedSegmentTable];
    // The order matters: calcDayBlocks groups by the trip days that updateTripDays has just
    // written, appendFrom copies the finished rows, and only then may they be cleared.
    store.atomically([&] {
        updateTripDays(rows, credit);
        calcDayBlocks(rows);
        store[flightLogTable].appendFrom(rows);
        if (deleteAfter)
            rows.clear();
    });
}

std::vector<int> tripStartsInBidMonth(Store& store, int month) {
    Table& months = store[monthTable];
    Table* calendar = store.find(dayTable.tableName());
    // Without a calendar table or a record for the month there are no trips to offer.
    if (!calendar || !months.has(month))
        return {};
    const QDate begins = months[month][monthTable.begins];
    const QDate ends = months[month][monthTable.ends];
    std::vector<int> starts;
    for (Record day : *calendar) {
        const QDate date = day[dayTable.date];
        // Both end dates belong to the bid month.
        if (date < begins || date > ends || day[dayTable.activityCode].trimmed() != "T")
            continue;
        // A day counts as a start if either the activity or the overlap begins on it; later days
        // of a trip with both fields blank are left out.
        if (!day[dayTable.activityBegins].trimmed().isEmpty() ||
            !day[dayTable.overlapBegins].trimmed().isEmpty())
            starts.push_back(day.number());
    }
    return starts;
}

} // namespace nb::pilotlog
