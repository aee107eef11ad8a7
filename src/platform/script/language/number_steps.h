#pragma once

#include <cstddef>

namespace nb::language {

/// What a step of compiled arithmetic does. The fused ones are a product and a sum, or a call and a
/// product, in one step, rounded as the two would be.
enum class NumberAction {
    Add,
    Subtract,
    Multiply,
    Divide,
    Remainder,
    Power,
    Negate,
    Call,
    /// A call of a routine that gives no number for an infinity or NaN, so that its argument needs no
    /// test of its own: the result is tested.
    CallKeepingNonFinite,
    MultiplyAdd,
    MultiplySubtract,
    SubtractProduct,
    /// A call whose result is multiplied by the third operand at once, in one step.
    CallMultiply,
    CallKeepingNonFiniteMultiply
};

/// One step on an array of registers, as compiled.
struct NumberStep {
    /// Does the step for each of `count` rows. `columns` holds a column of `stride` rows for each register.
    using PerformColumn = void (*)(const NumberStep& step, double* columns, std::size_t stride,
                                   std::size_t count);

    NumberAction action;
    int left;
    int right = 0;
    int target = 0;
    double (*function)(double) = nullptr;
    /// The addend, or the other factor, of a fused step.
    int third = 0;
    PerformColumn performColumn = nullptr;
};

/// A step as one evaluation does it, in a chain of segments. Each step but the last of a segment goes
/// straight on to the one after it, so that a segment is one jump from step to step and one return at
/// its end. The value that the step before made stays in a register of the processor, and a step that
/// reads it takes it from there, across the end of a segment too: the way from input to result then
/// goes through no store and load.
struct ChainedStep {
    /// Does the step and the rest of its segment, given what the step before made. An infinity or NaN
    /// gives up: every later step keeps it, or turns it into NaN, and the result is not finite.
    using Perform = double (*)(const ChainedStep* step, double last);

    Perform perform = nullptr;
    double (*function)(double) = nullptr;
    /// Where the step's registers are, each read with one load as an index would take.
    const double* leftAt = nullptr;
    const double* rightAt = nullptr;
    const double* thirdAt = nullptr;
    double* targetAt = nullptr;
};

/// Which operands of a step are what the step before made, and what becomes of its own result: stored
/// for a later step, and handed on to the next step or given back to the caller at the end of a segment.
struct StepLinks {
    bool leftLast = false;
    bool rightLast = false;
    bool thirdLast = false;
    bool kept = true;
    bool ends = false;
};

/// The code that does an action with those links and goes on to the next step, or, for the last
/// step of a segment, gives its result.
ChainedStep::Perform performerOf(NumberAction action, StepLinks links);
/// The code of a chain without steps, which gives the value of its left register: an input or a
/// constant.
ChainedStep::Perform chainWithoutSteps();
/// The code that does an action for a column of rows.
NumberStep::PerformColumn columnPerformerOf(NumberAction action);

} // namespace nb::language
