#pragma once

#include <QColor>

namespace nb::time {

/// The digital clock's bar for a second of a minute: full in the minute's colour at its start,
/// then growing in a red that brightens.
struct BarLook {
    double width;
    QColor fill;
    QColor border;
};

BarLook secondsBar(int second, int minute);

inline constexpr int fullBar = 150;

} // namespace nb::time
