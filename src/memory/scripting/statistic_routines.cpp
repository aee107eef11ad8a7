/*
 * Registers the statistic routines for scripts and formulas. Cells are picked either by a Scope,
 * built from number codes or a run and turned into a filter for the displayed set, or by a
 * condition text that the interpreter evaluates; compute then works out the number. Statfn and the
 * routines of the scopedStatistics table select the memory table afterwards, whereas MemStatfn
 * returns the bare result.
 */
#include "memory/scripting/arguments.h"
#include "memory/scripting/routines.h"
#include "memory/statistics/regression_command.h"
#include "memory/statistics/scope.h"
#include "memory/statistics/statistic.h"
#include "platform/core/rounding.h"
#include "platform/script/formula.h"
#include "platform/script/interpreter.h"
#include "platform/tables/store.h"
#include "platform/ui/context.h"

namespace nb::memory {

namespace {

// One routine to register: its name in scripts, what it computes, and the words that fill its
// description.
struct ScopedStatistic {
    const char* name;
    Statistic statistic;
    const char* words;
};

// The registered lambdas go on referring to these rows, which is sound because the array lives as
// long as the program.
constexpr ScopedStatistic scopedStatistics[] = {
    {"Memsum", Statistic::Sum, "sum"},
    {"MemAvg", Statistic::Mean, "mean"},
    {"MemMin", Statistic::Minimum, "smallest value"},
    {"MemMax", Statistic::Maximum, "largest value"},
    {"MemStDev", Statistic::StandardDeviation, "standard deviation"},
    {"MemVariance", Statistic::Variance, "variance"},
};

// A start that is not a number counts as 0. Only a numeric last gives the scope an end, so start 2
// with last 5 passes both on, while start 2 alone leaves the end empty.
Scope scopeOf(const Memory& memory, const Value& start, const Value& last, std::optional<int> checkCode) {
    const std::optional<int> lastCell = last.isNumber() ? std::optional(wholeNumberIn(last)) : std::nullopt;
    return Scope::ofCodes(clampedInt(numberIn(start).value_or(0)), lastCell, checkCode, memory.count());
}

/// The statistics leave the memory table selected, so that a script can go on to read its fields.
double withMemorySelected(Context& context, Memory& memory, double statistic) {
    // The statistic arrives already computed, so this selection comes after whatever compute did
    // to the tables.
    context.store.select(&memory.cells().table());
    return statistic;
}

// The ending is added to whatever comes in, even an empty condition.
QString completed(const QString& condition) {
    return condition + " TO nresult";
}

void addScopeRoutines(Context& context, Memory& memory) {
    const auto routines = context.routines.category(routineCategory);
    routines.add(
        "Statscope(scope, end, checkCode)",
        [&](const Value& scope, const Value& end, std::optional<int> checkCode) {
            return scopeOf(memory, scope, end, checkCode).condition();
        },
        "The condition for all (0), the checked (-1), unchecked (-2) or non-zero cells (-3), or a run.");
    routines.add("cCompleteDomain(condition)", completed, "Makes a domain for Statfn of a condition.");
    routines.add(
        "SetStatscope(option)",
        [&](double option) { return completed(scopeOf(memory, 1 - option, {}, {}).condition()); },
        "The domain of all (1), the checked (2), unchecked (3) or non-zero cells (4).");

    for (const ScopedStatistic& scoped : scopedStatistics) {
        routines.add(
            QString(scoped.name) + "(scope, end, checkCode)",
            [&](const Value& scope, const Value& end, std::optional<int> checkCode) {
                const Scope cells = scopeOf(memory, scope, end, checkCode);
                // The displayed set is looked up when the routine is called, not when it is
                // registered, so the filter follows the panel.
                return withMemorySelected(
                    context, memory, compute(memory, scoped.statistic, cells.filter(memory.displayed())));
            },
            QString("The %1 of the cells that Statscope picks.").arg(scoped.words));
    }
}

} // namespace

void addStatisticRoutines(Context& context, Memory& memory) {
    addScopeRoutines(context, memory);

    const auto routines = context.routines.category(routineCategory);
    routines.add(
        "Statfn(name, domain)",
        [&](const QString& name, const std::optional<QString>& domain) {
            // An omitted domain and a blank one are treated alike: both mean the checked cells,
            // not the whole memory.
            const QString condition = domain.value_or("").trimmed();
            return withMemorySelected(context, memory,
                                      compute(memory, statisticNamed(name),
                                              condition.isEmpty()
                                                  ? memory.cellsOf(Domain::Checked)
                                                  : Condition(context.interpreter, condition)));
        },
        "A statistic (SUM, AVG, COUNT, SDEV, VAR, MIN, MAX, RANGE, MEDIAN) of the cells of a domain.");
    routines.add(
        "MemStatfn(name, first, last, checkCode, compare1, compare2)",
        [&](const Value& name, std::optional<int> first, std::optional<int> last,
            std::optional<int> checkCode, std::optional<double> one, std::optional<double> other) {
            // The statistic can be given by name or by number, and each form has its own lookup.
            const Statistic statistic =
                name.isText() ? statisticNamed(name.text()) : statisticNumbered(wholeNumberIn(name));
            // Without a first cell the statistic is computed with a default filter, and the last
            // cell, the check code and both comparison values are ignored.
            if (!first)
                return compute(memory, statistic, {});
            // A cell has to pass both the run and the comparison. An omitted check code or
            // comparison value counts as 0, while an omitted last cell stays empty for Scope to
            // interpret.
            return compute(memory, statistic,
                           both(Scope{.first = *first, .last = last}.filter(memory.displayed()),
                                comparison(checkCode.value_or(0), one.value_or(0), other.value_or(0))));
        },
        "A statistic of those cells of a run that pass a comparison.");
    routines.add(
        "MemMenuStatFn(name)", [&](const QString& name) { transferMenuStatistic(memory, name); },
        "Hands a statistic of the statistics menu's domain to the calculator.");
    routines.add(
        "LinearRegression(allCells, onDesktop)",
        [&](bool allCells, bool onDesktop) {
            // The options are filled by position, so the order of the two flags matters.
            return showRegression(context, memory, {allCells, onDesktop});
        },
        "Fits a line through the memory's values, and shows and charts it.");
    routines.add(
        "GetCalcDomainSubset()",
        [&] { context.store.select(&copySubset(memory, memory.cellsOf(memory.domain()))); },
        "Copies the cells of the memory domain into the table CalcSubset.");
}

} // namespace nb::memory
