#pragma once

#include "calc/tape/tape_line.h"

class QFontMetricsF;
class QPainter;
class QRectF;

namespace nb::calc {

/// The height that every styled line has in a font of these metrics.
double styledLineHeight(const QFontMetricsF& metrics);

/// Draws a line of the styled tape in the painter's font, as its markup looks in a browser.
void paintStyledLine(QPainter& painter, const QRectF& area, const TapeLine& line);

} // namespace nb::calc
