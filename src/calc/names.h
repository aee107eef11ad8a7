#pragma once

namespace nb::calc {

/// The module that the main window is opened by.
inline constexpr const char* mainWindowModule = "calc6";

/// The program-wide name that holds the main window while it is open.
inline constexpr const char* mainWindowName = "oCalc";

} // namespace nb::calc
