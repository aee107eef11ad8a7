#pragma once

namespace nb {
struct Context;
}

namespace nb::dialogs {

/// Installs the library, with the program's notices, dialogs and main window behind it.
void installLibrary(Context& context);

} // namespace nb::dialogs
