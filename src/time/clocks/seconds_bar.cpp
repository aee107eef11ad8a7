/*
 * Chooses the bar's width and colours from the second and minute. The width is full at seconds 0
 * and 1, and otherwise 2.5 pixels a second, so second 59 gives 147.5.
 */
#include "time/clocks/seconds_bar.h"

namespace nb::time {

BarLook secondsBar(int second, int minute) {
    static const QColor minuteColors[]{{255, 255, 0}, {0, 255, 0}, {0, 255, 255}, {255, 0, 255}, {0, 0, 255}};
    if (second == 1)
        return {fullBar, {}, {}};
    if (second == 0) {
        // Minute 7 takes entry 2, cyan.
        const QColor color = minuteColors[minute % 5];
        return {fullBar, color, color};
    }
    return {2.5 * second, QColor(75 + 3 * second, 0, 0), QColor(128, 64, 64)};
}

} // namespace nb::time
