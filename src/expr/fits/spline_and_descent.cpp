/*
 * Fits a cubic, an exponential or a spline to memory values, puts the points and the curve's
 * values in one results table, and tells the user the outcome. The cubic and the exponential read
 * the rows of `CalcSubset`, which must be filled beforehand, while the spline reads the memory
 * cells directly. Each computes its curve first and then goes through storeResults, so a refused
 * curve ends the call with false before a result is shown. chart reads the table that storeResults
 * wrote, so it must come after it and before finish closes that table.
 */
#include "expr/fits/spline_and_descent.h"

#include "charts/chart_request.h"
#include "expr/fits/fit_tables.h"
#include "lib/text/phrases.h"
#include "memory/cells/cell_table.h"
#include "memory/memory.h"
#include "platform/core/error.h"
#include "platform/tables/store.h"
#include "platform/ui/prompts/prompts.h"
#include "platform/ui/window_registry.h"
#include "tools/suite.h"

#include <QClipboard>
#include <QGuiApplication>

#include <cmath>
#include <functional>

namespace nb::expr {
namespace {

using memory::subsetTable;

const CurveFitResultSchema resultTable{curveFitResultsName};

/// The rows of `CalcSubset` at their cell numbers; a row without a number or value counts as 0.
std::vector<FitPoint> subsetPoints(Table& subset) {
    std::vector<FitPoint> points;
    // Rows count from 1, so count() itself is the last one. An empty subset gives no points, which
    // the callers' minimum of three then refuses.
    for (int row = 1; row <= subset.count(); ++row) {
        const Value x = subset.value(row, subset.fieldIndex(subsetTable.number));
        const Value y = subset.value(row, subset.fieldIndex(subsetTable.value));
        points.push_back({x.isNumber() ? x.number() : 0, y.isNumber() ? y.number() : 0});
    }
    return points;
}

const QString tooLarge = "Fitted values too large to store.";

/// Makes the results table anew with each point and the curve's value there, unless a value is
/// beyond what a table can hold: then it writes nothing and says so.
bool storeResults(const MemoryFits& fits, Store& store, std::span<const FitPoint> points,
                  const std::function<double(double)>& curve) {
    // The values are all worked out ahead of create, which would otherwise have replaced the
    // earlier results by the time one proved too large.
    std::vector<double> fitted;
    for (const FitPoint& point : points)
        fitted.push_back(curve(point.x));
    if (!allFinite(fitted)) {
        fits.tellError(tooLarge);
        return false;
    }
    Table& results = store.create(curveFitResultsName, resultTable.structure());
    for (std::size_t row = 0; row < points.size(); ++row) {
        results.append({{resultTable.x, points[row].x},
                        {resultTable.original, points[row].y},
                        {resultTable.fitted, fitted[row]}});
    }
    return true;
}

QString domainWords(const tools::Suite& suite, bool allMemory) {
    return lib::quoted(allMemory ? "ALL" : suite.memory.domainWords().brief) + " ";
}

} // namespace

void MemoryFits::tellError(const QString& text) const {
    suite_.context.prompts.messageBox("Error", text, Prompts::Icon::Stop);
}

void MemoryFits::show(const QString& heading, const QString& equationTitle, const QString& equation,
                      bool allMemory) const {
    const QString text = heading + domainWords(suite_, allMemory) + "Mem Cells\r\r" + equationTitle +
                         equation + "\r\rEquation Copied and available to Paste";
    suite_.context.windows.open("ShowMessage4", {text, true, true});
}

void MemoryFits::chart(const QString& legend, const QString& title) const {
    charts::showChart(
        suite_.context, suite_.context.store.table(curveFitResultsName),
        {.series = {{resultTable.original.name(), "Memory Value"}, {resultTable.fitted.name(), legend}},
         .title = title,
         .labelField = resultTable.x.name(),
         .xCaption = "Memory Label / X",
         .yCaption = "Mem Value / Least Squares Value Y",
         .shapeLabels = {.expression = "Data"}});
}

// Closes both tables the fit used before handing control back to memory, so nothing after this
// call may rely on them being open.
void MemoryFits::finish() const {
    Store& store = suite_.context.store;
    store.table(curveFitResultsName).close();
    store[subsetTable].close();
    returnToMemory(store);
}

bool MemoryFits::cubic(bool allMemory) const {
    Store& store = suite_.context.store;
    const std::vector<FitPoint> points = subsetPoints(store[subsetTable]);
    if (points.size() < 3) {
        tellError("Insufficient data points for curve fitting.");
        return false;
    }
    // At least three points are left here: three give min(3, 2) = 2, a quadratic, and four or more
    // give 3. A higher degree than one less than the number of points would leave the coefficients
    // undetermined.
    const int degree = std::min<int>(3, static_cast<int>(points.size()) - 1);
    const std::vector<double> coefficients = polynomialCoefficients(points, degree);
    const QString equation = cubicEquation(coefficients);

    if (!storeResults(*this, store, points,
                      [&](double x) { return lib::evaluatePolynomial(coefficients, x); }))
        return false;
    show("Polynomial fit information: ", "Polynomial Equation: ", equation, allMemory);
    QGuiApplication::clipboard()->setText(equation);
    chart("Polynomial Fit Val", domainWords(suite_, allMemory) + "Mem / Polynomial Fit - Eq: " + equation);
    finish();
    return true;
}

std::optional<Exponential> MemoryFits::descendTelling(std::span<const FitPoint> points,
                                                      Exponential start) const {
    const auto outcome = descend(points, start);
    // std::get below throws when the outcome holds a failure, so this branch has to return first.
    if (std::holds_alternative<DescentFailure>(outcome)) {
        tellError("No valid data points processed in NonlinearFit.");
        return std::nullopt;
    }
    const DescentResult& result = std::get<DescentResult>(outcome);
    // A reset of a only warns: the curve is still given back and the caller goes on with it.
    if (result.aWasReset)
        suite_.context.prompts.messageBox("Warning", "Fitting resulted in near-zero parameter a.",
                                          Prompts::Icon::Exclamation);
    return result.curve;
}

bool MemoryFits::exponential(bool allMemory) const {
    Store& store = suite_.context.store;
    std::vector<FitPoint> points = subsetPoints(store[subsetTable]);
    if (points.size() < 3) {
        tellError("Insufficient data points for nonlinear fitting.");
        return false;
    }
    // Dividing y by the sum of its absolute values brings each one into -1 to 1 for the descent.
    // For y = 2, 4, 8 at x = 1, 2, 3 the scale is 14, and the exact curve through the scaled
    // points has a = 1/14 and b = ln 2.
    double scale = 0;
    for (const FitPoint& point : points)
        scale += std::abs(point.y);
    // Values that are all 0 leave nothing to scale by, and no curve of this kind through them.
    std::optional<Exponential> curve;
    if (scale > 0) {
        std::vector<FitPoint> scaled = points;
        for (FitPoint& point : scaled)
            point.y /= scale;
        curve = descendTelling(scaled, {});
    }
    // Reached without a curve in two ways: the values were all 0, or the descent failed and has
    // already shown its own message, so the user then sees two.
    if (!curve) {
        tellError("Nonlinear fitting failed.");
        return false;
    }
    // Scaling y changes only the factor a, so b stays and a is multiplied back: 1/14 * 14 = 1 in
    // the example above. The equation must be built after this, or it would describe the scaled
    // points.
    curve->a *= scale;
    const QString equation = exponentialEquation(*curve);
    QGuiApplication::clipboard()->setText(equation);

    // The exponent is capped at highestExponent to hold back the growth of exp. A product that
    // still is not finite is refused by storeResults.
    const auto value = [&](double x) { return curve->a * std::exp(std::min(curve->b * x, highestExponent)); };
    if (!storeResults(*this, store, points, value))
        return false;
    show("Nonlinear fit information: ", "Equation: ", equation, allMemory);
    chart("LeastSquaresFit Val", domainWords(suite_, allMemory) + "Mem / LeastSquaresFit - Eq: " + equation);
    finish();
    return true;
}

bool MemoryFits::spline() const {
    const std::vector<double> values = suite_.memory.cells().values({});
    // A spline needs at least one interval, hence two knots, where the other fits ask for three
    // points.
    if (values.size() < 2) {
        tellError("Insufficient data points for spline interpolation.");
        return false;
    }
    std::vector<FitPoint> knots;
    // x is the cell's position counted from 1, so the values 5, 9, 4 give the knots (1, 5), (2, 9)
    // and (3, 4). The knots therefore have strictly rising x.
    for (std::size_t cell = 0; cell < values.size(); ++cell)
        knots.push_back({static_cast<double>(cell + 1), values[cell]});
    const auto pieces = naturalSpline(knots);
    if (!pieces) {
        tellError("Spline interpolation failed.");
        return false;
    }
    // The curve is evaluated at its own knots, so the fitted column repeats the original values.
    if (!storeResults(*this, suite_.context.store, knots,
                      [&](double x) { return splineAt(knots, *pieces, x); }))
        return false;
    suite_.context.prompts.messageBox("Result",
                                      "Cubic spline interpolation completed. Data points match exactly.");
    // The subset was not used here, so control returns to memory directly rather than through
    // finish.
    returnToMemory(suite_.context.store);
    return true;
}

} // namespace nb::expr
