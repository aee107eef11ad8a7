#include "memory/cells/cell_table.h"
#include "memory/memory.h"
#include "memory/operations/arranging.h"
#include "memory/operations/importing.h"
#include "platform/tables/store.h"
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
