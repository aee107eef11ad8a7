#pragma once

#include "platform/output/reports/style.h"

#include <vector>

namespace nb::output {

/// The widths of a report's columns, padding included. They fill `available`; they exceed it when
/// wrapping the texts is not enough, since a number is never broken or cut.
std::vector<double> columnWidths(const Content& content, const style::Sheet& sheet, double available);

} // namespace nb::output
