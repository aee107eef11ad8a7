#pragma once

#include <QColor>

/// The colours of the theme, and those that tell a state.
namespace nb::colors {

inline constexpr QColor window{243, 244, 247};
inline constexpr QColor card{251, 252, 253};
inline constexpr QColor field{255, 255, 255};
inline constexpr QColor readOnlyField{244, 246, 249};
inline constexpr QColor readout{232, 236, 243};
inline constexpr QColor key{255, 255, 255};
inline constexpr QColor hairline{223, 226, 232};
inline constexpr QColor outline{199, 204, 213};
inline constexpr QColor text{28, 33, 43};
inline constexpr QColor quietText{96, 105, 121};
inline constexpr QColor disabledText{156, 163, 175};
inline constexpr QColor disabledFill{240, 241, 244};
inline constexpr QColor accent{37, 99, 220};
inline constexpr QColor selection{215, 229, 253};
/// The dark ground of a display with bright figures.
inline constexpr QColor display{22, 27, 36};

inline constexpr QColor black{0, 0, 0};
inline constexpr QColor white{255, 255, 255};
inline constexpr QColor red{255, 0, 0};
inline constexpr QColor green{0, 255, 0};
inline constexpr QColor blue{0, 0, 255};
inline constexpr QColor yellow{255, 255, 0};
inline constexpr QColor plainKey{240, 240, 240};

inline constexpr QColor hover = green;
inline constexpr QColor windowOpen = green;
inline constexpr QColor windowClosed{45, 174, 244};

/// The theme's text colour or white, whichever reads better on `back`.
QColor readableOn(const QColor& back);
/// `from` moved the given share of the way to `to`.
QColor blend(const QColor& from, const QColor& to, double share);

} // namespace nb::colors
