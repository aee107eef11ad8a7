#pragma once

#include <memory>

namespace nb::tools {
struct Suite;
}

namespace nb::time {

class StoredDurations;

/// Registers the date-time difference calculator, the time log and their routines and report.
void installDateTimeCalc(const tools::Suite& suite, const std::shared_ptr<StoredDurations>& stored);

} // namespace nb::time
