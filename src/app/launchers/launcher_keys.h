#pragma once

#include "platform/script/conversion.h"

#include <QString>

#include <span>

namespace nb {
class Window;
}

namespace nb::calc {
class MainWindow;
}

namespace nb::app {

/// A launcher key of the main window and the close key beside it, both on one tool window.
struct Launcher {
    const char* key;
    const char* caption;
    const char* module;
    const char* published;
    const char* closeKey;
    const char* closeTip;
    const char* opensTip;     ///< While the window is closed.
    const char* minimizesTip; ///< While it is shown.
    const char* showsTip;     ///< While it is minimised or hidden.
    bool takesPlace = false;  ///< Opened with the main window's place and format before the flag.
};

std::span<const Launcher> launcherTable();

/// The tooltip for the launcher's window, open or not.
QString launcherTip(const Window* window, const Launcher& launcher);

/// Opens the window, passing the optional not-visible flag on, or minimises or shows it.
void launch(calc::MainWindow& window, const Launcher& launcher, const Arguments& flag);

} // namespace nb::app
