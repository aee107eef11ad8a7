/*
 * Turns the trip text behind a calendar day into staged rows, one per flight, and keeps the other
 * pilots' names that those rows pick up. addTripPages finds the trip by a key cut from the day,
 * looks for the first day's line and feeds the lines in order to a TripReader, which carries the
 * day, the equipment and the last row along. Names are looked up while the rows are made, so
 * rememberOtherPilots has to run first for a name to reach them.
 */
#include "pilotlog/pairings/trip_pages.h"

#include "pilotlog/flightlog/log_tables.h"
#include "pilotlog/pairings/pairing_lines.h"
#include "pilotlog/pairings/trip_lines.h"
#include "pilotlog/tables/companion_tables.h"
#include "platform/core/error.h"
#include "platform/tables/store.h"

#include <optional>

namespace nb::pilotlog {
namespace {

const StagedSegmentSchema& s = stagedSegmentTable;

QString tripKey(Record day, bool overlap) {
    if (overlap)
        return day[dayTable.overlapActivity].trimmed().right(4).trimmed();
    return day[dayTable.activity].mid(4, 15).trimmed();
}

/// Reads the trip text into rows, remembering what each line leaves for the next.
class TripReader {
public:
    TripReader(Store& store, const QDate& start, const QString& pairing)
        : rows_(store[stagedSegmentTable]), names_(store[pilotNameTable]), start_(start), pairing_(pairing) {}

    void read(const QString& line) {
        if (trip::isFlight(line))
            addFlight(line);
        else {
            remembered_ = trip::day(line);
            // A layover line describes the flight before it, so the mark goes on the last row, and
            // the city is where that flight arrived.
            if (last_ && trip::equipment(line) == "----")
                last_->set({{s.layover, true}, {s.layoverCity, (*last_)[s.to]}});
        }
        takeOtherPilot();
    }

private:
    void addFlight(const QString& line) {
        const QString own = trip::day(line);
        // The flight's own day wins; without one it takes the day left by the line before.
        const QString day = own.isEmpty() ? remembered_ : own;
        remembered_ = day;
        QString equipment = trip::equipment(line);
        if ((equipment.isEmpty() || equipment == "+") && last_)
            equipment = (*last_)[s.equipment];
        // Day 1 is the start date itself: with a start on the 10th, day 3 falls on the 12th.
        const QDate date = start_.addDays(day.toInt() - 1);
        last_ = rows_.append({{s.date, date},
                              {s.pairingSegment, ++count_},
                              {s.pairing, pairing_},
                              {s.flight, trip::flight(line)},
                              {s.equipment, equipment},
                              {s.deadhead, trip::isDeadhead(line)},
                              {s.from, trip::from(line)},
                              {s.to, trip::to(line)}});
        // Set once, by the first flight, because the names are kept under the pairing's start date
        // and not under the date of each flight.
        if (!departs_.isValid())
            departs_ = date;
    }

    void takeOtherPilot() {
        if (!last_)
            return;
        const QString pairing = (*last_)[s.pairing].trimmed();
        const auto name = names_.find([&](Record row) {
            return row[pilotNameTable.pairing].trimmed() == pairing && row[pilotNameTable.date] == departs_;
        });
        if (name)
            last_->set(s.otherPilot, (*name)[pilotNameTable.name]);
    }

    Table& rows_;
    Table& names_;
    QDate start_;
    QString pairing_;
    std::optional<Record> last_;
    QString remembered_;
    QDate departs_;
    int count_ = 0;
};

} // namespace

void rememberOtherPilots(Store& store, const OtherPilots& pilots) {
    if (pilots.empty())
        return;
    Table& names = store[pilotNameTable];
    OtherPilots left = pilots;
    // Names already kept are replaced in place and struck from the copy, so what is left
    // afterwards is new and gets appended.
    for (Record row : names) {
        const auto kept = left.find({row[pilotNameTable.pairing].trimmed(), row[pilotNameTable.date]});
        if (kept == left.end())
            continue;
        row.set(pilotNameTable.name, kept->second);
        left.erase(kept);
    }
    for (const auto& [pairing, name] : left)
        names.append({{pilotNameTable.pairing, pairing.first},
                      {pilotNameTable.date, pairing.second},
                      {pilotNameTable.name, name}});
}

bool isOverlap(const Value& mark) {
    // A value that is neither a flag nor text counts as no overlap.
    return mark.isFlag() ? mark.flag() : mark.isText() && !mark.text().trimmed().isEmpty();
}

void addTripPages(Store& store, Record day, const QDate& start, bool overlap) {
    const QString key = tripKey(day, overlap);
    const auto found = store[tripTable].find([&](Record row) { return row[tripTable.key].trimmed() == key; });
    if (!found)
        return;
    const QStringList lines = pairingLines((*found)[tripTable.text]);
    const auto first =
        std::ranges::find_if(lines, [](const QString& line) { return trip::day(line).startsWith('1'); });
    if (first == lines.end())
        throw Error("The trip " + key + " has no line for its first day.");
    if (!trip::isFlight(*first))
        throw Error("The first day of the trip " + key + " does not begin with a flight.");
    TripReader reader(store, start, trip::pairing(lines.first()));
    // The last two lines of the text are not handed to the reader.
    for (auto line = first; line < lines.end() - 2; ++line)
        reader.read(*line);
}

} // namespace nb::pilotlog
