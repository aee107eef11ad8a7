/*
 * Paints an analog clock from back to front: white ground, dial, ticks, date, numerals, logo and
 * finally the hands, which must come last to lie on top. Positions on the dial come from the
 * centre and a radius of half the shorter side less the margin, so a square of 260 has a radius of
 * 110. Nothing is kept between calls.
 */
#include "time/clocks/clock_face.h"

#include <QPainter>
#include <QtMath>

#include <algorithm>

namespace nb::time {
namespace {

constexpr int normalSide = 260;
constexpr int margin = 20;
const QColor dialColor{0, 0, 0};
const QColor tickColor{0, 0, 5, 150};
const QColor numeralColor{255, 0, 0};
const QColor secondsColor{255, 0, 0};

// With y pointing down, angles grow clockwise from 3 o'clock, so 12 o'clock is -90 or 270.
QPointF onRay(QPointF centre, double degrees, double distance) {
    const double radians = qDegreesToRadians(degrees);
    return centre + QPointF(distance * std::cos(radians), distance * std::sin(radians));
}

/// Where a numeral's top-left corner stands, from its ray.
struct Numeral {
    const char* text;
    double angle;
    // How far inside the dial's edge the point on the ray lies, before the shift is taken off.
    double inset;
    QPointF exactShift; ///< On a canvas of exactly the normal side.
    QPointF scaledShift;
};

constexpr Numeral numerals[]{
    {"12", 268, 12, {9, 10}, {10, 10}},
    {"3", 0, 10, {3, 3}, {3, 10}},
    {"6", 90, 14, {4.5, 4.5}, {1.8, 1.9}},
    {"9", 180, 10, {7, 7}, {8, 10}},
};

QFont arial(double points) {
    QFont font("Arial");
    font.setPointSizeF(points);
    return font;
}

void drawNumerals(QPainter& painter, QSize size, QPointF centre, double r) {
    const bool exact = size == QSize(normalSide, normalSide);
    // Below the normal width the scale is 1 at radius 80, as in a square of 200. From that width
    // on it is 1 at radius 110, as in a square of 260.
    const double scale = size.width() < normalSide ? r / 80 : r / 110;
    painter.setFont(arial(std::max(10.0, r / 12)));
    painter.setPen(numeralColor);
    const QFontMetricsF metrics(painter.font());
    for (const Numeral& numeral : numerals) {
        const double inset = exact ? numeral.inset : numeral.inset * scale;
        const QPointF shift = exact ? numeral.exactShift : numeral.scaledShift * scale;
        const QPointF topLeft = onRay(centre, numeral.angle, r - inset) - shift;
        // Qt draws text from its baseline, so the ascent turns the top-left corner into one.
        painter.drawText(topLeft + QPointF(0, metrics.ascent()), numeral.text);
    }
}

void drawLogo(QPainter& painter, QPointF centre, double r, const QImage& logo) {
    // A height of 0 would divide by zero when the width is worked out.
    if (logo.isNull() || logo.height() == 0)
        return;
    const double height = r / 3;
    const double width = logo.width() * height / logo.height();
    painter.drawImage(QRectF(centre.x() - width / 2 - 5, centre.y() - r / 2 - height / 2 + 15, width, height),
                      logo);
}

void drawHand(QPainter& painter, QPointF centre, double angle, double from, double to, const QColor& color,
              double width) {
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(onRay(centre, angle, from), onRay(centre, angle, to));
}

} // namespace

HandAngles handAngles(const QTime& time) {
    // Only the second hand uses milliseconds, which lets it sweep. At 3:30:00 the hour hand stands
    // at 15 degrees, the minute hand at 90 and the second hand at -90.
    const double seconds = time.second() + time.msec() / 1000.0;
    const double minute = time.minute() + time.second() / 60.0;
    const double hour = time.hour() % 12 + time.minute() / 60.0;
    return {30 * hour - 90, 6 * minute - 90, 6 * seconds - 90};
}

void drawClockFace(QPainter& painter, QSize size, const QDateTime& moment, const QImage& logo) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRect(QPoint(), size), Qt::white);
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    const double r = std::min(size.width(), size.height()) / 2.0 - margin;
    // A side of 40 or less leaves no radius, and the face stays blank white.
    if (r <= 0)
        return;

    painter.setPen(QPen(dialColor, 2));
    painter.drawEllipse(centre, r, r);
    painter.setPen(QPen(tickColor, 1));
    for (int hour = 1; hour < 12; ++hour) {
        // Hours 3, 6 and 9 carry numerals instead of ticks, and the loop ends before 12 for the
        // same reason.
        if (hour % 3 != 0)
            painter.drawLine(onRay(centre, 30 * hour - 90, r - 11), onRay(centre, 30 * hour - 90, r));
    }
    painter.setFont(arial(std::max(9.0, r / 14)));
    painter.drawText(QPointF(10, 2 + QFontMetricsF(painter.font()).ascent()), moment.toString("ddd MMM d"));
    drawNumerals(painter, size, centre, r);
    drawLogo(painter, centre, r, logo);

    const HandAngles angles = handAngles(moment.time());
    drawHand(painter, centre, angles.minute, 0, 0.75 * r, dialColor, 2);
    drawHand(painter, centre, angles.hour, 0, 0.6 * r, dialColor, 3);
    // The negative start gives the hand a tail beyond the centre: at radius 110 it runs from -19.8
    // to 99.
    drawHand(painter, centre, angles.second, -0.2 * 0.9 * r, 0.9 * r, secondsColor, 1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(secondsColor);
    painter.drawEllipse(centre, 3, 3);
}

} // namespace nb::time
