/*
 * Runs one tab's equation through up to four nested loops, each stepping one variable held in a
 * slot of the equation book. setUp turns the tabs that take part into loops_, outermost first;
 * level repeats one loop and calls pass, which runs the next level before it evaluates the
 * equation for its own. Slot 1 holds the result, so a loop can test what the pass before it left
 * there. Settings, start values and result rows live in tables of the store. A limit, an
 * interruption or a failing evaluation leaves all levels at once by an exception that run turns
 * into an outcome.
 */
#include "expr/equations/nested_run.h"

#include "expr/equations/equation_book.h"
#include "expr/equations/equation_tables.h"
#include "expr/equations/iteration/iteration_tabs.h"
#include "expr/equations/stepped_equation.h"
#include "expr/tables/result_tables.h"
#include "lib/display_format.h"
#include "platform/core/error.h"
#include "platform/tables/store.h"

#include <cmath>
#include <optional>
#include <vector>

namespace nb::expr {
namespace {

constexpr int iterationTabs = iterationTabCount;

/// One iteration tab as a run sees it.
struct Loop {
    int tab = 0;
    int slot = 0;
    bool testsResult = false;
    bool fixedCount = false;
    QString comparison;
    double until = 0;
    double step = 1;
    bool restores = false;
    // Set while the last pass runs: the condition already holds, and the next call of goesOn ends
    // the loop.
    bool endMark = false;
    // Once set, pass no longer steps the variable, so it stays at its final value for the rest of
    // the run.
    bool done = false;
};

QString conditionOf(Store& store, int tab, bool testsResult, int position) {
    // Tab 1 has two lists, its own and list 5 for testing the result. A position that is not in
    // the list gives an empty text, which compareBy takes as equality.
    const int list = tab == 1 && testsResult ? 5 : tab;
    Table& conditions = store[conditionLists[list]];
    return conditions.has(position) ? conditions.at(position)[conditionLists[list].condition].trimmed()
                                    : QString();
}

class NestedRun {
public:
    NestedRun(EquationBook& book, Store& store, const NestedRunRequest& request)
        : book_(book),
          store_(store),
          request_(request),
          rows_(store[variableTable]),
          names_(store[variableNames]) {}

    NestedRunOutcome run();

private:
    // Carries nothing, because abandon has put the reason in outcome_ before throwing it.
    struct Abandoned {};

    void setUp();
    void level(std::size_t index);
    void pass(std::size_t index);
    bool goesOn(Loop& loop);
    void writeRow();
    void checkLimit(int rowsBefore);
    [[noreturn]] void abandon(NestedRunOutcome::End end, const QString& caption, const QString& message);

    double valueOf(const Loop& loop) const { return book_.slotValue(request_.equationTab, loop.slot); }
    double result() const { return book_.slotValue(request_.equationTab, 1); }

