/*
 * Runs the menu's curve fits over the subset table, from reading its rows to charting the result
 * or explaining a refusal. The attempt method fits and writes a result table, display shows the
 * table that was left, and run joins the two. Between the steps the outcome travels as text, with
 * a bar between equation and average error, so scripts can call each step on its own. The form set
 * at construction decides whether the error column and the average exist, and writing, display and
 * charting must all follow it.
 */
#include "expr/fits/menu_fits.h"

#include "charts/chart_request.h"
#include "dialogs/dialogs.h"
#include "expr/fits/fit_tables.h"
#include "lib/text/phrases.h"
#include "memory/cells/cell_table.h"
#include "memory/memory.h"
#include "platform/tables/store.h"
#include "platform/ui/menus/context_menu.h"
#include "platform/ui/window_registry.h"
#include "tools/suite.h"

#include <QClipboard>
#include <QGuiApplication>

#include <array>
#include <cmath>
#include <vector>

namespace nb::expr {
namespace {

using memory::subsetTable;

constexpr int refusalSeconds = 9;
// Serves as both an answer to scripts and a signal: showRefusal compares its argument with this
// text to choose the wording.
const QString notPositive = "NEG";

/// A row of `CalcSubset` is a point when it has both a cell number and a value.
std::vector<std::optional<FitPoint>> pointsOf(Table& subset) {
    const int numberField = subset.fieldIndex(subsetTable.number);
    const int valueField = subset.fieldIndex(subsetTable.value);
    std::vector<std::optional<FitPoint>> rows;
    for (int row = 1; row <= subset.count(); ++row) {
        const Value& x = subset.value(row, numberField);
        const Value& y = subset.value(row, valueField);
        if (x.isNumber() && y.isNumber())
            rows.push_back(FitPoint{x.number(), y.number()});
        else
            rows.emplace_back();
    }
    return rows;
}

std::vector<FieldInfo> resultFields(Table& subset, FitForm form) {
    // The first two columns reuse the subset's own field definitions. The order of fields here
    // must match the order of values that writeResults puts in each record.
    std::vector<FieldInfo> fields{subset.fields()[subset.fieldIndex(subsetTable.number)],
                                  subset.fields()[subset.fieldIndex(subsetTable.value)]};
    const int width = 12;
    const int decimals = 4;
    for (const NumberField* field : {&fittedField, &residualField, &errorField}) {
        if (form == FitForm::Earlier && field == &errorField)
            continue;
        fields.push_back({field->name(), FieldKind::Number, width, decimals});
    }
    return fields;
}

/// Writes every row of the subset with the curve's value, its miss and the miss's size, and gives
/// the average size of the misses; or, when a value is beyond what a table can hold, writes nothing.
std::optional<double> writeResults(Store& store, Table& subset, const QString& name, const Curve& curve,
                                   FitForm form) {
    const std::vector<std::optional<FitPoint>> points = pointsOf(subset);
    // Rows are gathered here first and the table is created only after the loop, so a value out of
    // range can end the work before anything is stored.
    std::vector<RecordValues> rows;
    double missed = 0;
    int counted = 0;
    for (std::size_t row = 0; row < points.size(); ++row) {
        const int number = static_cast<int>(row) + 1;
        // A row that is no point is still written, with its own two values and zeros in the fitted
        // columns.
        RecordValues values{subset.value(number, subset.fieldIndex(subsetTable.number)),
                            subset.value(number, subset.fieldIndex(subsetTable.value)), 0.0, 0.0, 0.0};
        if (points[row]) {
            const double fitted = curve.at(points[row]->x);
            const double miss = points[row]->y - fitted;
            if (!allFinite(std::array{fitted, miss}))
                return std::nullopt;
            values = {values[0], values[1], fitted, miss, std::abs(miss)};
            missed +=
                std::abs(miss) / static_cast<double>(points.size()); // Unlike the sum, it cannot overflow.
            ++counted;
        }
        // The error size is the last value, so dropping it matches the shorter field list of the
        // earlier form.
        if (form == FitForm::Earlier)
            values.pop_back();
        rows.push_back(std::move(values));
    }
    Table& results = store.create(name, resultFields(subset, form));
    for (RecordValues& values : rows)
        results.appendValues(std::move(values));
    subset.close();
    // Each miss was divided by the number of rows, not of points, and this undoes it. Misses of 1
    // and 3 among 4 rows add up to 1, and 1 / 2 * 4 gives the average 2. With no points the answer
    // is 0, which avoids a division by zero.
    return counted == 0 ? 0 : missed / counted * static_cast<double>(points.size());
}

} // namespace

MenuFits::Answer MenuFits::attempt(CurveKind kind, int degree) const {
    Store& store = suite_.context.store;
    Table& subset = store[subsetTable];
    subset.open();
    store.select(&subset);

    std::vector<FitPoint> points;
    for (const std::optional<FitPoint>& row : pointsOf(subset)) {
        if (row)
            points.push_back(*row);
    }
    const FitOutcome outcome = fitCurve(kind, points, degree);
    // Only a value at or below 0 gets a text of its own. The other refusals give scripts an empty
    // text, and the reason is kept beside it for run.
    if (const auto* refusal = std::get_if<FitRefusal>(&outcome))
        return {*refusal == FitRefusal::NotPositive ? notPositive : QString(), *refusal};

    const Curve& curve = std::get<Curve>(outcome);
    const std::optional<double> averageMiss =
        writeResults(store, subset, namesOf(kind, degree).table, curve, form_);
    // The curve itself was found, but one of its values or misses is not finite, so the fit counts
    // as refused.
    if (!averageMiss)
        return {QString(), FitRefusal::TooLarge};
    if (form_ == FitForm::Earlier)
        return {curve.equation()};
    return {curve.equation() + "|" + fitNumber(*averageMiss)};
}

bool MenuFits::display(const QString& tableName, const QString& caption, const QString& result,
                       bool allMemory) const {
    Context& context = suite_.context;
    const bool withErrors = form_ == FitForm::WithErrors;
    // The earlier form has no bar to look for. A result without one is taken whole as the
    // equation, and the line about the average error is then left out.
    const qsizetype bar = withErrors ? result.indexOf('|') : -1;
    const QString equation = bar < 0 ? result : result.left(bar);
    const QString averageMiss = bar < 0 ? QString() : result.mid(bar + 1);
    Table& results = context.store.table(tableName);
    results.open();

    const QString cells = lib::quoted(allMemory ? "ALL" : suite_.memory.domainWords().brief) + " ";
    QStringList parts{caption + ": " + cells + "Mem Cells", caption + " eq: " + equation};
    if (!averageMiss.isEmpty())
        parts << "Average Curve Fit Error: " + averageMiss;
    parts << "Equation Copied and available to Paste";
    context.windows.open("ShowMessage4", {parts.join("\r\r"), true, true});
    QGuiApplication::clipboard()->setText(equation);

    std::vector<charts::SeriesRequest> series{{subsetTable.value.name(), "Memory Value"},
                                              {fittedField.name(), caption + " Value"}};
    // The error column is in the table only when the fit was written in this form, so the series
    // is asked for only then.
    if (withErrors)
        series.push_back({errorField.name(), caption + " Error"});
    charts::showChart(
        context, results,
        {.series = series,
         .title = cells + "Mem / " + caption + " - Eq: " + equation,
         .labelField = subsetTable.number.name(),
         .xCaption = "Memory Label / X",
         .yCaption = withErrors ? "Mem Value / " + caption + " Value Y" : "Mem Value / Least Squares Value Y",
         .shapeLabels = {.expression = "Data"}});
    // The chart call is handed the results while they are open; closing them and going back to the
    // memory cells comes last.
    results.close();
    returnToMemory(context.store);
    return true;
}

void MenuFits::showRefusal(const QString& result, const QString& shortWord) const {
    const QString text = result == notPositive ? "<= 0 values not allowed for " + shortWord + " curvefit"
                                               : "Insufficient non-zero data for " + shortWord + " curve fit";
    dialogs::showBrief(suite_.context, text, "Cannot perform curve fit", refusalSeconds);
}

void MenuFits::run(CurveKind kind, int degree, bool allMemory) const {
    const FitNames names = namesOf(kind, degree);
    const Answer answer = attempt(kind, degree);
    // This case has to be caught by its reason, before showRefusal. Its text is empty, just as for
    // too few points, and would be told as insufficient data.
    if (answer.refusal == FitRefusal::TooLarge) {
        dialogs::showBrief(suite_.context, "Values too large to store for " + names.shortWord + " curve fit",
                           "Cannot perform curve fit", refusalSeconds);
    } else if (answer.refusal) {
        showRefusal(answer.text, names.shortWord);
    } else {
        display(names.table, names.caption, answer.text, allMemory);
    }
}

void MenuFits::showMenu(bool allMemory) const {
    Menu degrees;
    for (int degree = 1; degree <= highestDegree; ++degree) {
        // The action copies the degree and allMemory but holds this object by pointer, so the
        // object must live as long as the action can be called.
        degrees.push_back(bar("Poly " + QString::number(degree),
                              [=, this] { run(CurveKind::Polynomial, degree, allMemory); }));
    }
    Menu menu{popup("Polynomial", std::move(degrees))};
    for (const auto& [prompt, kind] :
         {std::pair{"Exponential", CurveKind::Exponential}, std::pair{"Logarithmic", CurveKind::Logarithmic},
          std::pair{"Power", CurveKind::Power}}) {
        // The 1 only fills the degree's place: neither the fit nor the names depend on it for
        // these kinds.
        menu.push_back(bar(prompt, [=, this] { run(kind, 1, allMemory); }));
    }
    showContextMenu(suite_.context, menu);
}

} // namespace nb::expr
