#pragma once

#include <QColor>

/// The colours of the styled tape, on screen, on paper and in the saved page.
namespace nb::calc::line_colors {

inline constexpr QColor paper{250, 250, 245};
inline constexpr QColor number{0, 0, 0};
inline constexpr QColor stamp{120, 120, 120};
inline constexpr QColor stampRule{180, 180, 180};
inline constexpr QColor operation{180, 100, 0};
inline constexpr QColor bracket{0, 150, 150};
inline constexpr QColor interim{0, 0, 139};
inline constexpr QColor function{100, 0, 180};
inline constexpr QColor signal{180, 0, 0}; ///< Clearing, "=" and the ground of an error.
inline constexpr QColor errorText{255, 255, 255};
inline constexpr QColor newCalculation{0, 100, 180};
inline constexpr QColor mark{0, 139, 0};

} // namespace nb::calc::line_colors
