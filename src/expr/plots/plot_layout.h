#pragma once

#include "expr/drawing/scale_factors.h"
#include "expr/plots/sampling.h"

#include <QColor>
#include <QPoint>
#include <QSize>
#include <QString>

namespace nb::expr {

/// The most samples that the function plot takes of one function.
constexpr std::size_t plotSampleLimit = 1501;

/// The pixel column of the y axis and the row of the x axis, at percents of the canvas's width
/// and height; 0 puts the x axis across the middle and the y axis 10 pixels in.
QPoint axesAt(double xAxisPercent, double yAxisPercent, QSize canvas);

/// A function's own scale: its larger side fills the room beside the axes, 2 pixels short of the
/// edge, unless that would put a sample outside the canvas; then the largest scale that keeps all
/// inside. A side of 0 on every count leaves the scale 1.
ScaleFactors fitToCanvas(const Extremes& extremes, QPoint axes, QSize canvas);

/// The colour lightened toward white (level above 0) or darkened toward black, in percent.
QColor tinted(const QColor& color, double level);

/// A plotted row's text `init::formula`: what to evaluate once before sampling, and the formula.
struct PlotFormula {
    QString setUp;
    QString formula;
};
PlotFormula splitPlotFormula(const QString& text);

/// The step turned to point from begin toward end.
double stepTowardEnd(const SampleRange& range);

} // namespace nb::expr
