#pragma once

namespace nb {
struct Context;
}

namespace nb::travel {

/// The script commands that open the distance window and make it work out distances, and those
/// that drive the saved-pairs window.
void addDistanceRoutines(Context& context);

} // namespace nb::travel
