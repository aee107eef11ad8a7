#include "expr/tables/generation.h"

#include "platform/core/error.h"
#include "platform/core/number_text.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace nb::expr {
namespace {

/// The change of y that the first test of a change loop sees, so that a loop asking for a change
/// larger than some threshold runs at all.
constexpr double firstChange = 100000;

/// How far past its end value, in steps, x may land through rounding and still count as reaching it.
constexpr double endTolerance = 1e-9;

/// Hands rows on and keeps count, so that every method stops alike.
class Rows {
public:
    Rows(const std::function<void(const TableRow&)>& add, const std::function<bool()>& stopped)
        : add_(add), stopped_(stopped) {}

    void add(const TableRow& row) {
        if (count_ == tableRowLimit)
            throw Error("A table holds at most " + groupedText(tableRowLimit) + " rows: ask for fewer.");
        add_(row);
        ++count_;
    }
    bool stopped() const { return stopped_ && stopped_(); }
    int count() const { return count_; }
    bool roomInLoop() const { return count_ < loopRowLimit && !stopped(); }

private:
    const std::function<void(const TableRow&)>& add_;
    const std::function<bool()>& stopped_;
    int count_ = 0;
};

double stepped(const TableRequest& request, long long steps) {
    return request.begin + static_cast<double>(steps) * request.increment;
}

/// The x of a loop's step, which starts at the begin value as it stands.
double loopStepped(const TableRequest& request, long long steps) {
    return steps == 0 ? request.begin : stepped(request, steps);
}

using SteppedX = double (*)(const TableRequest& request, long long steps);

/// y at the x of each step, or a sum's term at the n of each step, asked for one step after another.
/// A compiled formula is worked out for a block of steps ahead; the first block is short, since a loop
/// may end at once, and each next one longer.
class YOfSteps {
public:
    YOfSteps(const TableRequest& request, const TableFormulas& formulas, SteppedX xOf = stepped)
        : request_(request),
          formulas_(formulas),
          xOf_(xOf),
          isSum_(request.method == Method::Sum),
          compiled_(isSum_ ? formulas.termOfXAndN : formulas.yOfX) {}

    double at(long long step) {
        if (!compiled_) {
            const double stepped = xOf_(request_, step);
            return isSum_ ? formulas_.y(request_.x, stepped) : formulas_.y(stepped, 0);
        }
        if (step < first_ || step >= first_ + static_cast<long long>(inputs_.size()))
            foresee(step);
        return ys_->number(static_cast<std::size_t>(step - first_));
    }

private:
    void foresee(long long step) {
        inputs_.resize(std::clamp<std::size_t>(inputs_.size() * 2, 16, 1024));
        for (std::size_t row = 0; row < inputs_.size(); ++row)
            inputs_[row] = xOf_(request_, step + static_cast<long long>(row));
        first_ = step;
        // A sum's term takes x and the stepped n.
        if (isSum_)
            ys_.emplace(*compiled_, inputs_, 1, std::vector<double>{request_.x, 0});
        else
            ys_.emplace(*compiled_, inputs_);
    }

