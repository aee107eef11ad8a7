/*
 * Builds the text of a pairing schedule, imports it into a companion program's flight log and
 * compares import, filtering, statistics and deletion at 20,000 and 2,000 segments. The text
 * generator and the importer have to agree on the columns, which the constructor of FlightLog
 * checks by counting the imported segments. The timed pieces share one log for each size, so the
 * state that one leaves is what the next starts from.
 */
#include "app/products.h"
#include "pilotlog/flightlog/log_filter.h"
#include "pilotlog/flightlog/log_tables.h"
#include "pilotlog/pairings/pairing_import.h"
#include "pilotlog/statistics/flight_stats.h"
#include "platform/tables/store.h"
#include "platform/tables/table_view.h"
#include "platform/ui/context.h"
#include "ratio.h"

#include "support/test_program.h"
#include <benchmark/benchmark.h>

#include <stdexcept>

namespace nb::bench {
namespace {

using namespace pilotlog;

/// A segment line with its fields in their columns.
QString segmentLine(int day, int leg, bool endsDay) {
    // Leg 1 of day 1 gives "01   101   LGA 0700 ORD.0800  1.00", which is 34 characters. Later
    // legs have blanks in place of the day, so their columns stay the same.
    QString line = QString("%1  %2  LGA %3 ORD.%4  1.00")
                       .arg(leg == 1 ? QString::number(day).rightJustified(2, '0') + " " : QString("   "))
                       .arg(QString::number(100 + leg).leftJustified(4, ' '))
                       .arg(QString::number(600 + 100 * leg).rightJustified(4, '0'))
                       .arg(QString::number(700 + 100 * leg).rightJustified(4, '0'));
    // Padding fixes where the next fields start, counted from 0: a five-character field at 41,
    // N123 at 47 and, on the day's last leg, the closing total at 52.
    line = line.leftJustified(41, ' ');
    line += endsDay ? QString(" ").repeated(5) : QString(" 0.30");
    line = line.leftJustified(47, ' ') + "N123";
    if (endsDay)
        line = line.leftJustified(52, ' ') + " 8.00/";
    return line;
}

/// One-day pairings of five segments each.
QString pairingText(int segments) {
    QStringList lines;
    // The division drops a remainder: 20,000 segments make 4,000 pairings, 0000 to 3999. Days run
    // from 1 to 28 and repeat, so pairing 28 is on day 1 again.
    for (int pairing = 0; pairing < segments / 5; ++pairing) {
        const int day = 1 + pairing % 28;
        lines << QString("%1  POS-CA  EFFECTIVE %2")
                     .arg(pairing, 4, 10, QChar('0'))
                     .arg("Mar" + QString::number(day).rightJustified(2, '0'));
        for (int leg = 1; leg <= 5; ++leg)
            lines << segmentLine(day, leg, leg == 5);
        lines << "TOTAL    10.00 REGULAR- ";
    }
    return lines.join('\n');
}

/// The numbers of the last tenth of a table's records.
std::vector<int> lastTenth(const Table& table) {
    std::vector<int> numbers;
    // Record numbers start at 1: of 20,000 records these are 18,001 to 20,000. A table of fewer
    // than ten gives an empty list.
    for (int number = table.count() - table.count() / 10 + 1; number <= table.count(); ++number)
        numbers.push_back(number);
    return numbers;
}

/// A companion whose flight log holds that many segments, and the work on it that is timed.
class FlightLog {
public:
    explicit FlightLog(int segments)
        : source_{.text = pairingText(segments), .year = 2024, .position = "CA"} {
        importPairings(store_, source_);
        // Stops the benchmark rather than time a log of the wrong size. It also throws when
        // `segments` is not a multiple of five, as 12 would yield only 10.
        if (log_.count() != segments)
            throw std::runtime_error("the benchmark's pairings were not read");
    }

    Timed import() {
        return {[this] { importPairings(store_, source_); }, [this] { log_.clear(); }};
    }
    Timed filter() {
        return {[this] {
            // Twenty-eight days before 29 March is 1 March, the first day in the generated text,
            // so the period spans nearly the whole log.
            const LogFilter filter{
                .period = LogPeriod::Last672Hours, .today = {2024, 3, 29}, .minuteOfDay = 600};
            const TableView shown(log_, recordFilter(filter), {flightLogTable.dayNumber});
            benchmark::DoNotOptimize(logTotals(shown, filter).flightMinutes);
        }};
    }
    Timed statistics() {
        return {[this] { benchmark::DoNotOptimize(computeStats(store_, all_).segments); }};
    }
    Timed deletion() {
        return {[this] {
                    log_.remove(lastTenth(log_));
                    store_.commit();
                },
                [this] {
                    // Rebuilds the full log, since each timed run removes a tenth of it. The
                    // commit here keeps the import's writes out of the timed commit.
                    log_.clear();
                    importPairings(store_, source_);
                    store_.commit();
                }};
    }

private:
    // The order of these members matters: each reference or view below is initialized from a
    // member above it.
    test::TestProgram app_{app::companion()};
    Store& store_ = app_.context().store;
    PairingSource source_;
    Table& log_ = store_[flightLogTable];
    const TableView all_{log_, {}, {flightLogTable.dayNumber}};
};

RATIO_BENCHMARK(FlightLog) {
    keepTemporaryFoldersInMemory();
    FlightLog many(20'000), few(2'000);
    reportRatio("importing 20,000 segments against 2,000", 15, many.import(), few.import());
    // The small log takes a millisecond or less, so the shortest of many rounds is taken.
    constexpr int quickRounds = 25;
    reportRatio("filtering and totalling 20,000 segments against 2,000", 15, many.filter(), few.filter(),
                quickRounds);
    reportRatio("statistics of 20,000 segments against 2,000", 15, many.statistics(), few.statistics(),
                quickRounds);
    // Runs last because it leaves each log a tenth short, while a timed import ends with the log
    // full.
    reportRatio("delete the last tenth of 20,000 segments against 2,000", 12, many.deletion(),
                few.deletion());
}

} // namespace
} // namespace nb::bench
