/*
 * Keeps the pending levels of a calculation in a table, one record per level in order, and replays
 * them on request. Both save() and the operator signal end in keep(), which replaces the whole
 * table.
 */
#include "calc/tape/saved_calculation.h"

#include "calc/engine/calculator.h"
#include "platform/tables/store.h"

#include <algorithm>

namespace nb::calc {
namespace {

struct SavedLevelSchema : Schema {
    using Schema::Schema;
    NumberField value{*this, "nvx"};
    TextField mode{*this, "cmx"};
    TextField next{*this, "cop"};
    FlagField hasBracket{*this, "clparen"};
    IntField brackets{*this, "nlparens"};
};

/// Record n belongs to level n.
const SavedLevelSchema savedLevels{"CalcSave"};

PendingLevel levelIn(Record saved) {
    return {.value = saved[savedLevels.value],
            .mode = modeOfLetter(saved[savedLevels.mode]),
            .openBrackets = saved[savedLevels.hasBracket] ? std::max(1, saved[savedLevels.brackets]) : 0,
            .next = operatorOf(saved[savedLevels.next].trimmed())};
}

} // namespace

SavedCalculation::SavedCalculation(Store& store, Calculator& calculator)
    : table_(store[savedLevels]), calculator_(calculator) {
    operatorWatch_ =
        calculator.operatorChanged.connect([this](const std::vector<PendingLevel>& levels) { keep(levels); });
}

bool SavedCalculation::exists() const {
    return !table_.isEmpty();
}

void SavedCalculation::save() {
    keep(calculator_.pendingCalculation());
}

void SavedCalculation::keep(const std::vector<PendingLevel>& levels) {
    table_.clear();
    for (const PendingLevel& level : levels) {
        table_.append({{savedLevels.value, level.value},
                       {savedLevels.mode, modeLetter(level.mode)},
                       {savedLevels.next, level.next ? symbolOf(*level.next) : QString()},
                       {savedLevels.hasBracket, level.openBrackets > 0},
                       {savedLevels.brackets, level.openBrackets}});
    }
}

void SavedCalculation::restore(Taping taping) {
    // The levels are copied out before the replay starts, so a keep() that clears the table
    // meanwhile cannot take away levels still to be entered.
    std::vector<PendingLevel> levels;
    for (const Record saved : table_)
        levels.push_back(levelIn(saved));
    calculator_.replay(levels, taping);
}

} // namespace nb::calc
