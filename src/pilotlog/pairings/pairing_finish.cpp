/*
 * Carries out the import in one transaction: the text is split into lines, `PairingReader` appends
 * the segments, and then the log is sorted, the hotels are taken into the airports and the duty of
 * deadheads is corrected. The later steps work on the whole log, not only on the new records, so
 * they have to give the same result when a later import runs them again. The callers differ in
 * where the text, year and seat come from.
 */
#include "pilotlog/flightlog/log_tables.h"
#include "pilotlog/pairings/pairing_lines.h"
#include "pilotlog/pairings/pairing_reader.h"
#include "pilotlog/tables/companion_tables.h"
#include "pilotlog/tables/profile_tables.h"
#include "platform/desktop/desktop.h"
#include "platform/script/interpreter.h"
#include "platform/tables/store.h"
#include "platform/ui/context.h"

#include <QHash>

#include <algorithm>
#include <numeric>

namespace nb::pilotlog {
namespace {

const FlightLogSchema& f = flightLogTable;
const AirportSchema& a = airportTable;

QString capitalisedWords(const QString& text) {
    QStringList words = text.toLower().split(' ');
    for (QString& word : words) {
        if (!word.isEmpty())
            word[0] = word[0].toUpper();
    }
    return words.join(' ');
}

QString trimmedRight(QString text) {
    while (text.endsWith(' '))
        text.chop(1);
    return text;
}

// `name` must come in capitals and without trailing blanks, because the stored names are brought
// to that form before they are compared. A hotel that matches neither stay replaces the names and
// telephones of both.
void takeHotel(Record airport, const QString& name, const QString& phone) {
    // Both stays may be at the same hotel, and then both take its number.
    const bool longStay = trimmedRight(airport[a.longStayHotel]).toUpper() == name;
    const bool shortStay = trimmedRight(airport[a.shortStayHotel]).toUpper() == name;
    if (longStay)
        airport.set(a.longStayPhone, phone);
    if (shortStay)
        airport.set(a.shortStayPhone, phone);
    if (!longStay && !shortStay) {
        const QString hotel = capitalisedWords(name);
        airport.set({{a.longStayHotel, hotel},
                     {a.shortStayHotel, hotel},
                     {a.longStayPhone, phone},
                     {a.shortStayPhone, phone}});
    }
}

/// Reads the transport telephone from the hotel line on, and gives the line where the search ended.
int takeTransport(const QStringList& lines, int from, std::optional<Record> airport) {
    // The search begins on the hotel line itself. Without an airport it still runs to the dashes,
    // so that the caller skips the block; of several "LIMO" lines the last one counts.
    int index = from;
    for (; index < lines.size(); ++index) {
        const QString& line = lines[index];
        if (line.contains("------------"))
            break;
        if (airport && line.contains("LIMO"))
            airport->set(a.transportPhone, columns(line, 29, 40));
    }
    // Without a closing line of dashes the index has run past the end; the last line is given
    // instead, and the caller's own step then ends its loop.
    return std::min(index, static_cast<int>(lines.size()) - 1);
}

/// Makes a deadhead's share of the duty zero, and gives back what it had.
void clearShare(Record segment) {
    segment.set({{f.dutyBegins, segment[f.dutyEnds]}, {f.dutyShare, 0}});
}

// End and share shrink by the same minutes while the beginning stays, so the share remains the end
// less the beginning.
void reduceEnd(Record segment, int minutes) {
    segment.set({{f.dutyEnds, segment[f.dutyEnds] - minutes}, {f.dutyShare, segment[f.dutyShare] - minutes}});
}

} // namespace

std::vector<int> logOrder(Table& log) {
    std::vector<int> order(log.count());
    std::iota(order.begin(), order.end(), 1);
    // Only the day is compared; the stable sort leaves segments of the same day in their table
    // order.
    std::ranges::stable_sort(order, {}, [&log](int number) { return log.at(number)[f.dayNumber]; });
    return order;
}

void sortByDepartureIfNeeded(Table& log) {
    const std::vector<int> order = logOrder(log);
    const auto isEarlier = [&log](int later, int earlier) {
        return log.at(later)[f.departureStamp] < log.at(earlier)[f.departureStamp];
    };
    // Neighbours are compared in day order, not in table order. An older trip appended at the end
    // therefore causes no sort by itself; a segment that departs before its predecessor in day
    // order does. Equal stamps count as in order.
    const bool isOutOfOrder = std::ranges::adjacent_find(order, [&](int one, int next) {
                                  return isEarlier(next, one);
                              }) != order.end();
    if (isOutOfOrder)
        log.sort({f.departureStamp});
}

void takeHotels(Store& store, const QStringList& lines) {
    Table& airports = store[airportTable];
    QHash<QString, int> byCode;
    for (Record airport : airports)
        byCode.insert(airport[a.code].trimmed().toUpper(), airport.number());
    const auto find = [&](const QString& code) -> std::optional<Record> {
        const auto found = byCode.constFind(code.trimmed().toUpper());
        return found == byCode.cend() ? std::nullopt : std::optional(airports.at(*found));
    };
    for (int index = 0; index < lines.size(); ++index) {
        if (!lines[index].contains("MISCELLANEOUS INFORMATION"))
            continue;
        // The inner loop moves the outer index on, so a text with several pairings has each of its
        // hotel sections read once, up to "CREW ACCOMMODATIONS" or the end.
        for (++index; index < lines.size() && !lines[index].contains("CREW ACCOMMODATIONS"); ++index) {
            const QString& line = lines[index];
            if (line.isEmpty() || !line[0].isLetter() || !line.contains("HOTEL -"))
                continue;
            const std::optional<Record> airport = find(columns(line, 1, 3));
            if (airport)
                takeHotel(*airport, trimmedRight(columns(line, 15, 36)).toUpper(), columns(line, 37, 48));
            index = takeTransport(lines, index, airport);
        }
    }
}

void correctDeadheadDuty(Table& log) {
    const std::vector<int> order = logOrder(log);
    for (std::size_t k = 0; k < order.size(); ++k) {
        Record segment = log.at(order[k]);
        if (!segment[f.deadhead])
            continue;
        const bool startsAlone =
            segment[f.tripDay] == 1 && (k + 1 == order.size() || log.at(order[k + 1])[f.tripDay] != 1);
        if (startsAlone) {
            clearShare(segment);
            continue;
        }
        // A closing deadhead whose share is already zero is passed over. Without this test each
        // further import would take the turn off the segment before it once more.
        if (!segment[f.lastSegment] || segment[f.dutyShare] <= 0 || k == 0)
            continue;
        clearShare(segment);
        Record previous = log.at(order[k - 1]);
        // The share of the segment before included the ground time up to the deadhead. Arriving at
        // 600 with a turn of 45, it ended at 645; now its duty ends at 600.
        reduceEnd(previous, previous[f.turnMinutes]);
        // When that segment is a deadhead too, it also loses its share, and duty ends with the
        // arrival of the one before it.
        if (previous[f.deadhead] && k >= 2) {
            clearShare(previous);
            Record before = log.at(order[k - 2]);
            reduceEnd(before, before[f.turnMinutes]);
        }
    }
}

ImportReport importPairings(Store& store, const PairingSource& source) {
    ImportReport report;
    store.atomically([&] {
        const QStringList lines = pairingLines(source.text);
        Table& log = store[flightLogTable];
        report = PairingReader(store, source, lines).read();
        // The correction of deadheads looks at neighbours in log order, so the sort has to come
        // before it.
        sortByDepartureIfNeeded(log);
        takeHotels(store, lines);
        correctDeadheadDuty(log);
    });
    return report;
}

void takePastedHotels(Store& store, int lineCount) {
    Table& pasted = store[pastedPairingTable];
    if (pasted.isEmpty())
        return;
    const QStringList lines = pairingLines(pasted.first()[pastedPairingTable.text]);
    // A negative count takes no lines, and one beyond the end takes them all.
    store.atomically([&] { takeHotels(store, lines.mid(0, std::max(lineCount, 0))); });
}

ImportReport importPastedPairings(Context& context) {
    Store& store = context.store;
    Table& pasted = store[pastedPairingTable];
    const QString text = pasted.isEmpty() ? QString() : pasted.first()[pastedPairingTable.text];
    Table& profile = store[profileTable];
    const QString position =
        profile.isEmpty() ? QString("CA") : profile.first()[profileTable.position].trimmed();
    int year = context.desktop.clock.today().year();
    // The drop-down may give the year as text or as a number. Anything that yields no positive
    // number leaves the current year in place.
    if (context.interpreter.findObject("oCDP")) {
        const Value chosen = context.interpreter.evaluate("oCDP.Combo1.Value");
        const int number = chosen.isText()     ? chosen.text().trimmed().toInt()
                           : chosen.isNumber() ? static_cast<int>(chosen.number())
                                               : 0;
        if (number > 0)
            year = number;
    }
    return importPairings(store, {.text = text, .year = year, .position = position});
}

QString ImportReport::summary() const {
    // Each header adds to exactly one of the three counts, so a sum of zero means that no header
    // line was found.
    if (pairingsAdded + pairingsAlreadyLogged + pairingsUnreadable == 0)
        return "No pairing was found in the text. Copy the pairing from its header line (with \"POS-\") on.";
    QString text = QString("%1 pairing(s) with %2 segment(s) added to the flight log.")
                       .arg(pairingsAdded)
                       .arg(segmentsAdded);
    if (pairingsAlreadyLogged > 0)
        text += QString(" %1 pairing(s) were already in the log.").arg(pairingsAlreadyLogged);
    if (pairingsUnreadable > 0)
        text += QString(" %1 pairing(s) had no start date that could be read.").arg(pairingsUnreadable);
    return text;
}

} // namespace nb::pilotlog
