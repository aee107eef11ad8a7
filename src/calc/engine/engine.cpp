/*
 * Keeps a level's text, its value and `current` in step. A typed entry is settled by finishEntry,
 * which copies `current` into the active level and marks it final; a computed value goes in
 * through setValue, which formats it and brings `current` up to date. Both call show, which fills
 * the display line from the text. settleKeys reads the state that these moves leave behind, so it
 * has to come after them. With no tape attached, the writing methods do nothing.
 */
#include "calc/engine/engine.h"

#include <cmath>

namespace nb::calc {

Engine::Engine(CalculatorHost& surroundings) : host(surroundings) {}

void Engine::show(int level, bool asError) {
    Level& shown = levels.at(level);
    shown.display = {shown.text, asError};
}

void Engine::render(int level, Taping taping) {
    Level& rendered = levels.at(level);
    rendered.text = format.text(rendered.value);
    // `current` follows the active level, even when another level is the one rendered.
    followLevel();
    show(level);
    if (taping == Taping::Taped)
        writeLevel(level);
}

void Engine::followLevel() {
    current = static_cast<const Operand&>(active());
}

void Engine::adoptCurrent() {
    static_cast<Operand&>(active()) = {current.text, current.value, format.mode};
}

void Engine::markFinal() {
    active().isFinal = true;
    typingExponent = false;
    keys.set(CalcKey::Recall, true);
}

void Engine::finishEntry(Taping taping) {
    if (!isTyping())
        return;
    adoptCurrent();
    show(levels.activeNumber());
    markFinal();
    keys.set(CalcKey::Clear, true);
    if (taping == Taping::Taped) {
        writeNewCalculationLine();
        writeLevel(levels.activeNumber());
    }
}

void Engine::keepForRecall(int level) {
    // Finishing comes first because the value lags behind the text during typing; otherwise the
    // number before the entry would be kept.
    finishEntry(Taping::Silent);
    Level& kept = levels.at(level);
    if (kept.value == 0)
        return;
    kept.recall = static_cast<const Operand&>(kept);
    keys.set(CalcKey::Recall, true);
}

void Engine::setValue(double value) {
    // An infinite or NaN value leaves the old one in place, yet the level is still made final and
    // rendered.
    if (std::isfinite(value))
        active().value = value + 0.0; // Turns -0 into 0.
    active().mode = format.mode;
    markFinal();
    render(levels.activeNumber(), Taping::Silent);
}

void Engine::showError(int level, const QString& message) {
    levels.at(level).display = {message, true};
    write(message);
}

void Engine::refreshForValue(double value) {
    if (format.mode == NumberMode::Binary)
        return;
    flags = ValueFlags::of(value, parameters.angleUnit);
    keys.set(CalcKey::Reciprocal, flags.nonZero);
    keys.set(CalcKey::SquareRoot, !flags.negative);
}

void Engine::offerValue() {
    keys.set({CalcKey::Clear, CalcKey::ClearEntry}, true);
    refreshForValue(active().value);
}

void Engine::enableOperatorKeys(bool enabled) {
    using enum CalcKey;
    keys.set({Equals, Add, Subtract, Multiply, CloseBracket}, enabled);
    keys.set(Divide, enabled && format.mode != NumberMode::Binary);
}

void Engine::enableNonTimeKeys(bool enabled) {
    using enum CalcKey;
    keys.set({SquareRoot, Square, Cube, Power, Factorial, Reciprocal, Pi}, enabled);
}

void Engine::settleKeys() {
    const Level& level = levels.active();
    const bool refusesPoint = isTyping() && level.text.contains('.') && !decimalOverwrite;
    keys.set(CalcKey::Point, format.mode != NumberMode::Binary && !refusesPoint);

    const QString shown = level.display.text.trimmed();
    keys.set(CalcKey::Back, !shown.isEmpty() && shown != "0" && !level.display.isError);
    keys.set(CalcKey::Swap, levels.activeNumber() > 1);
    settleDivideGuard();
}

void Engine::settleDivideGuard() {
    const bool withhold = isDivision(operators.top()) && current.value == 0;
    // With 8 / on the stack and `current` at 0, the operator keys go off; once `current` is 2 they
    // come back. When nothing was withheld before or is now, the keys are left alone, so that
    // states set elsewhere survive. `dividePending` is only raised here, not cleared.
    if (withhold || operatorKeysWithheld_)
        enableOperatorKeys(!withhold);
    operatorKeysWithheld_ = withhold;
    dividePending = dividePending || withhold;
}

void Engine::write(const QString& text, TapeOptions options) const {
    if (tape != nullptr)
        tape->write(text, options);
}

void Engine::writeLabel(TapeLabel label) const {
    if (tape != nullptr)
        tape->writeLabel(label);
}

void Engine::writeOpenLine(const QString& text) const {
    write(text, {.leaveOpen = true, .keepBlanks = true});
}

void Engine::writeLevel(int level, const QString& caption) const {
    write(caption + tapeField(levels.at(level).text), {.keepBlanks = true});
}

void Engine::writeNewCalculationLine() const {
    if (!firstCalculation && levels.activeNumber() == 1)
        write(tape_text::newCalculation);
}

QString failureOf(double result) {
    if (std::isfinite(result))
        return {};
    // Division by zero arrives as NaN, so 5 / 0 counts as invalid input, while an infinity means
    // an overflow.
    return std::isinf(result) ? tape_text::tooLarge : tape_text::invalidInput;
}

QString tapeField(const QString& text) {
    return text.trimmed().rightJustified(tapeValueWidth);
}

} // namespace nb::calc
