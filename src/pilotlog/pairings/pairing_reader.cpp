/*
 * Reads the lines once, from top to bottom, and appends a log record for each segment of a pairing
 * that is not logged yet. A header resets the running state, segments carry block totals, day
 * offset and next departure forward in it, and the lines after a segment complete the latest
 * record. The last segment of a duty day triggers the division of that day's duty. The other
 * pilots' names are gathered on the way and stored at the end.
 */
#include "pilotlog/pairings/pairing_reader.h"

#include "pilotlog/flightlog/log_tables.h"
#include "pilotlog/flightlog/log_times.h"
#include "pilotlog/pairings/pairing_lines.h"
#include "pilotlog/pairings/trip_pages.h"
#include "pilotlog/tables/companion_tables.h"
#include "platform/tables/store.h"

namespace nb::pilotlog {
namespace {

const FlightLogSchema& f = flightLogTable;

/// Rest after a layover counts this much more before the next departure.
int restAllowance(const QString& pairing) {
    return pairing.startsWith('A') || pairing.startsWith('P') ? 120 : 90;
}

int daysInMonth(const QDate& date) {
    return date.daysInMonth();
}

} // namespace

PairingReader::PairingReader(Store& store, const PairingSource& source, const QStringList& lines)
    : store_(store), source_(source), lines_(lines), log_(store[flightLogTable]) {
    for (Record record : log_)
        logged_.emplace(record[f.pairing], record[f.dayNumber]);
}

ImportReport PairingReader::read() {
    for (int index = 0; index < lines_.size(); ++index) {
        const QString& line = lines_[index];
        if (isHeader(line))
            readHeader(line);
        if (processing_ && isSegment(line))
            readSegment(index);
        // A header sets `latest_` to 0, so lines between it and the first segment change no
        // record. A segment's own line also passes through here.
        if (processing_ && latest_ > 0)
            readOther(line);
    }
    rememberOtherPilots(store_, otherPilots_);
    return report_;
}

QDate PairingReader::startDate(const QString& line) const {
    const std::optional<HeaderDate> date = headerDate(line);
    if (!date)
        return {};
    Table& months = store_[monthTable];
    // The row number serves as the month number, so the table must hold the months in calendar
    // order.
    for (int row = 1; row <= std::min(months.count(), 12); ++row) {
        if (months[row][monthTable.month].startsWith(date->month))
            return QDate(source_.year, row, date->day);
    }
    return {};
}

void PairingReader::readHeader(const QString& line) {
    pairing_ = Pairing{.number = columns(line, 1, 4), .start = startDate(line)};
    latest_ = 0;
    processing_ = pairing_.start.isValid() && !logged_.contains({pairing_.number, dayNumber(pairing_.start)});
    if (!pairing_.start.isValid())
        ++report_.pairingsUnreadable;
    else if (!processing_)
        ++report_.pairingsAlreadyLogged;
    else {
        ++report_.pairingsAdded;
        // Entered at once, so that a second copy of the pairing in the same text counts as already
        // logged.
        logged_.emplace(pairing_.number, dayNumber(pairing_.start));
    }
}

void PairingReader::startDay(const QString& printedDay) {
    const int day = printedDay.toInt();
    if (pairing_.segments == 0)
        pairing_.beginDay = day;
    pairing_.printedDay = printedDay;
    pairing_.daySegments = 1;
    pairing_.dayBlock = " 0.00";
    pairing_.day.clear();
    pairing_.offset = day - pairing_.beginDay;
    // A smaller day number means that the month has turned: a trip from 30 April with printed day
    // 2 gives 30 - 30 + 2 = 2, which is 2 May.
    if (pairing_.offset < 0)
        pairing_.offset = daysInMonth(pairing_.start) - pairing_.beginDay + day;
}

void PairingReader::readSegment(int index) {
    const QString& line = lines_[index];
    const QString printedDay = columns(line, 1, 3).trimmed();
    if (!printedDay.isEmpty())
        startDay(printedDay);
    else
        ++pairing_.daySegments;
    ++pairing_.segments;
    const QDate date = pairing_.start.addDays(pairing_.offset);
    const QString block = columns(line, 31, 35);
    Record segment = log_.append({
        {f.pairing, pairing_.number},
        {f.printedDay, pairing_.printedDay},
        {f.date, date},
        {f.dayNumber, dayNumber(date)},
        {f.tripDay, pairing_.offset + 1},
        {f.daySegment, pairing_.daySegments},
        {f.deadhead, columns(line, 5, 5) != " "},
        {f.flight, columns(line, 6, 9).trimmed()},
        {f.from, columns(line, 12, 14)},
        {f.departs, columns(line, 16, 19)},
        {f.to, columns(line, 21, 23)},
        {f.arrives, columns(line, 25, 28)},
        {f.block, block},
        {f.tail, columns(line, 48, 51).trimmed()},
        {f.pairingSegment, pairing_.segments},
        {f.pairingBlock, addBlockTimes(pairing_.block, block)},
        {f.dayBlock, addBlockTimes(pairing_.dayBlock, block)},
        {f.blockMinutes, blockMinutes(block)},
    });
    pairing_.block = segment[f.pairingBlock];
    pairing_.dayBlock = segment[f.dayBlock];
    if (pairing_.segments == 1)
        pairing_.base = segment[f.from];
    // The ground time must be stored before the stamps are set, as the next departure is reckoned
    // from it.
    setGround(segment, index);
    // A blank flight or aircraft number repeats the segment before.
    if (log_.count() > 1) {
        const Record previous = log_[log_.count() - 1];
        for (const TextField* field : {&f.flight, &f.tail}) {
            if (segment[*field].isEmpty())
                segment.set(*field, previous[*field]);
        }
    }
    setStamps(segment);
    latest_ = segment.number();
    pairing_.day.push_back(latest_);
    ++report_.segmentsAdded;
    // The division needs the stamps and ground times of the whole day, this segment's included, so
    // it comes last.
    if (isDayEnd(line))
        divideDuty();
}

void PairingReader::setGround(Record segment, int index) {
    const QString& line = lines_[index];
    if (!isDayEnd(line)) {
        segment.set(f.turnMinutes, blockMinutes(columns(line, 42, 46)));
        return;
    }
    segment.set(f.onDuty, blockMinutes(columns(line, 53, 57)));
    // After a day's last segment, text in the first three columns of the next line marks a
    // layover. A rest of 750 minutes gives 870 for pairing "A123" and 840 for one beginning with
    // another letter than A or P. Without such a line no turn is set.
    const QString next = index + 1 < lines_.size() ? lines_[index + 1] : QString();
    if (!columns(next, 1, 3).trimmed().isEmpty())
        segment.set(f.turnMinutes, blockMinutes(columns(next, 6, 10)) + restAllowance(pairing_.number));
}

void PairingReader::setStamps(Record segment) {
    const int day = segment[f.dayNumber];
    // Only the first segment uses its printed departure. Later ones follow from elapsed minutes:
    // the arrival before, plus the ground time.
    const int departs =
        pairing_.segments == 1 ? minuteStamp(day, segment[f.departs]) : pairing_.nextDeparture;
    int arrives = departs + segment[f.blockMinutes];
    pairing_.nextDeparture = arrives + segment[f.turnMinutes];
    if (segment[f.to] == pairing_.base) {
        // At the base the printed arrival counts, on whichever day lies nearest the reckoned one.
        const int printed = minuteStamp(day, segment[f.arrives]);
        int nearest = printed;
        // In minutes from the start of the segment's day, a reckoned arrival of 1500 and a printed
        // one of 65 make 1505 the nearest, so the arrival falls on the next day.
        for (const int shifted : {printed - 1440, printed + 1440}) {
            if (std::abs(shifted - arrives) < std::abs(nearest - arrives))
                nearest = shifted;
        }
        arrives = nearest;
    }
    segment.set(f.arrivalStamp, arrives);
    // Reckoned back from the arrival, so that the two stamps lie exactly the block time apart even
    // after the arrival was moved.
    segment.set(f.departureStamp, arrives - segment[f.blockMinutes]);
}

// Splits the day's time on duty without gaps, each segment taking the ground time after it and the
// last taking what remains. With 400 minutes on duty and a last arrival at 1000, duty begins at
// 600; a first segment arriving at 750 with a turn of 40 gets 600 to 790, or 190, and the last
// gets 210.
void PairingReader::divideDuty() {
    Record last = log_[pairing_.day.back()];
    const int onDuty = last[f.onDuty];
    const int begins = last[f.arrivalStamp] - onDuty;
    int start = begins;
    int shared = 0;
    for (std::size_t k = 0; k + 1 < pairing_.day.size(); ++k) {
        Record segment = log_[pairing_.day[k]];
        const int ends = segment[f.arrivalStamp] + segment[f.turnMinutes];
        segment.set({{f.dutyBegins, start}, {f.dutyEnds, ends}, {f.dutyShare, ends - start}});
        shared += ends - start;
        start = ends;
    }
    last.set({{f.dutyBegins, start}, {f.dutyEnds, begins + onDuty}, {f.dutyShare, onDuty - shared}});
}

void PairingReader::readOther(const QString& line) {
    Record segment = log_[latest_];
    if (isTripTotal(line))
        segment.set({{f.lastSegment, true}, {f.credit, columns(line, 10, 14)}});
    if (isLayover(line)) {
        // These are the printed minutes of rest, without the allowance that `setGround` adds to
        // the turn.
        segment.set({{f.layover, true},
                     {f.layoverCity, columns(line, 1, 3)},
                     {f.layoverMinutes, blockMinutes(columns(line, 6, 10))}});
    }
    if (isCrew(line)) {
        const QChar seat = line.isEmpty() ? QChar() : line[0];
        const bool namesOther =
            (source_.position == "CA" && seat == 'B') || (source_.position == "FO" && seat == 'A');
        if (namesOther) {
            const QString name = columns(line, 11, 45).trimmed();
            segment.set(f.otherPilot, name);
            // The key is the pairing with its start date, so a later crew line of the same trip
            // replaces the name.
            otherPilots_[{pairing_.number.trimmed(), pairing_.start}] = name;
        }
    }
}

} // namespace nb::pilotlog
