/*
 * Puts a ready value into the active level, or trades the level's operand for the one below or for
 * its recall value. transfer and loadConstant go through place and add their own tape line, while
 * swap and recall change the operands themselves. Each path ends in showAsActive, which brings the
 * engine and the display back in line with the level.
 */
#include "calc/engine/steps/exchange.h"

#include <utility>

namespace nb::calc::steps {

namespace {

void showAsActive(Engine& engine) {
    engine.followLevel();
    engine.show(engine.levels.activeNumber());
    engine.offerValue();
}

} // namespace

void place(Engine& engine, double value, const Placement& placement) {
    // An entry is finished first, so that the typed number is what goes into recall.
    engine.finishEntry(Taping::Silent);
    if (placement.keepForRecall)
        engine.keepForRecall(engine.levels.activeNumber());
    engine.setValue(value);
    // setValue writes a text of its own, so a given text has to come after it.
    if (placement.text)
        engine.active().text = *placement.text;
    engine.showsResult = placement.asResult;
    showAsActive(engine);
}

void transfer(Engine& engine, double value, const QString& caption) {
    place(engine, value, {});
    engine.writeLevel(engine.levels.activeNumber(), caption.trimmed());
}

void loadConstant(Engine& engine, const QString& name, double value) {
    place(engine, value,
          {.text = engine.picture.text(value), .keepForRecall = false, .asResult = engine.showsResult});
    engine.write(name + " Const = " + engine.active().text);
}

void swap(Engine& engine) {
    const int below = engine.levels.activeNumber() - 1;
    if (below < 1)
        return;
    engine.finishEntry(Taping::Taped);
    Level& upper = engine.active();
    Level& lower = engine.levels.at(below);
    engine.write(upper.text);

    // Only text and value change places. With 8 below, 3 active and "-" pending, the tape ends
    // with 3 - 8.
    std::swap(upper.text, lower.text);
    std::swap(upper.value, lower.value);
    engine.show(below);
    showAsActive(engine);
    engine.enableOperatorKeys(true);

    engine.write("Swap " + lower.text + " and " + upper.text);
    engine.write(lower.text + ' ' + symbolOf(engine.operators.top()) + ' ' + upper.text);
}

void recall(Engine& engine) {
    Level& level = engine.active();
    // This has to be a copy: keepForRecall overwrites level.recall below, which lets a second
    // recall bring the replaced value back.
    const Operand recalled = level.recall;
    if (recalled.value == 0)
        return;
    if (engine.current.value != 0) {
        engine.finishEntry(Taping::Taped);
        engine.keepForRecall(engine.levels.activeNumber());
    }
    static_cast<Operand&>(level) = recalled;
    engine.markFinal();
    showAsActive(engine);
    engine.enableOperatorKeys(true);
    engine.write("Restored Val: " + level.text);
}

} // namespace nb::calc::steps
