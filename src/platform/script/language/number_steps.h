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

/// One step on an array of registers. The value that the step before made stays in a register of the
/// processor, and a step that reads it takes it from there: the way from input to result then goes
/// through no store and load.
struct NumberStep {
    /// Does the step, given what the step before made. NaN gives up, and every later step keeps it.
    using Perform = double (*)(const NumberStep& step, double last);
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
    Perform perform = nullptr;
    /// Where the registers above are, for a step done alone: the step then needs no array to be handed
    /// to it, and reads each operand with one load as an index would take.
    const double* leftAt = nullptr;
    const double* rightAt = nullptr;
    const double* thirdAt = nullptr;
    double* targetAt = nullptr;
    PerformColumn performColumn = nullptr;
};

/// Which operands of a step are what the step before made, and whether its own result must be stored
/// for a later step.
struct StepLinks {
    bool leftLast = false;
    bool rightLast = false;
    bool thirdLast = false;
    bool kept = true;
};

/// The code that does an action with those links.
NumberStep::Perform performerOf(NumberAction action, StepLinks links);
/// The code that does an action for a column of rows.
NumberStep::PerformColumn columnPerformerOf(NumberAction action);

} // namespace nb::language
