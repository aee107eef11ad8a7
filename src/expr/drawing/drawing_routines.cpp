/*
 * Registers the factory for numbered drawing windows and the script routines that act on them. A
 * script opens a window, receives its number as text and passes that number to the other routines,
 * which find the window again through its published name. Axes and scale are kept in the window
 * between calls: DrawAxis places the axes, and plotting turns samples into pixels with the axes as
 * they are at that moment, so the axes must be placed first.
 */
#include "expr/drawing/drawing_routines.h"

#include "expr/drawing/drawing_window.h"
#include "expr/plots/plot_layout.h"
#include "platform/core/error.h"
#include "platform/script/formula.h"
#include "platform/script/interpreter.h"
#include "platform/ui/window_registry.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace nb::expr {
namespace {

const QString module = "customform";
const QColor axisGrey(140, 140, 140);
constexpr int joinWidth = 2;

// Takes the lowest number whose window name the interpreter does not know: with CustomForm1 and
// CustomForm3 found, it gives 2. The window publishes its name while being constructed, so the
// next search passes over it.
int freeNumber(const Interpreter& interpreter) {
    for (int number = 1; number <= DrawingWindow::mostOpen; ++number) {
        if (!interpreter.findObject(drawingWindowName(number)))
            return number;
    }
    throw Error(
        QString("%1 drawing windows are open already; close one first.").arg(DrawingWindow::mostOpen));
}

// Accepts a number or a text, because OpenCustomForm hands out its number as text. The number 3
// becomes "3" and is found; 2.5 becomes "2.5", fails toInt and ends in the same error as a window
// that is not open. Values of other kinds become an empty text and fail likewise.
DrawingWindow& drawingWindow(Context& context, const Value& number) {
    const QString text = number.isNumber() ? QString::number(number.number())
                         : number.isText() ? number.text().trimmed()
                                           : QString();
    bool whole = false;
    const int n = text.toInt(&whole);
    // The cast gives null both when no object has the name and when the object is of another type,
    // so one test covers both.
    auto* window =
        whole ? dynamic_cast<DrawingWindow*>(context.interpreter.findObject(drawingWindowName(n))) : nullptr;
    if (!window)
        throw Error(QString("Drawing window %1 is not open.").arg(text), text);
    return *window;
}

struct Sample {
    double x;
    double y;
};

// Evaluates the function as one column over the x values, so row n of ys belongs to xs[n]. The
// scale and the plotted points are then taken from the same samples.
std::vector<Sample> samplesOf(Interpreter& interpreter, const QString& function, const SampleRange& range) {
    const Formula formula(interpreter, function, {"x"});
    const std::vector<double> xs = sampleXs(range, drawingSampleLimit);
    const FormulaColumn ys(formula, xs);
    std::vector<Sample> samples;
    for (std::size_t row = 0; row < xs.size(); ++row)
        samples.push_back({xs[row], ys.number(row)});
    return samples;
}

// Measures the room from the window's axes, so a scale computed before the axes are moved no
// longer fits afterwards.
ScaleFactors extremesScale(const DrawingWindow& window, const std::vector<Sample>& samples) {
    Extremes extremes;
    for (const Sample& sample : samples) {
        extremes.addX(sample.x);
        extremes.addY(sample.y);
    }
    return scaleToExtremes(extremes, window.axes(), window.area());
}

ScaleFactors spanScale(const DrawingWindow& window, const std::vector<Sample>& samples) {
    // front() must not be called on an empty vector; without samples the factors stay at their
    // default of 1.
    if (samples.empty())
        return {};
    // Starts from the first sample and not from 0, which would stretch the range: values from 5 to
    // 8 must span 3, not 8.
    Span span{samples.front().x, samples.front().x, samples.front().y, samples.front().y};
    for (const Sample& sample : samples) {
        span.xMin = std::min(span.xMin, sample.x);
        span.xMax = std::max(span.xMax, sample.x);
        span.yMin = std::min(span.yMin, sample.y);
        span.yMax = std::max(span.yMax, sample.y);
    }
    return scaleToSpan(span, window.area());
}

/// What both plotting routines are given.
struct Plot {
    QString function;
    QColor color;
    // Used when computeScale is false, and otherwise replaced by the computed factors.
    ScaleFactors given;
    SampleRange range;
    bool connect;
    bool computeScale;
};

// Samples once, settles the scale, then draws from left to right in sample order. The two plotting
// routines differ only in `computed`, which is called just when the request asks for a computed
// scale.
void plot(Context& context, const Value& number, const Plot& request,
          ScaleFactors (*computed)(const DrawingWindow&, const std::vector<Sample>&)) {
    DrawingWindow& window = drawingWindow(context, number);
    window.setPen(request.color, 1);
    const std::vector<Sample> samples = samplesOf(context.interpreter, request.function, request.range);
    window.setScale(request.computeScale ? computed(window, samples) : request.given);
    const ScaleFactors scale = window.scale();
    const QPoint axes = window.axes();
    std::optional<QPointF> previous;
    for (const Sample& sample : samples) {
        // Pixel rows grow downwards, so y is subtracted: with axes at (0, 150) and factors 2 and
        // 10, the sample (3, 4) lands at (6, 110).
        const QPointF at(axes.x() + scale.x * sample.x, axes.y() - scale.y * sample.y);
        window.point(at);
        // A point at or left of the window's edge starts the line afresh.
        if (request.connect && previous && previous->x() > 0) {
            window.setPenWidth(joinWidth);
            window.line(*previous, at);
            // Back to 1 so that the next dot is thin again; only the joining lines are drawn at
            // joinWidth.
            window.setPenWidth(1);
        }
        previous = at;
    }
}

double axisNumber(const Value& value) {
    if (!value.isNumber())
        throw Error("The axis positions must be numbers.");
    return value.number();
}

void drawAxis(Context& context, const Value& number, const Value& xPercent, const Value& yPercent,
              const Value& color, const Value& width) {
    DrawingWindow& window = drawingWindow(context, number);
    // Both positions are checked before the pen or the axes change, so a wrong argument leaves the
    // window as it was.
    const double across = axisNumber(xPercent), down = axisNumber(yPercent);
    if (width.isNumber())
        window.setPenWidth(static_cast<int>(width.number()));
    window.setPen(color.isNumber() ? colorFromNumber(static_cast<int>(color.number())) : axisGrey,
                  width.isNumber() ? static_cast<int>(width.number()) : 1);
    const QSize area = window.area();
    const QPoint axes = axesAt(across, down, area);
    // Stored as well as drawn, because later scaling and plotting start from these axes.
    window.setAxes(axes);
    window.line(QPointF(0, axes.y()), QPointF(area.width(), axes.y()));
    window.line(QPointF(axes.x(), 0), QPointF(axes.x(), area.height()));
    // Only the width is reset; the axis colour stays in the pen until the next setPen.
    window.setPenWidth(1);
}

void sizeForm(Context& context, const Value& number, bool add, int width, int height, const Value& top,
              const Value& left) {
    DrawingWindow& window = drawingWindow(context, number);
    const QRect bounds = window.bounds();
    // With add the sizes are differences: 400 by 300 with 50 and -20 becomes 450 by 280. Without
    // it they are the new size.
    window.resize(add ? bounds.width() + width : width, add ? bounds.height() + height : height);
    // If only one of the two is a number, the window keeps its present place in the other
    // direction.
    if (top.isNumber() || left.isNumber()) {
        window.moveTo(left.isNumber() ? static_cast<int>(left.number()) : window.left(),
                      top.isNumber() ? static_cast<int>(top.number()) : window.top());
    }
}

} // namespace

