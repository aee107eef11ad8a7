/*
 * Turns the ticked rows of the function table into sampled curves, then into canvas pixels, then
 * into stored sample tables. Sampling comes first and fills each function's samples and extremes;
 * placing derives the pixels from those two; storing pairs pixels with samples by index, so it
 * needs the placing done and the samples unchanged since. A row whose evaluation raises an Error
 * is unticked and reported through the callback, and the loop goes on with the next row. The
 * sample tables are reached through schemas that are built on demand and kept for the whole run.
 */
#include "expr/plots/plotted_functions.h"

#include "expr/plots/function_table.h"
#include "platform/core/error.h"
#include "platform/script/formula.h"
#include "platform/script/interpreter.h"
#include "platform/tables/store.h"
#include "platform/ui/context.h"

#include <array>
#include <cmath>
#include <memory>
#include <optional>

namespace nb::expr {
namespace {

const QString nameSeparator = "; ";

/// The samples of one row: x, f(x) and their pixels.
struct SampleTableSchema : Schema {
    using Schema::Schema;
    NumberField x{*this, "nxx"};
    NumberField y{*this, "nyy"};
    NumberField column{*this, "nxxx"};
    NumberField row{*this, "nyyy"};
};

QString sampleTableName(int row) {
    return "xydata" + QString::number(row);
}

/// The sample table of a row, made when it is first asked for: most rows are never plotted.
const SampleTableSchema& sampleSchema(int row) {
    // Rows count from 1 and slots from 0, so row 1 uses slot 0 and table "xydata1"; at() throws
    // for a row outside 1 to functionCount. The static array keeps each schema alive, so the
    // returned reference stays valid after the call.
    static std::array<std::unique_ptr<const SampleTableSchema>, functionCount> schemas;
    std::unique_ptr<const SampleTableSchema>& schema = schemas.at(row - 1);
    if (!schema)
        schema = std::make_unique<const SampleTableSchema>(sampleTableName(row));
    return *schema;
}

const QString functionFailed = "Error Encountered while evaluating function ";
const QString setUpFailed = "Error Encountered while evaluating procedure ";

QString failure(const QString& opening, const QString& text, const Error& error) {
    // The detail is joined on only when there is one, so a bare message does not end in a stray
    // colon.
    const QString condition =
        error.detail().isEmpty() ? error.message() : error.message() + ": " + error.detail();
    // One arg call with three texts fills the markers in a single pass. Chained calls would also
    // replace a "%2" that happens to stand in the user's formula.
    return QString("%1\"%2\"\rError Condition-\"%3\"\rCannot plot function and will uncheck it.")
        .arg(opening, text, condition);
}

/// Samples one row; gives nothing when it failed and has been unticked.
std::optional<PlottedFunction> sampleRow(Context& context, Record record, const PlotFormula& formula,
                                         const std::function<void(const QString&)>& tell) {
    const auto& f = functionDefinition;
    const SampleRange range{record[f.begin], record[f.step], record[f.end]};
    PlottedFunction plotted{record.number(), colorFromNumber(record[f.color]), record[f.width]};
    plotted.color = tinted(plotted.color, record[f.tint]);
    Table& table = context.store[sampleSchema(record.number())];
    // Emptied before anything can fail, so a failing row never keeps the samples of an earlier
    // plot. After a success the table stays empty until storeSamples fills it.
    table.clear();
    try {
        // Compiling, listing the x values and evaluating all stand inside the try, so an Error
        // from any of them unticks the row.
        const Formula compiled(context.interpreter, formula.formula, {"x"});
        const std::vector<double> xs = sampleXs(range, plotSampleLimit);
        const FormulaColumn ys(compiled, xs);
        for (std::size_t row = 0; row < xs.size(); ++row) {
            const double x = xs[row];
            // x counts toward the extremes before y is known, so a stretch where the function
            // gives no number still widens the plotted range. Only points with a number become
            // samples.
            plotted.extremes.addX(x);
            const Value y = ys.value(row);
            if (!y.isNumber())
                continue;
            plotted.extremes.addY(y.number());
            plotted.samples.emplace_back(x, y.number());
        }
    } catch (const Error& error) {
        // What was sampled before the failure is kept, though it is not drawn.
        for (const QPointF& sample : plotted.samples)
            table.appendValues({sample.x(), sample.y(), 0, 0});
        record.set(f.checked, false);
        tell(failure(functionFailed, record[f.formula].trimmed(), error));
        return std::nullopt;
    }
    return plotted;
}

/// Evaluates a row's set-up part; false when it failed and the row has been unticked.
bool setUp(Context& context, Record record, const QString& setUp, QString& madeName,
           const std::function<void(const QString&)>& tell) {
    try {
        // A text result is taken as the name of something the set-up made, which the caller may
        // release after the last row. Any other result clears the name.
        const Value made = context.interpreter.evaluate(setUp);
        madeName = made.isText() ? made.text() : QString();
        return true;
    } catch (const Error& error) {
        record.set(functionDefinition.checked, false);
        tell(failure(setUpFailed, setUp, error));
        return false;
    }
}

// Rows refused here are skipped silently and keep their tick, unlike rows that fail in evaluation.
// Refusing a step of 0 also keeps sampleXs from raising its Error for it.
bool qualifies(Record record) {
    const auto& f = functionDefinition;
    // Each function has its own table of samples, so a row that a script appended past them is not one.
    return record.number() <= functionCount && record[f.checked] && !record[f.formula].trimmed().isEmpty() &&
           record[f.step] != 0;
}

} // namespace

PlotSampling sampleTickedRows(Context& context, bool autoTitle,
                              const std::function<void(const QString&)>& tell) {
    const auto& f = functionDefinition;
    Table& table = context.store[f];
    PlotSampling sampling{{}, autoTitle ? QString() : table.first()[f.title]};
    QString madeName;
    bool lastHadSetUp = false;
    for (Record record : table) {
        if (!qualifies(record))
            continue;
        // The adjusted step must be in the record before sampleRow runs, because that reads the
        // range from the record again. It is written only when it differs.
        const double step = stepTowardEnd({record[f.begin], record[f.step], record[f.end]});
        if (step != record[f.step])
            record.set(f.step, step);
        if (autoTitle)
            sampling.caption += record[f.name].trimmed() + nameSeparator;
        const PlotFormula formula = splitPlotFormula(record[f.formula]);
        lastHadSetUp = !formula.setUp.isEmpty();
        // The set-up part is evaluated before the row's formula, and its failure skips the formula
        // altogether.
        if (lastHadSetUp && !setUp(context, record, formula.setUp, madeName, tell))
            continue;
        if (std::optional<PlottedFunction> plotted = sampleRow(context, record, formula, tell))
            sampling.functions.push_back(std::move(*plotted));
    }
    // Each name brings its own separator, so the last one is cut: "sin; cos; " becomes "sin; cos".
    // An empty caption is left alone.
    if (sampling.caption.endsWith(nameSeparator))
        sampling.caption.chop(nameSeparator.size());
    if (lastHadSetUp && !madeName.isEmpty() && context.interpreter.has(madeName))
        context.interpreter.release(madeName);
    return sampling;
}

// Each function is scaled by its own extremes, so two curves on one canvas can have different
// scales. Canvas y grows downward, hence the minus: with axes at (100, 80) and scales 10 and 5,
// sample (2, 3) lands on (120, 65). Old pixels are cleared, so the call can be repeated for
// another canvas size.
void placeOnCanvas(std::vector<PlottedFunction>& functions, QPoint axes, QSize canvas) {
    for (PlottedFunction& function : functions) {
        const ScaleFactors scale = fitToCanvas(function.extremes, axes, canvas);
        function.pixels.clear();
        function.pixels.reserve(function.samples.size());
        for (const QPointF& sample : function.samples) {
            function.pixels.emplace_back(axes.x() + scale.x * sample.x(), axes.y() - scale.y * sample.y());
        }
    }
}

// Needs a pixel for every sample, as placeOnCanvas leaves them. Clearing first keeps a repeated
// call from doubling the rows. Rounding happens only on the way into the table: 120.6 is stored as
// 121, while the function keeps 120.6.
void storeSamples(Store& store, const std::vector<PlottedFunction>& functions) {
    for (const PlottedFunction& function : functions) {
        Table& table = store[sampleSchema(function.row)];
        table.clear();
        for (std::size_t k = 0; k < function.samples.size(); ++k) {
            const QPointF& sample = function.samples[k];
            const QPointF& pixel = function.pixels[k];
            table.appendValues({sample.x(), sample.y(), std::round(pixel.x()), std::round(pixel.y())});
        }
    }
}

void declareSampleTables(Store& store) {
    // The lambda takes the row by value because it runs on first use of the table, when the loop
    // variable is gone.
    for (int row = 1; row <= functionCount; ++row)
        store.declareOnFirstUse(sampleTableName(row), [row]() -> const Schema& { return sampleSchema(row); });
}

} // namespace nb::expr
