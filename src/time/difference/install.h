#pragma once

#include <memory>

namespace nb::tools {
struct Suite;
}

namespace nb::time {

class StoredDurations;

/// Registers the time difference calculator with its countdown and alarm, and its routines.
void installTimeCalc(const tools::Suite& suite, const std::shared_ptr<StoredDurations>& stored);

} // namespace nb::time
