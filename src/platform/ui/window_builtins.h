#pragma once

namespace nb {

struct Context;

/// Adds the language's functions for windows: DOFORM, DOEVENTS, WAIT, ADDCONTROL and BINDEVENT.
void installWindowBuiltins(Context& context);

} // namespace nb
