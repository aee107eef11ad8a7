#pragma once

// The minutes.seconds form writes 2 minutes 5 seconds as 2.05. A negative time keeps its sign.
namespace nb::lib {

/// 125 gives 2.05.
double secondsToMmss(double seconds);

/// 2.05 gives 125.
double mmssToSeconds(double mmss);

/// 2.5 gives 2.3, to the nearest second.
double minutesToMmss(double minutes);

/// 2.3 gives 2.5.
double mmssToMinutes(double mmss);

} // namespace nb::lib
