#include "expr/tables/generation.h"

#include "platform/core/error.h"
#include "platform/core/number_text.h"

#include <QStringList>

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

/// Adds a row for each x that `nextX` gives until it gives none, or until the rows are stopped. A
/// formula of x alone is evaluated for a block of rows before they are added.
template <class NextX>
void addRowsOfX(const TableFormulas& formulas, Rows& rows, bool withZ, const NextX& nextX) {
    constexpr std::size_t block = 1024;
    std::vector<double> xs;
    long long k = 0;
    do {
        xs.clear();
        for (std::optional<double> x = nextX(k); x; x = nextX(k)) {
            xs.push_back(*x);
            if (++k % block == 0)
                break;
        }
        std::optional<FormulaColumn> ys;
        if (formulas.yOfX)
            ys.emplace(*formulas.yOfX, xs);
        for (std::size_t row = 0; row < xs.size(); ++row) {
            if (rows.stopped())
                return;
            const double x = xs[row];
            rows.add({x, ys ? ys->number(row) : formulas.y(x, 0), withZ ? formulas.z(x) : 0});
        }
    } while (xs.size() == block);
}

void makeCounted(const TableRequest& request, const TableFormulas& formulas, Rows& rows, bool withZ) {
    addRowsOfX(formulas, rows, withZ, [&](long long k) {
        return k + 1 <= request.limit ? std::optional(stepped(request, k)) : std::nullopt;
    });
}

void makeRange(const TableRequest& request, const TableFormulas& formulas, Rows& rows) {
    if (request.increment == 0)
        throw Error("An increment of 0 never reaches the end value.");
    const double slack = endTolerance * std::abs(request.increment);
    const bool rising = request.increment > 0;
    addRowsOfX(formulas, rows, false, [&](long long k) -> std::optional<double> {
        const double x = stepped(request, k);
        if (rising ? x > request.limit + slack : x < request.limit - slack)
            return std::nullopt;
        return x;
    });
}

void makeWhileY(const TableRequest& request, const TableFormulas& formulas, Rows& rows) {
    long long k = 0;
    double x = request.begin;
    double y = formulas.y(x, 0);
    while (holds(request.comparison, y, request.limit) && rows.roomInLoop()) {
        rows.add({x, y});
        x = stepped(request, ++k);
        y = formulas.y(x, 0);
    }
    rows.add({x, y});
}

void makeWhileChange(const TableRequest& request, const TableFormulas& formulas, Rows& rows) {
    rows.add({1, request.begin});
    long long k = 0;
    double x = request.begin;
    double y = formulas.y(x, 0);
    double previous = firstChange;
    while (holds(request.comparison, std::abs(y - previous), request.limit) && rows.roomInLoop()) {
        rows.add({static_cast<double>(rows.count() + 1), y});
        previous = y;
        x = stepped(request, ++k);
        y = formulas.y(x, 0);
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
    double sum = 0;
    for (long long k = 1; k <= request.limit && !rows.stopped(); ++k) {
        const double term = formulas.y(request.x, stepped(request, k - 1));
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
