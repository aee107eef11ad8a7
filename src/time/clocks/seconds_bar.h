#pragma once

#include <QColor>

#include <optional>

namespace nb::time {

/// The digital clock's bar for a second of a minute: full in the minute's colour at its start,
/// then growing in a red that brightens. At second 1, as the bar begins to drain, it keeps the
/// colours it has, so it has none of its own.
struct BarLook {
    double width;
    std::optional<QColor> fill;
    std::optional<QColor> border;
};

BarLook secondsBar(int second, int minute);

inline constexpr int fullBar = 150;

} // namespace nb::time
