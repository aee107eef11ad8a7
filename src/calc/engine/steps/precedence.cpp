/*
 * Evaluates operator keys with two stacks, levels for the operands and operators waiting between
 * them. A key finishes the entry and applies the waiting operators that bind at least as tightly,
 * each folding the top level into the one below. A binary key then stacks itself and opens a level
 * for its right operand. push and pop keep the bracket keys in step with the stack.
 */
#include "calc/engine/steps/precedence.h"

#include <cmath>

namespace nb::calc::steps {

namespace {

// The comparison is strict, so equal operators work from left to right: in 8 - 3 - 2 the second
// "-" first applies the waiting one, giving 5.
bool waitsOnTop(const Engine& engine, Operator op) {
    return engine.operators.isEmpty() || precedenceOf(op) < precedenceOf(engine.operators.top());
}

/// Applies the waiting operators down to, and including, the first one of the key's precedence.
void applyWaiting(Engine& engine, Operator key) {
    // "=" closes every bracket and ")" one; the tape gets one of them before each operator.
    int bracketsToWrite = 0;
    if (key == Operator::Equals)
        bracketsToWrite = engine.operators.openBrackets();
    else if (key == Operator::CloseBracket && engine.operators.openBrackets() > 0)
        bracketsToWrite = 1;

    while (!waitsOnTop(engine, key)) {
        if (bracketsToWrite > 0) {
            engine.write(symbolOf(Operator::CloseBracket));
            --bracketsToWrite;
        }
        const Operator waiting = pop(engine);
        // An empty stack after the pop means that this is the last operator, so "=" stands right
        // before the final result.
        if (key == Operator::Equals && engine.operators.isEmpty())
            engine.write(symbolOf(Operator::Equals));
        apply(engine, waiting);
        if (precedenceOf(waiting) == precedenceOf(key))
            break;
    }
}

void openLevel(Engine& engine, Operator op) {
    // The tag is built before the new level opens, so it names the left operand's level. The
    // operator is stacked under that number too.
    const QString tag = QString("[L%1]").arg(engine.levels.activeNumber());
    push(engine, op);
    engine.levels.open();
    engine.current = {};
    engine.keys.set({CalcKey::OpenBracket, CalcKey::Clear}, true);
    engine.keys.set(CalcKey::ClearEntry, false);
    engine.write(tag.leftJustified(tapeOperatorColumn) + symbolOf(op));
}

void completeCalculation(Engine& engine) {
    // This holds for a lone number as well, so the next character typed starts a new entry.
    engine.showsResult = true;
    if (engine.levels.activeNumber() == 1)
        return;
    applyWaiting(engine, Operator::Equals);
    engine.markFinal();
    engine.firstCalculation = false;
}

} // namespace

bool exceedsLimit(const Engine& engine, Operator op) {
    // On the highest level only an operator that has to wait needs another level. With "*"
    // waiting, a "+" still fits, because applying "*" frees one.
    const bool onHighestLevel = engine.levels.activeNumber() >= Levels::highest;
    return engine.operators.isFull() || (onHighestLevel && isBinary(op) && waitsOnTop(engine, op));
}

void press(Engine& engine, Operator op) {
    // A bracket neither finishes the entry nor opens a level; it is stacked at the active one.
    if (op == Operator::OpenBracket) {
        engine.write(symbolOf(op));
        push(engine, op);
    } else {
        engine.finishEntry(Taping::Taped);
        if (op == Operator::Equals)
            completeCalculation(engine);
        else if (op != Operator::Bottom)
            applyWaiting(engine, op);
        if (isBinary(op))
            openLevel(engine, op);
    }
    engine.refreshForValue(engine.current.value);
}

void push(Engine& engine, Operator op) {
    engine.operators.push(op, engine.levels.activeNumber());
    if (op == Operator::OpenBracket) {
        engine.keys.set(CalcKey::OpenBracket, false);
        engine.keys.set(CalcKey::CloseBracket, true);
    }
}

Operator pop(Engine& engine) {
    const Operator op = engine.operators.pop();
    if (op == Operator::OpenBracket) {
        engine.keys.set(CalcKey::OpenBracket, true);
        engine.keys.set(CalcKey::CloseBracket, engine.operators.openBrackets() > 0);
    }
    return op;
}

void apply(Engine& engine, Operator op) {
    const int rightLevel = engine.levels.activeNumber();
    const int leftLevel = rightLevel - 1;
    if (!isBinary(op) || leftLevel < 1)
        return;

    engine.keepForRecall(rightLevel);
    engine.keepForRecall(leftLevel);
    // The right operand is read before close makes the left level the active one.
    const double right = engine.active().value;
    engine.levels.close();
    const double left = engine.active().value;
    const double result = operatorResult(op, left, right);
    // Without a finite result the left operand survives: 6 / 0 leaves 6.
    engine.active().value = std::isfinite(result) ? result : left;

    if (isDivision(op))
        engine.dividePending = false;
    // The right operand's line tells why the left one stays.
    const QString failure = isDivision(op) && right == 0 ? tape_text::divideByZero : failureOf(result);
    if (!failure.isEmpty()) {
        engine.levels.at(rightLevel).text = failure;
        engine.showError(rightLevel, failure);
    }
    engine.writeLabel(TapeLabel::InterimResult);
    engine.render(leftLevel, Taping::Taped);
}

} // namespace nb::calc::steps
