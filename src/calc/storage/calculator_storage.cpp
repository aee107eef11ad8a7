/*
 * Loads the calculator's settings and recall values from the store at the start and writes them
 * back as they change or at closing. Settings are compared with a snapshot after each change
 * signal, and those that differ are stored. Recall values are written in saveAtClose() alone, so
 * they are lost if it is not called. The store and the calculator are held by reference and must
 * outlive this object.
 */
#include "calc/storage/calculator_storage.h"

#include "calc/engine/engine.h"
#include "platform/tables/store.h"

namespace nb::calc {

namespace {

const Setting<bool> commasSetting{"lcommas", true};
const Setting<int> formatSetting{"ndecimals", defaultFormatPosition, firstFormatPosition,
                                 scientificFormatPosition};
const Setting<AngleUnit> angleSetting{"nradians", AngleUnit::Radians, AngleUnit::Radians, AngleUnit::Degrees};
const Setting<double> incrementSetting{"nincval", 1};
const Setting<double> decrementSetting{"ndecval", 1};
const Setting<bool> overwriteSetting{"ldecovwt", false};

struct RecallSchema : Schema {
    using Schema::Schema;
    TextField text{*this, "cvalue"};
    NumberField value{*this, "nvalue"};
    TextField mode{*this, "cmode"};
};

/// Record n belongs to level n.
const RecallSchema recallValues{"RestoreVals", Levels::onMainWindow};

} // namespace

CalculatorStorage::CalculatorStorage(Store& store, Calculator& calculator)
    : store_(store), calculator_(calculator) {
    // The tables and settings are declared before the first read. The signal is connected last, so
    // the changes made by loading do not come back as saves, and the first comparison is with the
    // values just loaded.
    store.declare(recallValues, commasSetting, formatSetting, angleSetting, incrementSetting,
                  decrementSetting, overwriteSetting);
    loadSettings();
    loadRecallValues();
    stored_ = snapshot();
    watch_ = calculator.changed.connect([this] { saveChangedSettings(); });
}

void CalculatorStorage::loadSettings() {
    calculator_.setCommas(store_.get(commasSetting), Taping::Silent);
    calculator_.setFormatPosition(store_.get(formatSetting), Taping::Silent);
    calculator_.setAngleUnit(store_.get(angleSetting));
    calculator_.setIncrement(store_.get(incrementSetting));
    calculator_.setDecrement(store_.get(decrementSetting));
    calculator_.setDecimalOverwrite(store_.get(overwriteSetting));
    calculator_.clearAll(Taping::Silent);
}

void CalculatorStorage::loadRecallValues() {
    Table& table = store_[recallValues];
    calculator_.edit([&table](Engine& engine) {
        // Stops at the first missing record. An empty table leaves the levels' recall values as
        // they are, and a table with two records fills levels 1 and 2.
        for (int level = 1; level <= Levels::onMainWindow && table.has(level); ++level) {
            const Record row = table[level];
            engine.levels.at(level).recall = {row[recallValues.text], row[recallValues.value],
                                              modeOfLetter(row[recallValues.mode])};
        }
        // Recall values set directly do not touch the key, so it is brought into line here: it is
        // on when the active level's value is not 0.
        engine.keys.set(CalcKey::Recall, engine.active().recall.value != 0);
    });
}

CalculatorStorage::Snapshot CalculatorStorage::snapshot() const {
    const CalculatorState& state = calculator_.state();
    return {state.format.commas, state.decimalModePosition, state.decimalOverwrite, state.parameters};
}

void CalculatorStorage::saveChangedSettings() {
    const auto save = [this](const auto& setting, auto before, auto after) {
        // A changed increment, say from 1 to 5, leads to one write, to nincval; the other five
        // settings are left alone.
        if (after != before)
            store_.set(setting, after);
    };
    const Snapshot now = snapshot();
    save(commasSetting, stored_.commas, now.commas);
    save(formatSetting, stored_.formatPosition, now.formatPosition);
    save(overwriteSetting, stored_.decimalOverwrite, now.decimalOverwrite);
    save(angleSetting, stored_.parameters.angleUnit, now.parameters.angleUnit);
    save(incrementSetting, stored_.parameters.increment, now.parameters.increment);
    save(decrementSetting, stored_.parameters.decrement, now.parameters.decrement);
    // Without this, a setting changed from 1 to 5 and back to 1 would match the old snapshot at
    // the second change, and the store would keep 5.
    stored_ = now;
}

void CalculatorStorage::saveAtClose() {
    // Must come before the levels are read below, so that the value it keeps for level 1 is among
    // those stored.
    calculator_.edit([](Engine& engine) { engine.keepForRecall(1); });
    const CalculatorState& state = calculator_.state();
    store_.set(commasSetting, state.format.commas);
    store_.set(formatSetting, state.decimalModePosition);
    store_.set(angleSetting, state.parameters.angleUnit);

    Table& table = store_[recallValues];
    // Gives each level its record, also when the table was empty, so that table[level] exists
    // throughout the loop.
    table.resize(Levels::onMainWindow);
    for (int level = 1; level <= Levels::onMainWindow; ++level) {
        const Operand& recall = state.levels.at(level).recall;
        Record row = table[level];
        row.set(recallValues.text, recall.text);
        row.set(recallValues.value, recall.value);
        row.set(recallValues.mode, modeLetter(recall.mode));
    }
}

} // namespace nb::calc
