/*
 * Turns the shown log segments into totals and five frequency tables in one pass. Each Counter
 * empties its table when it is built, so a call replaces the lists of the call before. Counting
 * returns the row concerned, which lets the loop add minutes to the same record. The tables change
 * in the store but are not committed here, while the totals go back to the caller, who formats
 * them with average and statTime.
 */
#include "pilotlog/statistics/flight_stats.h"

#include "pilotlog/flightlog/log_tables.h"
#include "pilotlog/flightlog/log_times.h"
#include "pilotlog/statistics/stat_tables.h"
#include "platform/core/rounding.h"
#include "platform/tables/store.h"
#include "platform/tables/table_view.h"

#include <QHash>

#include <cmath>

namespace nb::pilotlog {
namespace {

const FlightLogSchema& f = flightLogTable;

/// Counts keys into a frequency table, finding each row by a hash rather than a search.
class Counter {
public:
    Counter(Store& store, const CountSchema& schema) : schema_(schema), table_(store[schema]) {
        table_.clear();
    }

    Record count(const QString& key) {
        const auto found = rows_.constFind(key);
        if (found != rows_.cend()) {
            Record row = table_.at(*found);
            row.set(schema_.frequency, row[schema_.frequency] + 1);
            return row;
        }
        Record row = table_.append({{schema_.key, key}, {schema_.frequency, 1}});
        rows_.insert(key, row.number());
        return row;
    }

private:
    const CountSchema& schema_;
    Table& table_;
    // Row number for each key. The numbers hold because the table is only appended to while
    // counting.
    QHash<QString, int> rows_;
};

// The first value always enters an empty optional, so no invented starting value can pass for a
// measured one.
void keepLeast(std::optional<int>& least, int value) {
    if (!least || value < *least)
        least = value;
}

void keepMost(std::optional<int>& most, int value) {
    if (!most || value > *most)
        most = value;
}

} // namespace

FlightStats computeStats(Store& store, const TableView& shown) {
    FlightStats stats;
    Counter tails(store, tailCounts), landings(store, landingCounts), pairs(store, cityPairCounts),
        types(store, typeCounts), layovers(store, layoverCounts);
    QDate lastDate;
    for (Record record : shown) {
        ++stats.segments;
        const int block = record[f.blockMinutes];
        (record[f.deadhead] ? stats.deadheadMinutes : stats.flightMinutes) += block;
        stats.takeoffs += record[f.takeoff] ? 1 : 0;
        stats.landings += record[f.landing] ? 1 : 0;
        keepLeast(stats.shortestSegment, block);
        keepMost(stats.longestSegment, block);
        // Takes the highest segment number within a day instead of counting rows by date.
        stats.mostSegmentsInADay = std::max(stats.mostSegmentsInADay, record[f.daySegment]);
        stats.dutyMinutes += record[f.dutyShare];
        stats.trips += record[f.lastSegment] ? 1 : 0;
        const int turn = record[f.turnMinutes];
        if (!record[f.lastSegment] && !record[f.layover]) {
            ++stats.turns;
            stats.turnMinutes += turn;
            keepLeast(stats.shortestTurn, turn);
            keepMost(stats.longestTurn, turn);
        }
        stats.creditMinutes += blockMinutes(record[f.credit]);
        const QDate date = record[f.date];
        // Counts changes of date, so the rows must come with equal dates together: days 1, 1, 2
        // give 2, but 1, 2, 1 would give 3. The test for 0 counts the first row even if its date
        // equals the empty lastDate.
        if (stats.days == 0 || date != lastDate) {
            ++stats.days;
            lastDate = date;
        }
        tails.count(record[f.tail]);
        Record landing = landings.count(record[f.to]);
        landing.set(landingCounts.minutes, landing[landingCounts.minutes] + turn);
        pairs.count(record[f.from] + "-" + record[f.to]);
        types.count(record[f.equipment]);
        if (record[f.layover]) {
            const int rest = record[f.layoverMinutes];
            Record layover = layovers.count(record[f.layoverCity]);
            layover.set(layoverCounts.minutes, layover[layoverCounts.minutes] + rest);
            stats.layoverMinutes += rest;
            keepLeast(stats.shortestLayover, rest);
            keepMost(stats.longestLayover, rest);
        }
    }
    // Written after the loop, when the minutes of each city are final.
    for (Record layover : store[layoverCounts])
        layover.set(layoverCounts.timeText, statTime(layover[layoverCounts.minutes]));
    return stats;
}

QString statTime(double minutes) {
    // Rounds before splitting, so that 59.6 becomes 60 and then "  1.00", not a minute part of 60.
    const auto whole = static_cast<long long>(roundTo(minutes, 0));
    return QString::number(whole / 60).rightJustified(3, ' ') + "." +
           QString::number(whole % 60).rightJustified(2, '0');
}

QString statTime(const std::optional<double>& minutes) {
    return statTime(minutes.value_or(0));
}

// The total is a double, so the fraction survives: 5 over 2 gives 2.5.
std::optional<double> average(double total, int count) {
    if (count == 0)
        return std::nullopt;
    return total / count;
}

} // namespace nb::pilotlog