void addDrawing(Context& context) {
    context.windows.addFactory(
        {module, {}, Instances::Many}, [](Context& context, const Arguments& arguments) {
            // The number is chosen as the window is made, so when all are taken the error comes
            // before any window exists.
            const int number = freeNumber(context.interpreter);
            // Value(false) is not a text, so a window opened without arguments gets the default
            // caption.
            return std::unique_ptr<Window>(
                new DrawingWindow(context, number, arguments.empty() ? Value(false) : arguments.front()));
        });
    // The routines hold a reference to the context, which must therefore outlive them.
    const auto routines = context.routines.category("Drawing");
    routines.add(
        "OpenCustomForm(title)",
        [&context](const Value& title) {
            auto* window = context.windows.open<DrawingWindow>(module, {title});
            // An empty text tells the script that no window was opened.
            return window ? QString::number(window->number()) : QString();
        },
        "Opens a new drawing window and gives its number, as text, for the other drawing routines.");
    routines.add(
        "SizeForm(window, add, width, height, top, left)",
        [&context](const Value& number, bool add, int width, int height, const Value& top,
                   const Value& left) { sizeForm(context, number, add, width, height, top, left); },
        "Sizes a drawing window, or with add grows it; places it where top and left are numbers.");
    routines.add(
        "DrawAxis(window, xAxisPercent, yAxisPercent, color, width)",
        [&context](const Value& number, const Value& x, const Value& y, const Value& color,
                   const Value& width) { drawAxis(context, number, x, y, color, width); },
        "Draws the axes across a drawing window, at percents of its height and width (0: middle, left).");
    routines.add(
        "CalculateScaleFactors(window, function, begin, step, end, unused1, unused2)",
        [&context](const Value& number, const QString& function, double begin, double step, double end,
                   Arguments) {
            DrawingWindow& window = drawingWindow(context, number);
            // Nothing is drawn here. The factors stay in the window, where scripts find them as
            // nxscalefactor and nyscalefactor.
            window.setScale(
                extremesScale(window, samplesOf(context.interpreter, function, {begin, step, end})));
        },
        "Sets a drawing window's pixels per unit so that the function of x fits beside the axes.");
    routines.add(
        "PlotFunctionx(window, function, color, xScale, yScale, begin, step, end, connect, computeScale, "
        "unused1, "
        "unused2)",
        [&context](const Value& number, const QString& function, const QColor& color, double xScale,
                   double yScale, double begin, double step, double end, bool connect, bool computeScale,
                   Arguments) {
            plot(context, number,
                 {function, color, {xScale, yScale}, {begin, step, end}, connect, computeScale},
                 extremesScale);
        },
        "Plots a function of x point by point, scaled to fit beside the axes when computeScale is true.");
    routines.add(
        "PlotFunction(window, function, color, xScale, yScale, begin, step, end, connect, computeScale)",
        [&context](const Value& number, const QString& function, const QColor& color, double xScale,
                   double yScale, double begin, double step, double end, bool connect, bool computeScale) {
            // spanScale fits the lengths of the ranges and ignores the axes, which still decide
            // where on the surface the curve falls.
            plot(context, number,
                 {function, color, {xScale, yScale}, {begin, step, end}, connect, computeScale}, spanScale);
        },
        "Plots a function of x point by point, stretched over the window when computeScale is true.");
}

} // namespace nb::expr
