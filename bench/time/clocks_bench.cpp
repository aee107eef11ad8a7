#include "platform/desktop/desktop.h"
#include "platform/ui/window.h"
#include "platform/ui/window_registry.h"
#include "ratio.h"
#include "support/test_program.h"

#include <QWidget>

#include <benchmark/benchmark.h>

namespace nb::bench {
namespace {

/// Each clock's redraws in one second, with its timers' work, against 3% of a second.
RATIO_BENCHMARK(FourClocks) {
    test::TestProgram app;
    WindowRegistry& windows = app.context().windows;
    const struct {
        const char* module;
        int redrawsASecond;
    } clocks[]{{"ClockForm", 10}, {"analogclock2", 4}, {"analogclock3", 4}, {"timeclock2", 1}};
    std::vector<std::pair<Window*, int>> open;
    for (const auto& [module, redraws] : clocks)
        open.emplace_back(windows.open(module), redraws);
    const double oneSecond = seconds([&] {
        app.context().desktop.clock.advance(Milliseconds(1000));
        for (const auto& [window, redraws] : open) {
            for (int redraw = 0; redraw < redraws; ++redraw)
                benchmark::DoNotOptimize(window->widget()->grab());
        }
    });
    reportRatio("a second of all four clocks against 3% of a second", 1, oneSecond, 0.03);
}

} // namespace
} // namespace nb::bench
