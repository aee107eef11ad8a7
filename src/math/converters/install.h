#pragma once

namespace nb::tools {
struct Suite;
}

namespace nb::math {

/// Registers the coordinate converters and the fuel price converter.
void installConverters(const tools::Suite& suite);

} // namespace nb::math
