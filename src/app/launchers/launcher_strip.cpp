#include "app/launchers/launcher_keys.h"
#include "app/launchers/launchers.h"
#include "app/launchers/memory_keys.h"
#include "calc/window/main_window.h"
#include "platform/ui/controls/key.h"
#include "platform/ui/layouts.h"
#include "platform/ui/theme/theme.h"
#include "platform/ui/window_registry.h"

namespace nb::app {
namespace {

/// A launcher and its close key, which keeps its room while it is hidden.
LayoutItem launcherPair(calc::MainWindow& window, const Launcher& launcher) {
    WindowRegistry& windows = window.context().windows;
    auto& key = window.add<Key>(launcher.key, launcher.caption);
    auto& close = window.add<Key>(launcher.closeKey, "X", launcher.closeTip);
    key.setCompact();
    close.setCompact();
    key.showsOpenWindow(launcher.published);
    close.closesWindow(launcher.published);
    // A tool that is not part of this program yet has nothing to open.
    key.setEnabled(windows.mayKnow(launcher.module));
    window.keep(windows.kindsAdded.connect(
        [&windows, &key, &launcher] { key.setEnabled(windows.mayKnow(launcher.module)); }));
    key.setToolTip([&windows, &launcher] { return launcherTip(windows.find(launcher.published), launcher); });
    key.onClickWith([&window, &launcher](const Arguments& flag) { launch(window, launcher, flag); });
    Row pair{key, close, Stretch{}};
    pair.spacing(0);
    return pair;
}

} // namespace

void addLauncherStrip(calc::MainWindow& window) {
    constexpr int pairsInARow = 4;
    Grid tools;
    int index = 0;
    for (const Launcher& launcher : launcherTable()) {
        tools.add(launcherPair(window, launcher), index / pairsInARow, index % pairsInARow);
        ++index;
    }
    tools.equalColumns();
    // The two groups stand under the calculator and under the memory.
    Row strip{Grow{Group{"Tools", tools}}, Grow{Group{"Memory", memoryKeys(window)}}};
    strip.spacing(theme::margin);
    window.addAt(calc::Slot::Launchers, strip);
}

} // namespace nb::app
