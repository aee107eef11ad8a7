#pragma once

#include "platform/output/reports/content.h"

#include <QIODevice>

#include <limits>

namespace nb::output {

/// Writes a report as one HTML page that needs no other file, row by row, with at most `mostRows` of
/// its rows. Escape stops a long one.
void writeHtml(const Content& content, QIODevice& out, size_t mostRows = std::numeric_limits<size_t>::max());

/// The whole page as a text.
QString toHtml(const Content& content);

} // namespace nb::output
