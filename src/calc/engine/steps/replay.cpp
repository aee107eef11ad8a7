/*
 * Turns a pending calculation into a list of rows and back. Replaying clears the engine and sends
 * each row through the ordinary transfer and press steps, so precedence is worked out anew.
 * changeOperator relies on this: with 2 + 3 * 4 pending, changing "+" to "*" makes the replay
 * apply 2 * 3 and leaves 6 * 4.
 */
#include "calc/engine/steps/replay.h"

#include "calc/engine/steps/entry.h"
#include "calc/engine/steps/exchange.h"
#include "calc/engine/steps/precedence.h"

#include <QScopedValueRollback>

namespace nb::calc::steps {

namespace {

/// Saved rows come from a table that anybody can fill, so they may ask for more than fits.
bool pressIfRoom(Engine& engine, Operator op) {
    // press does not check for room itself, so this has to come first.
    if (exceedsLimit(engine, op))
        return false;
    press(engine, op);
    return true;
}

bool enter(Engine& engine, const PendingLevel& level) {
    transfer(engine, level.value, {});
    // Brackets follow the value because pressing one leaves the active value alone, and they
    // precede the operator, which opens the next level.
    for (int bracket = 0; bracket < level.openBrackets; ++bracket) {
        if (!pressIfRoom(engine, Operator::OpenBracket))
            return false;
    }
    return !level.next || pressIfRoom(engine, *level.next);
}

} // namespace

std::vector<PendingLevel> pendingCalculation(Engine& engine) {
    engine.finishEntry(Taping::Taped);
    std::vector<PendingLevel> pending;
    if (engine.levels.activeNumber() == 1 && engine.active().value == 0)
        return pending;
    for (int number = 1; number <= engine.levels.activeNumber(); ++number) {
        const Level& level = engine.levels.at(number);
        pending.push_back({.value = level.value,
                           .mode = level.mode,
                           .openBrackets = engine.operators.openBracketsAt(number),
                           .next = engine.operators.after(number)});
    }
    return pending;
}

void replay(Engine& engine, const std::vector<PendingLevel>& levels, Taping taping) {
    // transfer and press write to the tape regardless of taping, so a silent replay takes the tape
    // away. The guard gives it back on every way out.
    const QScopedValueRollback<TapeWriter*> tape(engine.tape,
                                                 taping == Taping::Taped ? engine.tape : nullptr);
    clearAll(engine, taping);
    for (const PendingLevel& level : levels) {
        // The first row that does not fit ends the replay; what was entered up to then stays.
        if (!enter(engine, level))
            break;
    }
}

std::vector<PendingLevel> changeOperator(Engine& engine, int level, Operator replacement) {
    const std::optional<Operator> previous = engine.operators.after(level);
    if (!previous || !isBinary(replacement))
        return {};
    std::vector<PendingLevel> pending = pendingCalculation(engine);
    if (level > std::ssize(pending))
        return {};
    pending[static_cast<std::size_t>(level - 1)].next = replacement;
    if (engine.tape != nullptr)
        engine.tape->replaceOperator(level, *previous, replacement);
    // The tape line has already been rewritten in place, so a taped replay would record the
    // calculation twice.
    replay(engine, pending, Taping::Silent);
    return pending;
}

} // namespace nb::calc::steps
