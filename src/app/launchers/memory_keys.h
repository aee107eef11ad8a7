#pragma once

namespace nb {
class LayoutItem;
}

namespace nb::calc {
class MainWindow;
}

namespace nb::app {

/// The keys that print and chart the memory, and open its conditional print, clear and check
/// windows.
LayoutItem memoryKeys(calc::MainWindow& window);

} // namespace nb::app
