#pragma once

#include <QDateTime>
#include <QImage>
#include <QSize>

class QPainter;

namespace nb::time {

/// The resizable analog clock's face for one moment, drawn to fill `size`. The logo is left out when
/// it is null.
void drawClockFace(QPainter& painter, QSize size, const QDateTime& moment, const QImage& logo);

/// The angle in degrees, clockwise from 3 o'clock, of each hand.
struct HandAngles {
    double hour;
    double minute;
    double second;
};
HandAngles handAngles(const QTime& time);

} // namespace nb::time
