#pragma once

/// The names by which the chart windows and their dialogs are opened and found.
namespace nb::charts::names {

inline constexpr const char* chartWindow = "plotmultidata";
inline constexpr const char* alternateWindow = "plotdata";
inline constexpr const char* overflowDialog = "selectchartoverflowoptions";
inline constexpr const char* titlesDialog = "customchartsettings";
inline constexpr const char* colorsDialog = "setchartbackcolors2";
inline constexpr const char* colorsDialogBySlot = "setchartbackcolors";
inline constexpr const char* labelsDialog = "updatecharttitle";

inline constexpr const char* openAlternateWindow = "oPlot";
inline constexpr const char* openTitlesDialog = "oCustomChartSelect";
inline constexpr const char* openColorsDialog = "oSetChartBC";
inline constexpr const char* openLabelsDialog = "oSaveGraphInfo";

} // namespace nb::charts::names
