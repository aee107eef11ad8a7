/*
 * Checks that two costs stay flat as the data grows: key presses beside the functions window with
 * many or few cells in memory, and searches of the prime table near its end or its start. Each
 * ratio does equal work on both sides, so a value well above 1 means that the cost depends on size
 * or place.
 */
#include "lib/reference_tables.h"
#include "math/primes/prime_search.h"
#include "memory/cells/cell_table.h"
#include "memory/memory.h"
#include "memory/operations/arranging.h"
#include "memory/operations/importing.h"
#include "platform/tables/store.h"
#include "platform/ui/context.h"
#include "ratio.h"
#include "support/test_program.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

using namespace nb;
using namespace nb::bench;
using namespace nb::memory;

namespace {

// Values run from 0.5 to 976.5 and then start again, each followed by a comma, the last one too.
std::string sampleText(int count) {
    std::string text;
    for (int index = 0; index < count; ++index)
        text += std::to_string(index % 977) + ".5,";
    return text;
}

/// A program whose memory holds that many cells, with the functions window beside the calculator.
struct KeysBeside {
    explicit KeysBeside(int cells) {
        Memory& memory = *app.program().models().find<Memory>();
        importNumbers(memory, readNumbers(sampleText(cells)));
        memory.store().commit();
        app.run("oCalc.sci.Click()");
    }

    /// A digit key and a clear, pressed over and over.
    Timed presses() {
        return {[this] {
            for (int press = 0; press < 200; ++press) {
                app.run("oCalc.Command7.Click()\noCalc.Command25.Click()");
                QCoreApplication::processEvents();
            }
        }};
    }

    test::TestProgram app;
};

} // namespace

RATIO_BENCHMARK(FunctionsWindowKeysDoNotScan) {
    KeysBeside many(largestRequestedCount), few(setSize);
    reportRatio("a digit key beside the functions window at 99,999 cells against 8", 2, many.presses(),
                few.presses());
}

namespace {

/// Searches of the prime picker and a screenful of its rows, at a value.
Timed searches(Table& primes, double value) {
    return {[&primes, value] {
        constexpr int screenful = 20;
        const auto primeAt = [&](int place) { return primes.value(place, 0).number(); };
        for (int search = 0; search < 2'000; ++search) {
            const int found = math::firstPlaceAtLeast(value, primes.count(), primeAt);
            // The second condition cuts the screenful short at the last row.
            for (int row = found; row < found + screenful && row <= primes.count(); ++row)
                primeAt(row);
        }
    }};
}

} // namespace

RATIO_BENCHMARK(PrimePickerSearchesWithoutLoading) {
    test::TestProgram app;
    Table& primes = app.program().context().store[lib::primePickerTable];
    // Reads the last row once up front, so whatever the first reach to the end costs stays out of
    // the timing.
    benchmark::DoNotOptimize(primes.value(primes.count(), 0));
    // The 5,000,000th prime is 86,028,121, so a search for 86,000,000 lands close to the end and
    // still has a full screenful after it.
    reportRatio("a prime search and a screenful near the end of 5,000,000 against at the start", 2,
                searches(primes, 86'000'000), searches(primes, 10));
}
