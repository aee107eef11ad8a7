#pragma once

#include "platform/output/printing/pages.h"

namespace nb::output {

/// A job that prints an HTML page as Qt's rich text view shows it.
PrintJob richTextJob(const QString& name, const QString& html);

} // namespace nb::output
