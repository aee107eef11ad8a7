#pragma once

namespace nb {
struct Context;
}

namespace nb::calc {
class Models;
}

namespace nb::app {

/// What the program adds around the calculator once every subsystem is installed: the menu bar,
/// the launcher keys, the web pages and the About window.
void installMainWindowExtras(Context& context, calc::Models& calc);

} // namespace nb::app
