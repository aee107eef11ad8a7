#pragma once

namespace nb {
struct Context;
}

namespace nb::travel {

/// The two web clients as scripts reach them: where a place is, the road distance between two
/// places, and the readings of the last reply kept in `LLResponse`.
void addWebRoutines(Context& context);

} // namespace nb::travel
