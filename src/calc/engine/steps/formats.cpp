/*
 * Changes how numbers are written while the level values stay, except that Time mode clears them.
 * A mode or position goes into engine.format, the display picture is derived from it, and the
 * levels in use are rendered again. An entry being typed is settled before that.
 */
#include "calc/engine/steps/formats.h"

#include "calc/engine/steps/entry.h"

#include <algorithm>

namespace nb::calc::steps {

namespace {

constexpr int timeFormatPosition = 3;

void renderAll(Engine& engine, Taping taping) {
    engine.picture = engine.format.picture();
    for (int level = 1; level <= engine.levels.activeNumber(); ++level)
        engine.render(level, taping);
}

void showInMode(Engine& engine, NumberMode mode) {
    const bool binary = mode == NumberMode::Binary;
    // The mode can change before the entry is finished, because engine.current already holds the
    // number as read in the old mode.
    engine.format.mode = mode;
    engine.keys.set({CalcKey::HigherDigits, CalcKey::Divide}, !binary);
    finishEntryForMode(engine);
    if (binary) {
        engine.format.position = firstFormatPosition;
        renderAll(engine, Taping::Taped);
    } else {
        const int position = mode == NumberMode::Time ? timeFormatPosition : engine.decimalModePosition;
        setFormatPosition(engine, position, Taping::Taped);
    }
}

} // namespace

void setFormatPosition(Engine& engine, int position, Taping taping) {
    engine.finishEntry(taping);
    engine.format.position = std::clamp(position, firstFormatPosition, scientificFormatPosition);
    // Only Decimal mode remembers its position, so the fixed position of Time or Binary mode does
    // not replace it and Decimal mode returns to its own.
    if (engine.format.mode == NumberMode::Decimal)
        engine.decimalModePosition = engine.format.position;
    renderAll(engine, taping);
    // A zero goes through clearEntry, which shows it as a plain "0" and resets the keys.
    if (engine.active().value == 0)
        clearEntry(engine);
}

void setMode(Engine& engine, NumberMode mode) {
    showInMode(engine, mode);
    switch (mode) {
    case NumberMode::Decimal:
        engine.enableNonTimeKeys(true);
        engine.refreshForValue(engine.active().value);
        engine.write("----- Decimal Mode -----");
        break;
    case NumberMode::Time:
        engine.write("----- Time Mode -----");
        clearAll(engine, Taping::Silent);
        // clearAll enables the operator keys, so the other keys are withheld after it.
        engine.enableNonTimeKeys(false);
        break;
    case NumberMode::Binary: engine.write("----- Binary Mode -----"); break;
    }
}

void finishEntryForMode(Engine& engine) {
    if (!engine.isTyping())
        return;
    // The value comes from engine.current and not from the text, which the new mode could read
    // differently.
    engine.setValue(engine.current.value);
    engine.writeLevel(engine.levels.activeNumber());
}

void showInBase(Engine& engine, bool hexadecimal) {
    Level& level = engine.active();
    if (engine.isTyping()) {
        level.value = readDecimal(level.text);
        engine.markFinal();
        engine.current.value = level.value;
    }
    const QString direction = hexadecimal ? "DecToHex" : "HexToDec";
    // The line quotes the text in the old base, so it is written before the text is replaced.
    engine.write(tape_text::baseConversion + direction + '(' + level.text + ')');
    engine.writeLabel(TapeLabel::ConvertedValue);
    // Only the text changes base. The value stays, so the way back to decimal rebuilds the text
    // from it.
    level.text = hexadecimal ? hexadecimalText(level.value) : engine.picture.text(level.value);
    engine.show(engine.levels.activeNumber());
    engine.write(level.text);
}

} // namespace nb::calc::steps
