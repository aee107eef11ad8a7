#pragma once

#include "platform/output/printing/pages.h"

namespace nb {
struct Context;
}

namespace nb::output {

/// Shows a job in the preview window, and prints it afterwards unless the user cancels there.
void previewAndPrint(Context& context, const PrintJob& job);

/// Offers the printer dialog and prints. With nobody to ask, it writes a PDF into the reports folder.
void print(Context& context, const PrintJob& job);

} // namespace nb::output
