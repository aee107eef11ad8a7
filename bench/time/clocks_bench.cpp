#include "platform/desktop/desktop.h"
#include "platform/ui/window.h"
#include "platform/ui/window_registry.h"
#include "ratio.h"
#include "support/test_program.h"

#include <QLabel>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace nb::bench {
namespace {

/// Each clock's redraws in one second, with its timers' work, against as many pictures of plain labels
/// of the same sizes that show a time: the least that showing a clock can cost.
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
    std::vector<std::pair<std::unique_ptr<QLabel>, int>> plain;
    for (const auto& [window, redraws] : open) {
        plain.emplace_back(std::make_unique<QLabel>("10:45:30 PM"), redraws);
        plain.back().first->resize(window->widget()->size());
    }
    const Timed oneSecond{[&] {
        app.context().desktop.clock.advance(Milliseconds(1000));
        for (const auto& [window, redraws] : open) {
            for (int redraw = 0; redraw < redraws; ++redraw)
                benchmark::DoNotOptimize(window->widget()->grab());
        }
    }};
    // A clock shows a new time at each second, so the labels do too: a text drawn before is drawn
    // again from what its first drawing laid out, which no clock can count on.
    int second = 0;
    const Timed plainPictures{[&] {
        const QString time = QString("10:%1:%2 PM")
                                 .arg(second / 60 % 60, 2, 10, QChar('0'))
                                 .arg(second % 60, 2, 10, QChar('0'));
        ++second;
        for (const auto& [widget, redraws] : plain) {
            widget->setText(time);
            for (int redraw = 0; redraw < redraws; ++redraw)
                benchmark::DoNotOptimize(widget->grab());
        }
    }};
    reportRatio("a second of all four clocks against as many pictures of labels of a time", 15, oneSecond,
                plainPictures);
}

} // namespace
} // namespace nb::bench
