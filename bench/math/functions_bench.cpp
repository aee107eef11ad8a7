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

using namespace nb;
using namespace nb::bench;
using namespace nb::memory;

namespace {

std::string sampleText(int count) {
    std::string text;
    for (int index = 0; index < count; ++index)
        text += std::to_string(index % 977) + ".5,";
    return text;
}

/// A digit key and a clear, pressed while the functions window stands beside the calculator.
double secondsPerKey(int cells) {
    constexpr int presses = 200;
    test::TestProgram app;
    Memory& memory = *app.program().models().find<Memory>();
    importNumbers(memory, readNumbers(sampleText(cells)));
    memory.store().commit();
    app.run("oCalc.sci.Click()");
    return seconds([&] {
        for (int press = 0; press < presses; ++press) {
            app.run("oCalc.Command7.Click()\noCalc.Command25.Click()");
            QCoreApplication::processEvents();
        }
    });
}

} // namespace

RATIO_BENCHMARK(FunctionsWindowKeysDoNotScan) {
    reportRatio("a digit key beside the functions window at 99,999 cells against 8", 2,
                secondsPerKey(largestRequestedCount), secondsPerKey(setSize));
}

namespace {

/// A search of the prime picker and a screenful of its rows, at a value.
double secondsPerSearch(double value) {
    constexpr int searches = 2'000;
    constexpr int screenful = 20;
    test::TestProgram app;
    Table& primes = app.program().context().store[lib::primePickerTable];
    const auto primeAt = [&](int place) { return primes.value(place, 0).number(); };
    primeAt(primes.count());
    return seconds([&] {
        for (int search = 0; search < searches; ++search) {
            const int found = math::firstPlaceAtLeast(value, primes.count(), primeAt);
            for (int row = found; row < found + screenful && row <= primes.count(); ++row)
                primeAt(row);
        }
    });
}

} // namespace

RATIO_BENCHMARK(PrimePickerSearchesWithoutLoading) {
    reportRatio("a prime search and a screenful near the end of 5,000,000 against at the start", 2,
                secondsPerSearch(86'000'000), secondsPerSearch(10));
}
