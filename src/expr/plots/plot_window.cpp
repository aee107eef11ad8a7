/*
 * Shows the ticked functions in a window, with sampling, placing and painting kept apart. sample()
 * evaluates the formulas into functions_, place() turns those samples into pixels for the present
 * canvas and stores them in the tables, and draw() paints only what it is handed. The constructor
 * reads the look and samples before it places, because placing needs both; a resize repeats the
 * placing alone. Printing places a copy at page shape, so the window's own pixels are left
 * untouched.
 */
#include "expr/plots/plot_window.h"

#include "dialogs/dialogs.h"
#include "expr/plots/function_table.h"
#include "expr/plots/plot_names.h"
#include "platform/output/reports/reports.h"
#include "platform/script/conversion.h"
#include "platform/tables/setting.h"
#include "platform/tables/store.h"
#include "platform/ui/layouts.h"
#include "platform/ui/window_registry.h"

#include <QPainter>

namespace nb::expr {
namespace {

inline const Setting<int> plotLeft{"nfxgraphl"};
inline const Setting<int> plotTop{"nfxgrapht"};
inline const Setting<int> plotWidth{"nfxgraphw"};
inline const Setting<int> plotHeight{"nfxgraphh"};

/// The plot is drawn anew for the shape of a page.
constexpr QSize printedSize{960, 600};

} // namespace

PlotWindow::PlotWindow(Context& context, const Arguments& arguments) : Window(context, {}) {
    publishAs(names::plotWindow);
    Column{Grow{canvas_}, Row{Stretch{}, preview_, print_}}.attachTo(*this, 0);
    canvas_.setMinimumSize(1, 1);
    rememberBounds(plotLeft, plotTop, &plotWidth, &plotHeight);
    setName("CUSTOMFORM");
    readLook();
    // Only a flag as first argument counts; with none, or another kind of value, the names are not
    // listed. It must be set before sample(), which passes it on.
    autoTitle_ = !arguments.empty() && arguments.front().isFlag() && arguments.front().flag();
    sample();
    place();
    // The members are read at each paint, so a change to the axes or samples needs no new handler,
    // only a refresh.
    canvas_.onPaint([this](QPainter& painter, const QRect& area) {
        draw(painter, area.size(), look_, axes_, functions_);
    });
    canvas_.onResize([this] { place(); });
    print_.onClick([this] { print(); });
}

void PlotWindow::sample() {
    PlotSampling sampling = sampleTickedRows(context(), autoTitle_, [this](const QString& message) {
        dialogs::showMessage(context(), message, {.leaveOpen = true});
    });
    // The caption serves again as the title of the printed report.
    setCaption(sampling.caption);
    functions_ = std::move(sampling.functions);
}

// Runs only in the constructor, so a look changed later in the table shows once the window is
// opened anew.
void PlotWindow::readLook() {
    const auto& f = functionDefinition;
    const Record first = context().store[f].first();
    // The axis width is cut to a whole number and held at 1 or more: 2.7 gives 2 and 0.5 gives 1.
    look_ = {first[f.xAxisPercent],
             first[f.yAxisPercent],
             colorFromNumber(first[f.xAxisColor]),
             colorFromNumber(first[f.yAxisColor]),
             std::max(1, static_cast<int>(first[f.axisWidth])),
             colorFromNumber(first[f.canvasColor])};
}

// The percents are kept beside the pixels because axes_ holds for one canvas size only, and
// place() has to work it out again from them after a resize. Neither the samples nor the picture
// are brought up to date here.
void PlotWindow::setAxes(double xPercent, double yPercent) {
    look_.xAxisPercent = xPercent;
    look_.yAxisPercent = yPercent;
    axes_ = axesAt(xPercent, yPercent, canvas_.bounds().size());
}

void PlotWindow::place() {
    // Comes before the samples are placed, as their scales depend on the room beside the axes.
    // Handing over the stored percents renews axes_ for the present size.
    setAxes(look_.xAxisPercent, look_.yAxisPercent);
    placeOnCanvas(functions_, axes_, canvas_.bounds().size());
    // The tables hold the pixels of the canvas as it is drawn, which scripts and reports read.
    storeSamples(context().store, functions_);
    canvas_.refresh();
}

double PlotWindow::extreme(int row, double Extremes::*side) const {
    // Searches by table row, not by position in functions_, which holds just the plotted rows. A
    // row that is not plotted gives 0.
    for (const PlottedFunction& function : functions_) {
        if (function.row == row)
            return function.extremes.*side;
    }
    return 0;
}

// Static, with everything passed in, so that the window and the printed page share one way of
// painting. The axes and pixels must have been worked out for the same area.
void PlotWindow::draw(QPainter& painter, QSize area, const Look& look, QPoint axes,
                      const std::vector<PlottedFunction>& functions) {
    // The order sets what lies on top: background, then axes, then the functions, a later one over
    // an earlier one.
    painter.fillRect(QRect({0, 0}, area), look.canvasColor);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(look.xAxisColor, look.axisWidth));
    painter.drawLine(0, axes.y(), area.width(), axes.y());
    painter.setPen(QPen(look.yAxisColor, look.axisWidth));
    painter.drawLine(axes.x(), 0, axes.x(), area.height());
    // The axes are drawn without smoothing to stay sharp, being upright and level lines; the
    // curves need it against jagged edges.
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const PlottedFunction& function : functions) {
        painter.setPen(QPen(function.color, function.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(function.pixels.data(), static_cast<int>(function.pixels.size()));
    }
}

void PlotWindow::print() {
    // The samples are placed anew on a page-shaped canvas, as the window would be at that size.
    std::vector<PlottedFunction> printed = functions_;
    const QPoint axes = axesAt(look_.xAxisPercent, look_.yAxisPercent, printedSize);
    placeOnCanvas(printed, axes, printedSize);
    output::Layout layout{.name = "multiplot", .title = caption(), .landscape = true};
    // The painter function owns copies of the look, samples and axes and calls a static method, so
    // it does not depend on this window when the report runs it.
    layout.picture = {QSizeF(printedSize), [look = look_, printed, axes](QPainter& painter) {
                          draw(painter, printedSize, look, axes, printed);
                      }};
    output::printReport(context(), layout, {.firstPageOnly = true, .preview = preview_.isChecked()});
}

void PlotWindow::describe(ScriptObject& members) {
    Window::describe(members);
    // The x axis is a level line, so its place is a pixel row, the y of axes_; the y axis likewise
    // gives a column.
    members.addProperty("nxaxis", [this] { return axes_.y(); });
    members.addProperty("nyaxis", [this] { return axes_.x(); });
    members.addProperty("nxaxisin", [this] { return look_.xAxisPercent; });
    members.addProperty("nyaxisin", [this] { return look_.yAxisPercent; });
    members.addProperty("naxiscolorx", [this] { return colorNumber(look_.xAxisColor); });
    members.addProperty("naxiscolory", [this] { return colorNumber(look_.yAxisColor); });
    members.addProperty("naxiswidth1", [this] { return look_.axisWidth; });
    // The extremes of each row, with the sign that they have.
    members.addIndexed("nMaxXpos(row)", [this](int row) { return extreme(row, &Extremes::xPos); });
    // Extremes holds the negative side as a positive size, so a lowest x of -3 is kept as 3 and
    // turned back here.
    members.addIndexed("nMaxXneg(row)", [this](int row) { return -extreme(row, &Extremes::xNeg); });
    members.addIndexed("nMaxYpos(row)", [this](int row) { return extreme(row, &Extremes::yPos); });
    members.addIndexed("nMaxyneg(row)", [this](int row) { return -extreme(row, &Extremes::yNeg); });
    // Moves the axes without placing the samples again; a script calls DefineScaleAndUpdateValues
    // afterwards to make them match.
    members.addMethod("SetAxis(xPercent, yPercent)", [this](double x, double y) { setAxes(x, y); });
    // Evaluates the ticked rows as they now stand in the table, but does not place or repaint
    // them, so DefineScaleAndUpdateValues has to follow.
    members.addMethod("SaveFunctionValues", [this] { sample(); });
    members.addMethod("DefineScaleAndUpdateValues", [this] { place(); });
    // Only computes and returns a colour number; the window keeps its colours.
    members.addMethod("SetColor(color, level)",
                      [](const QColor& color, double level) { return colorNumber(tinted(color, level)); });
}

void addPlotWindow(Context& context) {
    // The settings are declared before the window is registered, since its constructor hands them
    // to rememberBounds.
    context.store.declare(plotLeft, plotTop, plotWidth, plotHeight);
    declareSampleTables(context.store);
    context.windows.add<PlotWindow>({names::plotModule, names::plotWindow});
}

} // namespace nb::expr
