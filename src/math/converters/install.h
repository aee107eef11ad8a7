#pragma once

namespace nb::tools {
struct Suite;
}

namespace nb::calc {
class Models;
}

namespace nb::math {

/// Registers the coordinate converters and the fuel price converter.
void installConverters(const tools::Suite& suite, calc::Models& calculator);

} // namespace nb::math
