/*
 * Turns an arithmetic expression into a list of steps over numbered registers, so that it can run
 * without walking the tree. compile translates the tree from its leaves up; a part that is not
 * plain arithmetic gives no register, and then there is no program. Some products and calls are
 * folded together with the operation that uses them, and linkSteps then prepares the steps for
 * running. runSegments works out one result, and runColumn works out many rows in blocks.
 * takeCalledRoutines brings the called routines up to date and links the steps again.
 */
#include "platform/script/language/number_program.h"

#include "platform/core/rounding.h"
#include "platform/script/language/environment.h"
#include "platform/script/language/tree.h"

#include <algorithm>

namespace nb::language {
namespace {

/// False once a routine, a script's function or an array has taken the built-in's name.
bool namesArithmetic(const Symbol& symbol) {
    return symbol.routine && symbol.routine->arithmetic && !symbol.function && !symbol.holdsArray();
}

/// Whether a routine gives an infinity or NaN for each of them, which an arithmetic routine, having
/// no effects, may be asked.
bool keepsNonFinite(double (*function)(double)) {
    constexpr double infinity = std::numeric_limits<double>::infinity();
    // A plain exponential fails this, since it gives 0 for minus infinity and so hides that its
    // argument had overflowed. A square root passes, with infinity, NaN and NaN.
    return !std::isfinite(function(infinity)) && !std::isfinite(function(-infinity)) &&
           !std::isfinite(function(std::numeric_limits<double>::quiet_NaN()));
}

bool isSum(Operator operation) {
    return operation == Operator::Add || operation == Operator::Subtract;
}

bool isCall(NumberAction action) {
    return action == NumberAction::Call || action == NumberAction::CallKeepingNonFinite ||
           action == NumberAction::CallMultiply || action == NumberAction::CallKeepingNonFiniteMultiply;
}

bool isFused(NumberAction action) {
    return action == NumberAction::MultiplyAdd || action == NumberAction::MultiplySubtract ||
           action == NumberAction::SubtractProduct || action == NumberAction::CallMultiply ||
           action == NumberAction::CallKeepingNonFiniteMultiply;
}

bool callsRoutine(const Expression& node) {
    return node.kind == Expression::Kind::Call || std::ranges::any_of(node.operands, callsRoutine);
}

} // namespace

std::unique_ptr<NumberProgram> NumberProgram::compile(const Expression& expression) {
    auto program = std::make_unique<NumberProgram>();
    const Register result = program->translate(expression);
    if (!result)
        return nullptr;
    program->result_ = *result;
    // Linking takes pointers into registers_, so it has to wait until the last register is added.
    program->linkSteps();
    return program;
}

NumberProgram::Register NumberProgram::translate(const Expression& node) {
    switch (node.kind) {
    case Expression::Kind::Constant:
        return node.constant.isNumber() ? Register(addRegister(node.constant.number())) : std::nullopt;
    case Expression::Kind::Name: return translateName(node.place);
    case Expression::Kind::Prefix: return translatePrefix(node);
    case Expression::Kind::Chain: return translateChain(node);
    case Expression::Kind::Call: return translateCall(node);
    default: return {};
    }
}

NumberProgram::Register NumberProgram::translateName(const Place& place) {
    std::vector<Input>& inputs = place.slot >= 0 ? boundInputs_ : otherInputs_;
    for (const Input& input : inputs) {
        // A name used twice shares one register, so x*x+x has a single input.
        if (input.place.symbol == place.symbol)
            return input.target;
    }
    inputs.push_back({place, addRegister()});
    if (place.slot >= 0)
        boundSlots_ = std::max(boundSlots_, static_cast<std::size_t>(place.slot) + 1);
    return inputs.back().target;
}

NumberProgram::Register NumberProgram::translatePrefix(const Expression& node) {
    if (node.operators.front() == Operator::Not)
        return {};
    const Register operand = translate(node.operands.front());
    // A plus changes nothing, so the operand's own register stands for the result.
    if (!operand || node.operators.front() == Operator::Add)
        return operand;
    return addStep({Action::Negate, *operand});
}

NumberProgram::Register NumberProgram::translateChain(const Expression& node) {
    // A call is slow to give its result, so in a product whose first factor calls and whose second
    // does not, the second is worked out first and the call's result goes straight on to the product.
    // A sum keeps its order, where the product before it is folded into it.
    const bool callFirst =
        !isSum(node.operators.front()) && callsRoutine(node.operands[0]) && !callsRoutine(node.operands[1]);
    Register left;
    Register right;
    if (callFirst) {
        // For f(x)*(a+b) the steps are then the sum and the call, so addProduct finds the call as
        // the last step and can fold the product into it. In the written order the sum would stand
        // between them.
        right = translate(node.operands[1]);
        left = translate(node.operands[0]);
    } else {
        left = translate(node.operands[0]);
        right = left ? translate(node.operands[1]) : std::nullopt;
    }
    for (std::size_t index = 0; left && right; ++index) {
        // Operators run in the order of the chain: 2*a+b first gives the product and then its sum
        // with b, which addSum folds into one step.
        left = combine(node.operators[index], *left, *right, node.operands[index + 1]);
        if (index + 1 == node.operators.size())
            return left;
        right = translate(node.operands[index + 2]);
    }
    return {};
}

NumberProgram::Register NumberProgram::combine(Operator operation, int left, int right,
                                               const Expression& rightOperand) {
    switch (operation) {
    case Operator::Add: return addSum(Action::Add, left, right);
    case Operator::Subtract: return addSum(Action::Subtract, left, right);
    case Operator::Multiply: return addProduct(left, right);
    case Operator::Divide: return addStep({Action::Divide, left, right});
    case Operator::Remainder: return addStep({Action::Remainder, left, right});
    case Operator::Power: {
        // A square reads its base twice. It goes through addStep and not addProduct, because a
        // folded call multiplies its result by another register.
        const bool isSquare = rightOperand.constant == Value(2);
        return addStep(isSquare ? Step{Action::Multiply, left, left} : Step{Action::Power, left, right});
    }
    default: return {};
    }
}

NumberProgram::Register NumberProgram::translateCall(const Expression& node) {
    if (node.operands.size() != 1 || node.place.slot >= 0 || !namesArithmetic(*node.place.symbol))
        return {};
    const Register argument = translate(node.operands.front());
    if (!argument)
        return {};
    // Added after the argument is translated and together with the call's own step, so called_ has
    // the order of the call steps: for f(g(x)) that is g, then f. takeCalledRoutines pairs the two
    // by position.
    called_.push_back(node.place.symbol);
    return addStep({.action = Action::Call,
                    .left = *argument,
                    .right = *argument,
                    .function = node.place.symbol->routine->arithmetic});
}

int NumberProgram::addRegister(double initial) {
    registers_.push_back(initial);
    return static_cast<int>(registers_.size()) - 1;
}

int NumberProgram::addStep(Step step) {
    step.target = addRegister();
    steps_.push_back(step);
    return step.target;
}

int NumberProgram::addSum(Action action, int left, int right) {
    // Every register but an input's is read by one step only, so the product that the last step
    // made is free to be folded into this one.
    if (!steps_.empty() && steps_.back().action == Action::Multiply) {
        // The product is the last step, so whatever else the sum reads is already made. It keeps
        // its target and now makes the sum there: a-b*c becomes SubtractProduct and b*c-a
        // MultiplySubtract, both with a as the third value.
        Step& product = steps_.back();
        const bool productIsRight = product.target == right;
        if (productIsRight || product.target == left) {
            product.action = action == Action::Add ? Action::MultiplyAdd
                             : productIsRight      ? Action::SubtractProduct
                                                   : Action::MultiplySubtract;
            product.third = productIsRight ? left : right;
            return product.target;
        }
    }
    return addStep({action, left, right});
}

int NumberProgram::addProduct(int left, int right) {
    // The call's result is read by this product only, as in a sum above.
    if (!steps_.empty() && left != right &&
        (steps_.back().action == Action::Call || steps_.back().action == Action::CallKeepingNonFinite)) {
        // The factors are known to differ here. With both in one register, the call would have to
        // read its own result as the third value.
        Step& call = steps_.back();
        const bool callIsLeft = call.target == left;
        if (callIsLeft || call.target == right) {
            call.action =
                call.action == Action::Call ? Action::CallMultiply : Action::CallKeepingNonFiniteMultiply;
            call.third = callIsLeft ? right : left;
            return call.target;
        }
    }
    return addStep({Action::Multiply, left, right});
}

void NumberProgram::linkSteps() const {
    const auto reads = [&](const Step& step, int made) {
        // In a step that is not fused, third is no operand, and a chance match must not count as a
        // read.
        return step.left == made || step.right == made || (isFused(step.action) && step.third == made);
    };
    // A step's result is read by one later step only, or is the program's result, which the last
    // step gives as it is. The last step of a segment gives its result to the loop that runs the
    // segments, which hands it to the next one.
    chain_.clear();
    for (std::size_t index = 0; index < steps_.size(); ++index) {
        Step& step = steps_[index];
        StepLinks links;
        if (index > 0) {
            const int made = steps_[index - 1].target;
            // An operand made by the step just before is marked, so that it can be handed on
            // without going through its register.
            links.leftLast = step.left == made;
            links.rightLast = step.right == made;
            links.thirdLast = isFused(step.action) && step.third == made;
        }
        const bool isLast = index + 1 == steps_.size();
        // In (a+b)/(c+d) the first sum is kept in its register, because the next step does not
        // read it; the second goes straight to the division.
        links.kept = !isLast && !reads(steps_[index + 1], step.target);
        links.ends = isLast || (index + 1) % segmentLength == 0;
        step.performColumn = columnPerformerOf(step.action);
        chain_.push_back({.perform = performerOf(step.action, links),
                          .function = step.function,
                          .leftAt = &registers_[step.left],
                          .rightAt = &registers_[step.right],
                          .thirdAt = &registers_[step.third],
                          .targetAt = &registers_[step.target]});
    }
    // A program that is just a constant or a name has no steps, yet runSegments needs one entry to
    // give that register's value.
    if (chain_.empty())
        chain_.push_back({.perform = chainWithoutSteps(), .leftAt = &registers_[result_]});
    segmentCount_ = (chain_.size() + segmentLength - 1) / segmentLength;
}

double NumberProgram::runSegments() const {
    double last = 0;
    // Calling the first step of a segment runs the whole segment, and last carries its result into
    // the next one.
    for (std::size_t start = 0; start < chain_.size(); start += segmentLength)
        last = chain_[start].perform(&chain_[start], last);
    return last;
}

bool NumberProgram::takeCalledRoutines() const {
    // Checked before anything changes, so on false the steps and the chain stay as they were.
    if (!std::ranges::all_of(called_, [](const Symbol* symbol) { return namesArithmetic(*symbol); }))
        return false;
    auto called = called_.begin();
    for (Step& step : steps_) {
        if (isCall(step.action)) {
            step.function = (*called++)->routine->arithmetic;
            const bool multiplies = isFused(step.action);
            if (keepsNonFinite(step.function))
                step.action =
                    multiplies ? Action::CallKeepingNonFiniteMultiply : Action::CallKeepingNonFinite;
            else
                step.action = multiplies ? Action::CallMultiply : Action::Call;
        }
    }
    // The chain holds copies of the functions and the performers chosen by action, so it must be
    // made again.
    linkSteps();
    return true;
}

bool NumberProgram::runColumn(const ColumnInputs& inputOf, std::span<double> results,
                              std::uint64_t meanings) const {
    std::vector<std::pair<int, ColumnInput>> sources;
    for (const std::vector<Input>* inputs : {&boundInputs_, &otherInputs_}) {
        for (const Input& input : *inputs) {
            const std::optional<ColumnInput> source = inputOf(input.place);
            if (!source)
                return false;
            sources.emplace_back(input.target, *source);
        }
    }
    if (!takeRoutinesOf(meanings))
        return false;
    // A block of rows is small enough for every register's column to stay near the processor.
    const std::size_t block = std::clamp<std::size_t>(results.size(), 1, 256);
    // Register i has its values from i * block on, so memory stops growing with the rows at 256.
    // With 600 rows the blocks are 256, 256 and 88; with none, a block of 1 keeps the step of the
    // loop below from being 0.
    std::vector<double> columns(registers_.size() * block);
    const auto columnOf = [&](int index) {
        return columns.begin() + static_cast<std::ptrdiff_t>(index * block);
    };
    // Steps write only registers of their own, so constants and inputs of one value are filled once.
    for (std::size_t index = 0; index < registers_.size(); ++index)
        std::fill_n(columnOf(static_cast<int>(index)), block, registers_[index]);
    for (const auto& [target, source] : sources) {
        if (!source.rows)
            std::fill_n(columnOf(target), block, source.value);
    }
    for (std::size_t first = 0; first < results.size(); first += block) {
        const std::size_t count = std::min(block, results.size() - first);
        // Inputs that vary by row are copied anew for each block, and their pointers must reach as
        // many rows as results has.
        for (const auto& [target, source] : sources) {
            if (source.rows)
                std::copy_n(source.rows + first, count, columnOf(target));
        }
        // The columns stay block apart even when the last block has fewer rows, so both sizes go
        // along.
        for (const Step& step : steps_)
            step.performColumn(step, columns.data(), block, count);
        const double* const made = columns.data() + result_ * block;
        // A row that comes out infinite or NaN is marked with givenUp while the other rows stand,
        // so a return of true does not mean that every row has a result.
        for (std::size_t row = 0; row < count; ++row)
            results[first + row] = std::isfinite(made[row]) ? made[row] : givenUp;
    }
    return true;
}

} // namespace nb::language
