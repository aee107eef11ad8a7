#pragma once

namespace nb::time {

/// The time difference calculator's module and the program-wide name that holds it while open.
inline constexpr const char* timeCalcModule = "timecalc2";
inline constexpr const char* timeCalcName = "oTimeCalc";

/// The resizable analog clock, and analog clock 2, which closes with the time calculator.
inline constexpr const char* clockModule = "ClockForm";
inline constexpr const char* clockName = "ogdiClockForm";
inline constexpr const char* secondClockName = "oAC";

} // namespace nb::time
