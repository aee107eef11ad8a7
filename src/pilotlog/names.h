#pragma once

namespace nb::pilotlog {

/// The calendar window, the companion's main window, and the object that scripts know it by.
inline constexpr const char* calendarModule = "NewCal3";
inline constexpr const char* calendarPublished = "oFC";
/// The pilot's profile, modal.
inline constexpr const char* profileModule = "pilotprofile";

} // namespace nb::pilotlog
