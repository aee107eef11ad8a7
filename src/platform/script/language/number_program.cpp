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

} // namespace

std::unique_ptr<NumberProgram> NumberProgram::compile(const Expression& expression) {
    auto program = std::make_unique<NumberProgram>();
    const Register result = program->translate(expression);
    if (!result)
        return nullptr;
    program->result_ = *result;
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
    for (const Input& input : inputs_) {
        if (input.place.symbol == place.symbol)
            return input.target;
    }
    inputs_.push_back({place, addRegister()});
    return inputs_.back().target;
}

NumberProgram::Register NumberProgram::translatePrefix(const Expression& node) {
    if (node.operators.front() == Operator::Not)
        return {};
    const Register operand = translate(node.operands.front());
    if (!operand || node.operators.front() == Operator::Add)
        return operand;
    return addStep({Action::Negate, *operand});
}

NumberProgram::Register NumberProgram::translateChain(const Expression& node) {
    Register left = translate(node.operands.front());
    for (std::size_t index = 0; left && index < node.operators.size(); ++index) {
        const Expression& operand = node.operands[index + 1];
        const Register right = translate(operand);
        if (!right)
            return {};
        switch (node.operators[index]) {
        case Operator::Add: left = addSum(Action::Add, *left, *right); break;
        case Operator::Subtract: left = addSum(Action::Subtract, *left, *right); break;
        case Operator::Multiply: left = addStep({Action::Multiply, *left, *right}); break;
        case Operator::Divide: left = addStep({Action::Divide, *left, *right}); break;
        case Operator::Remainder: left = addStep({Action::Remainder, *left, *right}); break;
        case Operator::Power: {
            const bool isSquare = operand.constant == Value(2);
            left =
                addStep(isSquare ? Step{Action::Multiply, *left, *left} : Step{Action::Power, *left, *right});
            break;
        }
        default: return {};
        }
    }
    return left;
}

NumberProgram::Register NumberProgram::translateCall(const Expression& node) {
    if (node.operands.size() != 1 || node.place.slot >= 0 || !namesArithmetic(*node.place.symbol))
        return {};
    const Register argument = translate(node.operands.front());
    if (!argument)
        return {};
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

bool NumberProgram::takeCalledRoutines() const {
    if (!std::ranges::all_of(called_, [](const Symbol* symbol) { return namesArithmetic(*symbol); }))
        return false;
    auto called = called_.begin();
    for (Step& step : steps_) {
        if (step.action == Action::Call)
            step.function = (*called++)->routine->arithmetic;
    }
    return true;
}

double NumberProgram::runSteps() const {
    // Sums, differences and products keep an infinity or NaN, so only the steps that could turn one
    // into a number test what they are given, and the result is tested at the end.
    double* const registers = registers_.data();
    const auto areFinite = [](double left, double right) {
        return std::isfinite(left) && std::isfinite(right);
    };
    for (const Step& step : steps_) {
        const double left = registers[step.left];
        const double right = registers[step.right];
        double& result = registers[step.target];
        switch (step.action) {
        case Action::Add: result = left + right; break;
        case Action::Subtract: result = left - right; break;
        case Action::Multiply: result = left * right; break;
        case Action::MultiplyAdd: result = left * right + registers[step.third]; break;
        case Action::MultiplySubtract: result = left * right - registers[step.third]; break;
        case Action::SubtractProduct: result = registers[step.third] - left * right; break;
        case Action::Negate: result = -left; break;
        case Action::Divide:
            if (!areFinite(left, right))
                return givenUp;
            result = left / right;
            break;
        case Action::Remainder:
            if (!areFinite(left, right) || right == 0)
                return givenUp;
            result = modulo(left, right);
            break;
        case Action::Power:
            if (!areFinite(left, right))
                return givenUp;
            result = std::pow(left, right);
            break;
        case Action::Call:
            if (!std::isfinite(left))
                return givenUp;
            result = step.function(left);
            break;
        default:
            // Every action has its case: this spares the dispatch a test of its range.
            __builtin_unreachable();
        }
    }
    const double result = registers[result_];
    return std::isfinite(result) ? result : givenUp;
}

} // namespace nb::language
