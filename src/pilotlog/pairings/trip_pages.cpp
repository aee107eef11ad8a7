#include "pilotlog/pairings/trip_pages.h"

#include "pilotlog/flightlog/log_tables.h"
#include "pilotlog/pairings/pairing_lines.h"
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

/// The day of the trip that a line names, blank when it names none.
QString dayOf(const QString& line) {
    const QString day = columns(line, 1, 2).trimmed();
    return day == "--" ? QString() : day;
}

QString flightOf(const QString& line) {
    return columns(line, 10, 16).trimmed();
}

bool isFlight(const QString& line) {
    const QString flight = flightOf(line);
    return !flight.isEmpty() && !flight.startsWith("----");
}

bool isDeadhead(const QString& line) {
    static const QStringList marks{"DH", "AS", "DL", "CP", "NW", "AA"};
    return marks.contains(columns(line, 14, 15));
}

QString equipmentOf(const QString& line) {
    return columns(line, 17, 21).trimmed();
}

/// Reads the trip text into rows, remembering what each line leaves for the next.
class TripReader {
public:
    TripReader(Store& store, const QDate& start, const QString& pairing)
        : rows_(store[stagedSegmentTable]), names_(store[pilotNameTable]), start_(start), pairing_(pairing) {}

    void read(const QString& line) {
        if (isFlight(line))
            addFlight(line);
        else {
            remembered_ = dayOf(line);
            if (last_ && equipmentOf(line) == "----")
                last_->set({{s.layover, true}, {s.layoverCity, (*last_)[s.to]}});
        }
        takeOtherPilot();
    }

private:
    void addFlight(const QString& line) {
        const QString own = dayOf(line);
        const QString day = own.isEmpty() ? remembered_ : own;
        remembered_ = day;
        QString equipment = equipmentOf(line);
        if ((equipment.isEmpty() || equipment == "+") && last_)
            equipment = (*last_)[s.equipment];
        const QDate date = start_.addDays(day.toInt() - 1);
        last_ = rows_.append({{s.date, date},
                              {s.pairingSegment, ++count_},
                              {s.pairing, pairing_},
                              {s.flight, flightOf(line)},
                              {s.equipment, equipment},
                              {s.deadhead, isDeadhead(line)},
                              {s.from, columns(line, 27, 29)},
                              {s.to, columns(line, 31, 33)}});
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

void addTripPages(Store& store, Record day, const QDate& start, bool overlap) {
    const QString key = tripKey(day, overlap);
    const auto trip = store[tripTable].find([&](Record row) { return row[tripTable.key].trimmed() == key; });
    if (!trip)
        return;
    const QStringList lines = pairingLines((*trip)[tripTable.text]);
    const auto first =
        std::ranges::find_if(lines, [](const QString& line) { return dayOf(line).startsWith('1'); });
    if (first == lines.end())
        throw Error("The trip " + key + " has no line for its first day.");
    if (!isFlight(*first))
        throw Error("The first day of the trip " + key + " does not begin with a flight.");
    TripReader reader(store, start, columns(lines.first(), 7, 10).trimmed());
    for (auto line = first; line < lines.end() - 2; ++line)
        reader.read(*line);
}

} // namespace nb::pilotlog
