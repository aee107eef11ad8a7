#pragma once

namespace nb::app {

/// Where no session bus can be found or started, says so before the first connection, which would
/// otherwise fork the whole program to run a launcher that is not there. Call before any thread starts.
void markMissingSessionBus();

} // namespace nb::app
