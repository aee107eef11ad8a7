#pragma once

namespace nb {
struct Context;
}

namespace nb::pilotlog {

/// Registers the companion's tables, its calendar and profile windows and its script commands.
void install(Context& context);

} // namespace nb::pilotlog
