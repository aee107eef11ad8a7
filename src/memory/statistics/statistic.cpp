/*
 * Works out one statistic over the values of matching cells and hands it to the calculator, with a
 * caption for the tape. Names and codes are first turned into a Statistic, and compute then does
 * the work for both placeStatistic and transferMenuStatistic. A separate helper copies matching
 * cells into a table of their own.
 */
#include "memory/statistics/statistic.h"

#include "calc/engine/calculator.h"
#include "lib/statistics.h"
#include "memory/memory.h"
#include "platform/core/error.h"
#include "platform/core/text.h"
#include "platform/tables/store.h"

#include <cmath>

namespace nb::memory {

namespace {

using enum Statistic;

// AVG and MEAN lead to the same statistic. The whole name must match, so "MED" finds nothing.
constexpr std::pair<const char*, Statistic> names[] = {
    {"SUM", Sum},      {"AVG", Mean},    {"MEAN", Mean},
    {"MIN", Minimum},  {"MAX", Maximum}, {"MEDIAN", Median},
    {"RANGE", Range},  {"COUNT", Count}, {"SDEV", StandardDeviation},
    {"VAR", Variance},
};

double computeOver(const std::vector<double>& values, Statistic statistic) {
    switch (statistic) {
    case Mean: return lib::mean(values);
    case Minimum: return lib::minimum(values);
    case Maximum: return lib::maximum(values);
    case Median: return lib::median(values);
    case Range: return lib::range(values);
    case Count: return static_cast<double>(values.size());
    case StandardDeviation: return lib::standardDeviation(values);
    case Variance: return lib::variance(values);
    // Sum leaves the switch for the final return, which gives the function a result on every path.
    case Sum: break;
    }
    return lib::sum(values);
}

QString tapeCaption(const QString& name, const QString& cellWords) {
    return properCase(name.trimmed()) + "(Mem[" + cellWords + "]) = ";
}

} // namespace

Statistic statisticNamed(const QString& name) {
    for (const auto& [known, statistic] : names) {
        if (name.trimmed().compare(known, Qt::CaseInsensitive) == 0)
            return statistic;
    }
    throw Error("There is no statistic of that name.", name);
}

// The range test relies on Sum being the first and Variance the last of the enumeration. Codes 0
// and 12 both give the sum.
Statistic statisticNumbered(int code) {
    const auto statistic = static_cast<Statistic>(code);
    return statistic >= Sum && statistic <= Variance ? statistic : Sum;
}

double compute(const Memory& memory, Statistic statistic, const RecordFilter& matches) {
    const double result = computeOver(memory.cells().values(matches), statistic);
    // Large values can overflow a sum or a variance to infinity, which is refused here before a
    // caller can place it.
    if (!std::isfinite(result))
        throw Error("The statistic is too large to be worked out.");
    return result;
}

void placeStatistic(Memory& memory, const QString& name, const RecordFilter& matches,
                    const QString& cellWords) {
    // Worked out before the backup, so an unknown name or an overflow throws while the backups and
    // the calculator are still untouched.
    const double result = compute(memory, statisticNamed(name), matches);
    memory.backups().take();
    memory.calculator().place(result);
    memory.calculator().writeTapeResult(tapeCaption(name, cellWords));
}

void transferMenuStatistic(Memory& memory, const QString& name) {
    // The menu has a domain of its own, apart from the memory's domain that countDomain uses.
    const Domain domain = memory.statisticsDomain();
    const double result = compute(memory, statisticNamed(name), memory.cellsOf(domain));
    memory.calculator().transfer(result, tapeCaption(name, wordsOf(domain).brief));
}

int countDomain(const Memory& memory) {
    return memory.domain() == Domain::Selected ? 1 : static_cast<int>(memory.values(memory.domain()).size());
}

Table& copySubset(Memory& memory, const RecordFilter& matches) {
    Table& subset = memory.store()[subsetTable];
    // The earlier rows are dropped first, so the table holds this call's matches alone. The
    // reference given back is to a shared table, whose rows the next call replaces.
    subset.close();
    subset.clear();
    subset.appendFrom(memory.cells().table(), matches);
    return subset;
}

} // namespace nb::memory
