#pragma once

namespace nb::tools {
struct Suite;
}

namespace nb::travel {

/// Registers the distance windows, their tables and settings.
void install(const tools::Suite& suite);

} // namespace nb::travel
