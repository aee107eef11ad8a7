#pragma once

#include "calc/engine/calculator_host.h"
#include "calc/engine/calculator_state.h"
#include "calc/engine/tape_writer.h"

#include <QString>

namespace nb::calc {

/// The calculator's state with the small moves from which the operations in `steps/` are made.
class Engine : public CalculatorState {
public:
    explicit Engine(CalculatorHost& surroundings);

    CalculatorHost& host;
    TapeWriter* tape = nullptr;

    Level& active() { return levels.active(); }
    bool isTyping() const { return !levels.active().isFinal; }

    // Between a level's text and its value

    /// Shows a level's text on its display line.
    void show(int level, bool asError = false);
    /// Writes a level's text anew from its value and shows it.
    void render(int level, Taping taping);
    /// Brings `current` up to date with the active level.
    void followLevel();
    /// Gives the active level the value and the text of `current`.
    void adoptCurrent();
    /// Ends the typing on the active level.
    void markFinal();
    /// Turns an entry being typed into the level's value.
    void finishEntry(Taping taping);
    /// Finishes the entry and makes a value other than 0 the level's recall value.
    void keepForRecall(int level);
    /// Puts a finished value into the active level and shows it; one that is not finite is refused.
    void setValue(double value);
    /// Shows an error on a level's display line, in place of its text until the line is next
    /// written, and writes it to the tape.
    void showError(int level, const QString& message);

    // Keys

    /// Sets the flags and the keys that depend on the active value.
    void refreshForValue(double value);
    /// Enables the two clear keys and refreshes for the active value.
    void offerValue();
    /// Enables or disables the keys that would complete a division.
    void enableOperatorKeys(bool enabled);
    /// Enables or disables the keys that mean nothing for times.
    void enableNonTimeKeys(bool enabled);
    /// Sets the keys whose state follows from the rest; the last move of every operation.
    void settleKeys();

    // The tape

    void write(const QString& text, TapeOptions options = {}) const;
    void writeLabel(TapeLabel label) const;
    /// Begins a line that a result will complete.
    void writeOpenLine(const QString& text) const;
    /// Writes a caption, and behind it a level's text right-aligned.
    void writeLevel(int level, const QString& caption = {}) const;
    /// Marks the start of a calculation that follows a completed one.
    void writeNewCalculationLine() const;

private:
    void settleDivideGuard();

    bool operatorKeysWithheld_ = false;
};

/// The error that a result which is not finite stands for; empty for a finite one.
QString failureOf(double result);

/// A text as the tape shows a value: trimmed and right-aligned.
QString tapeField(const QString& text);

} // namespace nb::calc
