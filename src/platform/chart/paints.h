#pragma once

#include "platform/chart/look.h"

#include <QBrush>
#include <QColor>

namespace nb::chart {

/// How much light a face gets, from -1 (black) over 0 (its own colour) to 1 (white).
namespace light {
constexpr double front = 0;
constexpr double top = 0.28;
constexpr double side = -0.22;
} // namespace light

/// The colour under more or less light, with its alpha kept.
QColor lit(const QColor& color, double light);

/// The colour with a share of its alpha.
QColor faded(const QColor& color, double share);

/// The colour of the series or slice at `index` among `count`, with the look's opacity.
QColor shapeColor(const Look& look, int index, int count);

/// The look's brush in the given colour.
QBrush shapeBrush(const Look& look, const QColor& color);

/// The gleam and shadow that, laid over a bar, make it look round.
QBrush roundingBrush(int opacity, Direction across);

/// The brush for the sheet behind the chart.
QBrush backgroundBrush(const Background& background);

} // namespace nb::chart
