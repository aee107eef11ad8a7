#pragma once

namespace nb::pilotlog {

/// The calendar window, the companion's main window, and the object that scripts know it by.
inline constexpr const char* calendarModule = "NewCal3";
inline constexpr const char* calendarPublished = "oFC";
/// The window that takes pairing text from the crew system.
inline constexpr const char* copyPairingModule = "copypairings";
inline constexpr const char* copyPairingPublished = "oCDP";
/// The manual segment entry, which the flight log opens.
inline constexpr const char* manualEntryModule = "MANSEGENTRY";
/// The pilot's profile, modal.
inline constexpr const char* profileModule = "pilotprofile";

} // namespace nb::pilotlog