    const TableRequest& request_;
    const TableFormulas& formulas_;
    SteppedX xOf_;
    bool isSum_;
    const std::optional<Formula>& compiled_;
    std::vector<double> inputs_;
    std::optional<FormulaColumn> ys_;
    long long first_ = 0;
};

/// Adds a row for each step while `goesOn` holds for its x, or until the rows are stopped.
template <class GoesOn>
void addRowsOfSteps(const TableRequest& request, const TableFormulas& formulas, Rows& rows, bool withZ,
                    const GoesOn& goesOn) {
    YOfSteps ys{request, formulas};
    for (long long step = 0;; ++step) {
        const double x = stepped(request, step);
        if (!goesOn(step, x) || rows.stopped())
            return;
        rows.add({x, ys.at(step), withZ ? formulas.z(x) : 0});
    }
}

void makeCounted(const TableRequest& request, const TableFormulas& formulas, Rows& rows, bool withZ) {
    addRowsOfSteps(request, formulas, rows, withZ,
                   [&](long long step, double) { return step + 1 <= request.limit; });
}

void makeRange(const TableRequest& request, const TableFormulas& formulas, Rows& rows) {
    if (request.increment == 0)
        throw Error("An increment of 0 never reaches the end value.");
    const double slack = endTolerance * std::abs(request.increment);
    const bool rising = request.increment > 0;
    addRowsOfSteps(request, formulas, rows, false, [&](long long, double x) {
        return !(rising ? x > request.limit + slack : x < request.limit - slack);
    });
}

void makeWhileY(const TableRequest& request, const TableFormulas& formulas, Rows& rows) {
    YOfSteps ys{request, formulas, loopStepped};
    long long k = 0;
    double x = request.begin;
    double y = ys.at(k);
    while (holds(request.comparison, y, request.limit) && rows.roomInLoop()) {
        rows.add({x, y});
        x = stepped(request, ++k);
        y = ys.at(k);
    }
    rows.add({x, y});
}

void makeWhileChange(const TableRequest& request, const TableFormulas& formulas, Rows& rows) {
    YOfSteps ys{request, formulas, loopStepped};
    rows.add({1, request.begin});
    long long k = 0;
    double y = ys.at(k);
    double previous = firstChange;
    while (holds(request.comparison, std::abs(y - previous), request.limit) && rows.roomInLoop()) {
        rows.add({static_cast<double>(rows.count() + 1), y});
        previous = y;
        y = ys.at(++k);
    }
    rows.add({static_cast<double>(rows.count() + 1), y});
}

void makeIterated(const TableRequest& request, const TableFormulas& formulas, Rows& rows) {
    double x = request.begin;
    double y = formulas.y(x, 0);
    while (holds(request.comparison, y, request.limit) && rows.roomInLoop()) {
        rows.add({x, y});
        x = y;
        y = formulas.y(x, 0);
    }
    rows.add({x, y});
}

void makeSum(const TableRequest& request, const TableFormulas& formulas, Rows& rows) {
    YOfSteps terms{request, formulas};
    double sum = 0;
    for (long long k = 1; k <= request.limit && !rows.stopped(); ++k) {
        const double term = terms.at(k - 1);
        rows.add({term, sum + term});
        sum += term;
    }
    rows.add({request.x, sum});
}

template <class Better>
int rowOfBest(const std::vector<double>& values, Better better) {
    int best = 1;
    for (int row = 2; row <= static_cast<int>(values.size()); ++row) {
        if (!better(values[best - 1], values[row - 1]))
            best = row;
    }
    return best;
}

} // namespace

const QStringList& comparisonTexts() {
    static const QStringList texts{">", "=>", "==", "!=", "<", "<=", "<>"};
    return texts;
}

bool holds(Comparison comparison, double left, double right) {
    switch (comparison) {
    case Comparison::Greater: return left > right;
    case Comparison::GreaterOrEqual: return left >= right;
    case Comparison::Equal: return left == right;
    case Comparison::NotEqual:
    case Comparison::Differs: return left != right;
    case Comparison::Less: return left < right;
    case Comparison::LessOrEqual: return left <= right;
    }
    return false;
}

void makeTable(const TableRequest& request, const TableFormulas& formulas,
               const std::function<void(const TableRow&)>& add, const std::function<bool()>& stopped) {
    Rows rows{add, stopped};
    switch (request.method) {
    case Method::Count: return makeCounted(request, formulas, rows, false);
    case Method::Range: return makeRange(request, formulas, rows);
    case Method::WhileY: return makeWhileY(request, formulas, rows);
    case Method::WhileChange: return makeWhileChange(request, formulas, rows);
    case Method::Iterate: return makeIterated(request, formulas, rows);
    case Method::Pair: return makeCounted(request, formulas, rows, true);
    case Method::Sum: return makeSum(request, formulas, rows);
    }
}

int rowOfLargest(const std::vector<double>& values) {
    // A tie moves on to the later row.
    return rowOfBest(values, [](double best, double next) { return best > next; });
}

int rowOfSmallest(const std::vector<double>& values) {
    return rowOfBest(values, [](double best, double next) { return best < next; });
}

} // namespace nb::expr
