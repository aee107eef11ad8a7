/*
 * Forwards the calculator's calls to an engine that it owns, and tells the views afterwards. Steps
 * on the calculation run inside `edit`, which settles the keys and then sends `changed`; format
 * changes go through `editFormat`, which adds `formatChanged`. Attaching a tape, writing to it and
 * storing a picked prime reach the engine without `edit`. The more specific signals about mode and
 * replaced operators follow once the state has settled, so their listeners read finished values.
 */
#include "calc/engine/calculator.h"

#include "calc/engine/engine.h"
#include "calc/engine/steps/entry.h"
#include "calc/engine/steps/exchange.h"
#include "calc/engine/steps/formats.h"
#include "calc/engine/steps/functions.h"
#include "calc/engine/steps/precedence.h"
#include "calc/engine/steps/replay.h"

namespace nb::calc {

// The host is handed to the engine and must outlive the calculator. The closing `clearAll` runs
// through `edit`, but its `changed` reaches nobody, as no listener can be connected yet.
Calculator::Calculator(CalculatorHost& host) : engine_(std::make_unique<Engine>(host)) {
    engine_->levels.clear();
    engine_->picture = engine_->format.picture();
    engine_->keys.set(CalcKey::Recall, false);
    clearAll(Taping::Silent);
}

Calculator::~Calculator() = default;

const CalculatorState& Calculator::state() const {
    return *engine_;
}

// Steps should work on the engine they are given: calling back into a method that itself uses
// `edit` would send a `changed` halfway through.
void Calculator::edit(const std::function<void(Engine&)>& steps) {
    const auto announce = [this] {
        engine_->settleKeys();
        changed();
    };
    try {
        steps(*engine_);
    } catch (...) {
        // What was done before the failure stays, so the views must show it.
        announce();
        throw;
    }
    announce();
}

// If a step throws, `edit` still sends `changed`, but the exception skips `formatChanged`.
void Calculator::editFormat(const std::function<void(Engine&)>& steps) {
    edit(steps);
    formatChanged();
}

void Calculator::press(Operator op) {
    // Tested before `edit` begins, so the signal and the modal warning come ahead of the `changed`
    // for this key.
    if (steps::exceedsLimit(*engine_, op)) {
        operatorLimitReached();
        engine_->host.warn("Max Op Level Reached!",
                           R"(Max Op Stack Level Reached.  Pressing "=" to complete calculation)");
        // The operator pressed is dropped and "=" takes its place, which completes the pending
        // calculation instead of adding a level.
        op = Operator::Equals;
    }
    edit([&](Engine& engine) { steps::press(engine, op); });
}

void Calculator::type(QChar character) {
    edit([&](Engine& engine) { steps::type(engine, character); });
}

void Calculator::back() {
    edit(steps::back);
}

void Calculator::clearEntry() {
    edit(steps::clearEntry);
}

void Calculator::clearAll(Taping taping) {
    edit([&](Engine& engine) { steps::clearAll(engine, taping); });
}

void Calculator::swap() {
    edit(steps::swap);
}

void Calculator::recall() {
    edit(steps::recall);
}

void Calculator::paste(const QString& clipboard) {
    edit([&](Engine& engine) { steps::paste(engine, clipboard); });
}

void Calculator::finishEntry(Taping taping) {
    edit([&](Engine& engine) { engine.finishEntry(taping); });
}

void Calculator::applyUnary(const QString& name, bool pasted) {
    edit([&](Engine& engine) { steps::applyUnary(engine, name, pasted); });
}

void Calculator::applyLogarithm(double base, bool inverse) {
    // Unary operations are chosen by name alone, so the base has to be in the parameters before
    // the call. It stays there afterwards.
    engine_->parameters.logarithmBase = base;
    applyUnary(inverse ? "INVLOGN" : "LOGN");
}

void Calculator::applyUserFunction(const std::optional<QString>& name,
                                   const std::function<double(double)>& function) {
    edit([&](Engine& engine) { steps::applyUserFunction(engine, name, function); });
}

void Calculator::convert(const QString& code) {
    edit([&](Engine& engine) { steps::convert(engine, code); });
}

void Calculator::convertByNumber(int number) {
    edit([&](Engine& engine) { steps::convertByNumber(engine, number); });
}

void Calculator::showInBase(bool hexadecimal) {
    edit([&](Engine& engine) { steps::showInBase(engine, hexadecimal); });
}

void Calculator::loadConstant(const QString& name, double value) {
    edit([&](Engine& engine) { steps::loadConstant(engine, name, value); });
}

void Calculator::transfer(double value, const QString& caption) {
    edit([&](Engine& engine) { steps::transfer(engine, value, caption); });
}

void Calculator::place(double value, const Placement& placement) {
    edit([&](Engine& engine) { steps::place(engine, value, placement); });
}

void Calculator::attachTape(TapeWriter* tape) {
    engine_->tape = tape;
}

void Calculator::writeTape(const QString& text, TapeOptions options) {
    engine_->write(text, options);
}

void Calculator::writeTapeResult(const QString& caption) {
    engine_->writeLevel(level(), caption);
}

void Calculator::writeNewCalculationLine() {
    engine_->writeNewCalculationLine();
}

// Not a plain query: listing the levels finishes the entry being typed, so it runs as an edit and
// sends `changed`.
std::vector<PendingLevel> Calculator::pendingCalculation() {
    std::vector<PendingLevel> pending;
    edit([&](Engine& engine) { pending = steps::pendingCalculation(engine); });
    return pending;
}

void Calculator::replay(const std::vector<PendingLevel>& levels, Taping taping) {
    edit([&](Engine& engine) { steps::replay(engine, levels, taping); });
}

void Calculator::changeOperator(int level, Operator replacement) {
    std::vector<PendingLevel> replayed;
    edit([&](Engine& engine) { replayed = steps::changeOperator(engine, level, replacement); });
    // An empty list means that no levels were entered again, so listeners hear nothing beyond
    // `changed`.
    if (!replayed.empty())
        operatorChanged(replayed);
}

// Sends `changed`, `formatChanged` and `modeChanged`, in that order.
void Calculator::setMode(NumberMode mode) {
    editFormat([&](Engine& engine) { steps::setMode(engine, mode); });
    modeChanged();
}

void Calculator::setFormatPosition(int position, Taping taping) {
    editFormat([&](Engine& engine) { steps::setFormatPosition(engine, position, taping); });
}

void Calculator::setCommas(bool commas, Taping taping) {
    // The flag is stored first and the present position then applied again, so that the one format
    // change works with the new commas and sends its signals once.
    engine_->format.commas = commas;
    setFormatPosition(format().position, taping);
}

void Calculator::setDecimalOverwrite(bool overwrite) {
    edit([&](Engine& engine) { engine.decimalOverwrite = overwrite; });
}

void Calculator::setAngleUnit(AngleUnit unit) {
    edit([&](Engine& engine) {
        engine.parameters.angleUnit = unit;
        // In time and binary mode the unit is stored and the value on show is not refreshed.
        if (engine.format.mode == NumberMode::Decimal)
            engine.refreshForValue(engine.current.value);
    });
}

void Calculator::setIncrement(double step) {
    edit([&](Engine& engine) { engine.parameters.increment = step; });
}

void Calculator::setDecrement(double step) {
    edit([&](Engine& engine) { engine.parameters.decrement = step; });
}

void Calculator::setPickedPrime(double prime) {
    // Stored without `edit`, so a picker that calls this in the middle of a unary operation sends
    // no `changed` of its own.
    engine_->parameters.pickedPrime = prime;
}

void Calculator::setEnabled(CalcKey key, bool enabled) {
    // Bypasses `edit`, whose settling of the keys could undo the override at once.
    engine_->keys.set(key, enabled);
    changed();
}

} // namespace nb::calc
