#pragma once

#include "expr/plots/plot_layout.h"

#include <QColor>
#include <QPointF>
#include <QString>

#include <functional>
#include <vector>

namespace nb {
struct Context;
class Store;
} // namespace nb

namespace nb::expr {

/// One function of the table as the plot has sampled it.
struct PlottedFunction {
    int row = 0;
    QColor color;
    double width = 1;
    std::vector<QPointF> samples; ///< x and f(x)
    Extremes extremes;
    /// Where the samples stand on the canvas. They are stored in whole pixels but drawn as they are,
    /// which keeps the smoothed line smooth on a screen of more than one dot a pixel.
    std::vector<QPointF> pixels;
};

/// What sampling the ticked rows gives.
struct PlotSampling {
    std::vector<PlottedFunction> functions;
    QString caption;
};

/// Samples every ticked row with a formula and a step, turning steps toward the end and emptying
/// the row's sample table. A row that fails is told through `tell`, unticked and left out.
/// With `autoTitle` the caption lists the rows' names, else it is record 1's title.
PlotSampling sampleTickedRows(Context& context, bool autoTitle,
                              const std::function<void(const QString&)>& tell);

/// Works out every function's pixels for the canvas.
void placeOnCanvas(std::vector<PlottedFunction>& functions, QPoint axes, QSize canvas);

/// Writes each function's samples and pixels into its row's table, `xydata` and the row number.
void storeSamples(Store& store, const std::vector<PlottedFunction>& functions);

/// Declares the sample tables, `xydata1` to `xydata200`.
void declareSampleTables(Store& store);

} // namespace nb::expr
