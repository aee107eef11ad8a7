#pragma once

namespace nb::dates {

/// The program-wide name that holds Date Calc while it is open.
inline constexpr const char* dateCalcName = "oDaysBetweenDates";

/// The keys of the main window that open and close Date Calc.
inline constexpr const char* launcherKey = "Command63";
inline constexpr const char* closeKey = "Command64";

/// The modules of the occasion editor. The second is the modeless one, in spite of its name.
inline constexpr const char* modalEditorModule = "enteroccassion";
inline constexpr const char* modelessEditorModule = "enteroccassionmodal";

} // namespace nb::dates
