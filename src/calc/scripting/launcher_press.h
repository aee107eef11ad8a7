#pragma once

namespace nb {
struct Context;
}

namespace nb::calc {

/// The main window's key that opens a tool window, and the close key beside it.
struct LauncherKeys {
    const char* open;
    const char* close;
};

/// Presses, as a user would, the close key, or the launcher with its open-hidden flag: a closed window
/// opens, an open one is minimised or restored. Gives false, and does nothing, without the main window.
bool pressLauncher(Context& context, LauncherKeys keys, bool close, bool hidden = true);

} // namespace nb::calc
