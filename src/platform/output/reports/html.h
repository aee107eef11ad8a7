#pragma once

#include "platform/output/reports/content.h"

namespace nb::output {

/// A report as one HTML page that needs no other file.
QString toHtml(const Content& content);

} // namespace nb::output
