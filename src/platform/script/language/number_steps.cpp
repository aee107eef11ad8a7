/*
 * Does the arithmetic of compiled steps, as a chain for one result or as a loop over rows for
 * columns. `apply` defines what each action computes, and `perform` and `performColumn` wrap it,
 * so that both ways of running share one meaning. The wrappers are instantiated for each action,
 * and `perform` for each set of links too, so a step branches on neither while it runs. Tables
 * built at compile time hold their addresses for `performerOf` and `columnPerformerOf`.
 */
#include "platform/script/language/number_steps.h"

#include "platform/core/rounding.h"

#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace nb::language {
namespace {

constexpr double givenUp = std::numeric_limits<double>::quiet_NaN();
// Counted from the last enumerator: an action added after that one must take its place here, or
// the tables have no entry for it.
constexpr std::size_t actionCount = static_cast<std::size_t>(NumberAction::CallKeepingNonFiniteMultiply) + 1;
/// The links of a step, as the five low bits of its code.
constexpr std::size_t linkCount = 32;

// Some operations would hide an operand that is not finite: 1 divided by infinity is 0, and
// `std::pow(NaN, 0)` is 1.
bool areFinite(double left, double right) {
    return std::isfinite(left) && std::isfinite(right);
}

/// Sums, differences and products keep an infinity or NaN, which the result is tested for, so only
/// the steps that could turn one into a number test what they are given.
template <NumberAction action, class Step, class Third>
double apply(const Step& step, double left, double right, const Third& third) {
    using enum NumberAction;
    // `third` is a callable, so that only the fused actions load a third operand.
    if constexpr (action == Add)
        return left + right;
    else if constexpr (action == Subtract)
        return left - right;
    else if constexpr (action == Multiply)
        return left * right;
    else if constexpr (action == MultiplyAdd)
        return left * right + third();
    else if constexpr (action == MultiplySubtract)
        return left * right - third();
    else if constexpr (action == SubtractProduct)
        return third() - left * right;
    else if constexpr (action == Negate)
        return -left;
    else if constexpr (action == Divide)
        return areFinite(left, right) ? left / right : givenUp;
    else if constexpr (action == Remainder)
        return areFinite(left, right) && right != 0 ? modulo(left, right) : givenUp;
    else if constexpr (action == Power)
        return areFinite(left, right) ? std::pow(left, right) : givenUp;
    else if constexpr (action == CallKeepingNonFinite)
        return step.function(left);
    else if constexpr (action == CallKeepingNonFiniteMultiply)
        return step.function(left) * third();
    else if constexpr (action == CallMultiply)
        return (std::isfinite(left) ? step.function(left) : givenUp) * third();
    else
        return std::isfinite(left) ? step.function(left) : givenUp;
}

template <NumberAction action, bool leftLast, bool rightLast, bool thirdLast, bool kept, bool ends>
double perform(const ChainedStep* step, double last) {
    // Both operands are read whatever the action, so `rightAt` must point to a register even for a
    // step with one operand, unless `rightLast` is set.
    const double left = leftLast ? last : *step->leftAt;
    const double right = rightLast ? last : *step->rightAt;
    const double result =
        apply<action>(*step, left, right, [&] { return thirdLast ? last : *step->thirdAt; });
    if constexpr (kept)
        *step->targetAt = result;
    if constexpr (ends) {
        return result;
    } else {
        // A call in tail position, which an optimised build makes a jump. Where it stays a call, the
        // stack grows only to the end of the segment.
        const ChainedStep* const next = step + 1;
        // Nothing here tests for the end of the chain: the last step of a segment must have code
        // with `ends`.
        return next->perform(next, result);
    }
}

double performNothing(const ChainedStep* step, double /*last*/) {
    return *step->leftAt;
}

// Register r has its rows from `columns + r * stride`: with a stride of 64, register 3 starts at
// 192. A `count` above the stride would run into the next register's column.
template <NumberAction action>
void performColumn(const NumberStep& step, double* columns, std::size_t stride, std::size_t count) {
    const double* const left = columns + step.left * stride;
    const double* const right = columns + step.right * stride;
    const double* const third = columns + step.third * stride;
    double* const target = columns + step.target * stride;
    // A row's operands are read before its target is written, so a step may write over its own
    // operand's column.
    for (std::size_t row = 0; row < count; ++row)
        target[row] = apply<action>(step, left[row], right[row], [&] { return third[row]; });
}

// Packs an action and its links into a table index. `Subtract` is 1, so with `leftLast` and `kept`
// it gives 32 + 16 + 2 = 50.
constexpr std::size_t codeOf(NumberAction action, StepLinks links) {
    return static_cast<std::size_t>(action) * linkCount + (links.leftLast ? 16 : 0) +
           (links.rightLast ? 8 : 0) + (links.thirdLast ? 4 : 0) + (links.kept ? 2 : 0) +
           (links.ends ? 1 : 0);
}

// Undoes `codeOf` and must change with it: 50 / 32 is 1, and the bits 16 and 2 of 50 bring back
// `leftLast` and `kept`.
template <std::size_t code>
constexpr ChainedStep::Perform performerAt() {
    return &perform<static_cast<NumberAction>(code / linkCount), (code & 16) != 0, (code & 8) != 0,
                    (code & 4) != 0, (code & 2) != 0, (code & 1) != 0>;
}

template <std::size_t... codes>
constexpr std::array<ChainedStep::Perform, sizeof...(codes)> performers(std::index_sequence<codes...>) {
    return {performerAt<codes>()...};
}

template <std::size_t... actions>
constexpr std::array<NumberStep::PerformColumn, sizeof...(actions)>
columnPerformers(std::index_sequence<actions...>) {
    return {&performColumn<static_cast<NumberAction>(actions)>...};
}

constexpr auto everyPerformer = performers(std::make_index_sequence<actionCount * linkCount>());
constexpr auto everyColumnPerformer = columnPerformers(std::make_index_sequence<actionCount>());

} // namespace

ChainedStep::Perform performerOf(NumberAction action, StepLinks links) {
    return everyPerformer[codeOf(action, links)];
}

ChainedStep::Perform chainWithoutSteps() {
    return &performNothing;
}

NumberStep::PerformColumn columnPerformerOf(NumberAction action) {
    return everyColumnPerformer[static_cast<std::size_t>(action)];
}

} // namespace nb::language
