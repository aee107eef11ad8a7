#include "expr/equations/stepped_equation.h"

#include "expr/equations/equation_book.h"
#include "expr/equations/equation_tables.h"
#include "platform/tables/table.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace nb::expr {
namespace {

/// A loop of a few passes wastes little on a short block, and a long one soon doubles it.
constexpr std::size_t shortestBlock = 8;
constexpr std::size_t longestBlock = 256;

/// Whether two numbers are one: 0 and -0 differ here, since a formula may tell them apart.
bool sameNumber(double left, double right) {
    return std::bit_cast<std::uint64_t>(left) == std::bit_cast<std::uint64_t>(right);
}

} // namespace

SteppedEquation::SteppedEquation(EquationBook& book, int tab, int slot, double step)
    : book_(book), tab_(tab), slot_(slot), step_(step) {}

Value SteppedEquation::evaluate() {
    if (!rowByRow_) {
        const double now = book_.slotValue(tab_, slot_);
        const bool foreseen =
            next_ < inputs_.size() && sameNumber(now, inputs_[next_]) && column_->holdsFor(book_.tab(tab_));
        if (foreseen || foresee(now)) {
            ++streak_;
            if (const double number = column_->number(next_++); !std::isnan(number))
                return Value(number);
        }
    }
    return book_.evaluate(tab_);
}

bool SteppedEquation::foresee(double from) {
    const Record record = book_.tab(tab_);
    // A block that was used up and is followed on grows; any other starts as long as the last run of
    // rows that followed on.
    const bool followsOn = !inputs_.empty() && next_ == inputs_.size() &&
                           sameNumber(from, inputs_.back() + step_) && column_->holdsFor(record);
    const std::size_t rows = followsOn ? std::min(inputs_.size() * 2, longestBlock)
                                       : std::clamp(streak_, shortestBlock, longestBlock);
    if (!followsOn)
        streak_ = 0;
    // The values come from the same additions that the run makes as it steps.
    inputs_.resize(rows);
    double value = from;
    for (double& input : inputs_) {
        input = value;
        value += step_;
    }
    const Table& table = record.table();
    column_.emplace(book_.compiled(tab_), record, table.fieldIndex(equationList.slot[slot_ - 1].value),
                    inputs_);
    next_ = 0;
    // An equation that reads the result depends on the row before.
    rowByRow_ = !column_->evaluated() || column_->reads(table.fieldIndex(equationList.slot[0].value));
    return !rowByRow_;
}

} // namespace nb::expr
