#pragma once

namespace nb {
struct Context;
}

namespace nb::memory {

class Memory;

/// Runs a stored script on one cell, or on the calc domain unless that is the selected cell. A number left
/// in the result slot becomes the cell's value, after a backup; whatever the script wrote to the cells
/// shows on the panel afterwards, also after an error, which is shown.
void runStoredScript(Context& context, Memory& memory, int scriptNumber, int cell);

} // namespace nb::memory