    EquationBook& book_;
    Store& store_;
    const NestedRunRequest& request_;
    Table& rows_;
    Table& names_;
    std::vector<Loop> loops_;
    /// The equation as the innermost loop steps.
    std::optional<SteppedEquation> innermost_;
    // The slot shown in each tab's column of a row, 0 where the tab has no variable.
    std::array<int, iterationTabs> columns_{};
    // Set by writeRow once the result meets tab 1's condition and not cleared again: later passes
    // write no row, and fixed loops skip their remaining counts.
    bool noWrite_ = false;
    double limit_ = 0;
    // Passes at any level that added no row. They count against the limit too, so a run that
    // writes nothing still ends.
    long long idlePasses_ = 0;
    NestedRunOutcome outcome_;
};

void NestedRun::setUp() {
    const int tab = request_.equationTab;
    limit_ = book_.tab(tab)[equationList.limit];
    for (int t = 1; t <= iterationTabs; ++t) {
        const int slot = slotOnTab(names_, t);
        // Noted before the checks below, so a tab that has a variable but takes no part still
        // shows its value in the rows.
        columns_[t - 1] = slot;
        if (slot == 0 || !request_.enabled[t - 1])
            continue;
        const Record row = names_.at(slot);
        if (!row[variableNames.steps])
            continue;
        Loop loop{.tab = t, .slot = slot};
        loop.testsResult = t == 1 && int(row[variableNames.variable]) == 2;
        loop.comparison = conditionOf(store_, t, loop.testsResult, row[variableNames.method]);
        loop.fixedCount = !loop.testsResult && loop.comparison.contains(QStringLiteral("Fixed"));
        loop.until = request_.until[t - 1];
        loop.step = row[variableNames.step];
        if (int(row[variableNames.direction]) == 2)
            loop.step = -loop.step;
        loop.restores = row[variableNames.resets];
        // The start value of tab t is kept in row t, whichever variable that row describes.
        if (names_.has(t)) {
            // The value goes one way or the other: from the row into the slot when old start
            // values are wanted, else from the slot into the row, where restoreStartValues can
            // find it after the run.
            const Record start = names_.at(t);
            if (request_.restoreStartValues)
                book_.setSlotValue(tab, slot, start[variableNames.startValue]);
            else
                start.set(variableNames.startValue, valueOf(loop));
        }
        loops_.push_back(loop);
    }
    if (!loops_.empty())
        innermost_.emplace(book_, tab, loops_.back().slot, loops_.back().step);
}

NestedRunOutcome NestedRun::run() {
    book_.clearResult(request_.equationTab);
    setUp();
    rows_.clear();
    try {
        if (!loops_.empty())
            level(0);
    } catch (const Abandoned&) {
        // The levels were left without their closing steps, so the variables keep the values they
        // had when the run stopped, and the rows written so far stay.
        return outcome_;
    } catch (const Error&) {
        // A failing evaluation or condition, whatever its cause, halts the run where it stands.
        return {.end = NestedRunOutcome::End::CalculationFailed,
                .caption = QStringLiteral("Calc Error"),
                .message = QStringLiteral("Calculation overflow! Computation halted.")};
    }
    const int tab = request_.equationTab;
    book_.tab(tab).set(equationList.shownResult,
                       lib::formatNumber(result(), {.commas = false, .decimals = book_.decimals(tab)}));
    return outcome_;
}

void NestedRun::level(std::size_t index) {
    Loop& loop = loops_[index];
    // Read on each entry to the level. If tab 2 starts at 1 and ends at 4, the reset below puts it
    // back to 1, so the next pass of tab 1 covers the same values again.
    const double before = valueOf(loop);
    if (loop.fixedCount) {
        // A count of 3.5 gives three passes, and a count below 1 gives none.
        for (int count = 1; count <= loop.until; ++count) {
            if (noWrite_)
                continue;
            const int rowsBefore = rows_.count();
            pass(index);
            checkLimit(rowsBefore);
        }
    } else {
        while (goesOn(loop)) {
            const int rowsBefore = rows_.count();
            pass(index);
            checkLimit(rowsBefore);
        }
    }
    if (loop.tab > 1 && loop.restores)
        book_.setSlotValue(request_.equationTab, loop.slot, before);
}

void NestedRun::pass(std::size_t index) {
    if (request_.interrupted && request_.interrupted())
        abandon(NestedRunOutcome::End::Interrupted, {}, {});
    Loop& loop = loops_[index];
    const bool innermost = index + 1 == loops_.size();
    // The inner loops finish first, so the evaluation below sees their variables as they were
    // left, and its result replaces the one from the last inner pass.
    if (!innermost)
        level(index + 1);
    const Value value = innermost ? innermost_->evaluate() : book_.evaluate(request_.equationTab);
    const double number = value.isFlag() ? double(value.flag()) : value.isText() ? 1.0 : value.number();
    book_.setSlotValue(request_.equationTab, 1, number);
    // The row must be written before the variable is stepped, or it would show the next value
    // beside this result.
    if (innermost && !noWrite_)
        writeRow();
    if (!loop.done)
        book_.setSlotValue(request_.equationTab, loop.slot, valueOf(loop) + loop.step);
}

bool NestedRun::goesOn(Loop& loop) {
    // The loop includes the value that meets its condition. From 1 by 1 until >= 3, the passes run
    // at 1, 2 and 3: at 3 the condition holds, endMark is set and one more pass is allowed.
    // Clearing the mark here readies the loop for the next outer pass.
    if (loop.endMark) {
        loop.endMark = false;
        return false;
    }
    if (loop.testsResult)
        return !compareBy(loop.comparison, result(), loop.until);
    if (!compareBy(loop.comparison, valueOf(loop), loop.until))
        return true;
    loop.endMark = true;
    // Without a reset the variable rests on its final value, 3 in that case, so each later outer
    // pass finds the condition met at once and makes a single pass there.
    if (loop.tab > 1 && !loop.restores)
        loop.done = true;
    return true;
}

void NestedRun::writeRow() {
    const int tab = request_.equationTab;
    auto column = [&](int t) { return columns_[t] ? book_.slotValue(tab, columns_[t]) : 0.0; };
    if (request_.record)
        rows_.append({{variableTable.step, double(rows_.count() + 1)},
                      {variableTable.result, result()},
                      {variableTable.first, column(0)},
                      {variableTable.second, column(1)},
                      {variableTable.third, column(2)},
                      {variableTable.fourth, column(3)}});
    const Loop& first = loops_.front();
    // Stands outside the test of record, so the run stops writing at the same point whether or not
    // rows are kept. The limit value is rounded to five decimals, 0.1234567 to 0.12346; the result
    // is compared unrounded.
    if (request_.checkEveryPass && first.tab == 1 && first.testsResult) {
        const double until = std::round(first.until * 1e5) / 1e5;
        if (compareBy(first.comparison, result(), until))
            noWrite_ = true;
    }
}

void NestedRun::checkLimit(int rowsBefore) {
    if (rows_.count() == rowsBefore)
        ++idlePasses_;
    // Tested after the pass, so with a limit of 100 the 101st row is written and then stops the
    // run.
    if (rows_.count() > limit_ || idlePasses_ > limit_)
        abandon(NestedRunOutcome::End::LimitExceeded, QStringLiteral("Total Iteration Limit Exceeded"),
                QStringLiteral("Set Iteration Limit of %1 Exceeded. Processing Stopped!")
                    .arg(QString::number(qint64(limit_))));
}

void NestedRun::abandon(NestedRunOutcome::End end, const QString& caption, const QString& message) {
    outcome_ = {.end = end, .caption = caption, .message = message};
    throw Abandoned{};
}

} // namespace

bool compareBy(const QString& comparison, double left, double right) {
    // The numbers are compared exactly, with no tolerance for rounding left by repeated steps.
    const QString op = comparison.trimmed();
    if (op == u">=")
        return left >= right;
    if (op == u">")
        return left > right;
    if (op == u"<=")
        return left <= right;
    if (op == u"<")
        return left < right;
    if (op == u"<>" || op == u"!=" || op == u"#")
        return left != right;
    if (op.isEmpty() || op == u"==" || op == u"=")
        return left == right;
    throw Error(QStringLiteral("\"%1\" is not a comparison").arg(op));
}

NestedRunOutcome runNestedIteration(EquationBook& book, Store& store, const NestedRunRequest& request) {
    return NestedRun(book, store, request).run();
}

void restoreStartValues(EquationBook& book, Store& store, const NestedRunRequest& request,
                        const std::function<void(int tab)>& shown) {
    Table& names = store[variableNames];
    // Applies the same tests as setUp, so the tabs that took part are the ones set back. If tab 2
    // steps the variable in slot 5, the value comes from row 2 and goes to slot 5.
    for (int t = iterationTabs; t >= 1; --t) {
        const int slot = slotOnTab(names, t);
        if (slot == 0 || !request.enabled[t - 1] || !names.at(slot)[variableNames.steps] || !names.has(t))
            continue;
        book.setSlotValue(request.equationTab, slot, names.at(t)[variableNames.startValue]);
        if (shown)
            shown(t);
    }
}

} // namespace nb::expr
