#pragma once

#include "calc/engine/calculator_state.h"
#include "calc/engine/tape_writer.h"
#include "platform/core/signal.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace nb::calc {

class CalculatorHost;
class Engine;

/// The calculator without its widgets. Mouse, keyboard, menus, scripts and tool windows all come
/// through these calls, and each call ends with one `changed`.
class Calculator {
public:
    explicit Calculator(CalculatorHost& host);
    ~Calculator();

    /// Anything in `state()` may have changed.
    Signal<> changed;
    /// Mode, decimals or commas were applied, so texts kept elsewhere need formatting again.
    Signal<> formatChanged;
    /// A number mode was chosen. Follows `formatChanged`.
    Signal<> modeChanged;
    /// The warning about too many pending operators is about to be shown.
    Signal<> operatorLimitReached;
    /// A pending operator was replaced, and these levels were entered again.
    Signal<const std::vector<PendingLevel>&> operatorChanged;

    // What is on show

    const CalculatorState& state() const;
    /// The active value, also while it is being typed.
    double value() const { return state().current.value; }
    /// The active level's text: the entry as typed, or the formatted value.
    QString text() const { return state().levels.active().text; }
    /// The active level's number.
    int level() const { return state().levels.activeNumber(); }
    /// Whether the active level holds an entry that has not been taken over yet.
    bool isTyping() const { return !state().levels.active().isFinal; }
    NumberMode mode() const { return state().format.mode; }
    /// Mode, decimals and commas; `format().text(x)` writes x as the display would.
    const DisplayFormat& format() const { return state().format; }
    bool isEnabled(CalcKey key) const { return state().keys.isEnabled(key); }

    // Keys

    /// Types a digit, ".", "E" for the exponent mark, or "-" to change the entry's sign.
    void type(QChar character);
    /// An operator, a bracket or "=".
    void press(Operator op);
    void back();
    void clearEntry();
    void clearAll(Taping taping = Taping::Taped);
    /// Exchanges the active level with the one below it.
    void swap();
    /// Exchanges the active level with its recall value.
    void recall();
    /// Enters the number that `pastedNumber` finds in a text.
    void paste(const QString& clipboard);
    /// Turns an entry being typed into the level's value.
    void finishEntry(Taping taping = Taping::Taped);

    // Functions of the active value

    /// A unary operation by name ("SQRT", "SIN", "!"), in any case. An unknown one changes nothing.
    void applyUnary(const QString& name, bool pasted = false);
    /// The logarithm to a base, or with `inverse` the power of that base.
    void applyLogarithm(double base, bool inverse);
    /// A user's function, taped under its name unless it has none. What it throws reaches the caller.
    void applyUserFunction(const std::optional<QString>& name, const std::function<double(double)>& function);
    /// A conversion by its code, such as "f-c".
    void convert(const QString& code);
    /// One of the library's numbered conversions.
    void convertByNumber(int number);
    /// Shows the value in hexadecimal, or in decimal again; the value itself stays.
    void showInBase(bool hexadecimal);
    void loadConstant(const QString& name, double value);

    // Values from memory and tool windows

    /// Hands a result over: it replaces the active value, and caption and value make one tape line.
    void transfer(double value, const QString& caption);
    /// Replaces the active value and leaves the tape to the caller.
    void place(double value, const Placement& placement = {});

    // The tape

    /// Sends the steps to a tape from now on; null for none.
    void attachTape(TapeWriter* tape);
    void writeTape(const QString& text, TapeOptions options = {});
    /// Writes a caption and the active level's text, right-aligned, as one line.
    void writeTapeResult(const QString& caption);
    /// Marks the start of a calculation that follows a completed one.
    void writeNewCalculationLine();

    // The unfinished calculation

    /// Finishes the entry and lists the levels in use; empty when there is only a 0.
    std::vector<PendingLevel> pendingCalculation();
    /// Clears the calculator and enters the levels again.
    void replay(const std::vector<PendingLevel>& levels, Taping taping);
    /// Replaces the operator that follows a level and works the calculation through again.
    void changeOperator(int level, Operator replacement);

    // Settings

    void setMode(NumberMode mode);
    /// Applies a position of the decimals list.
    void setFormatPosition(int position, Taping taping = Taping::Taped);
    void setCommas(bool commas, Taping taping = Taping::Taped);
    void setDecimalOverwrite(bool overwrite);
    void setAngleUnit(AngleUnit unit);
    void setIncrement(double step);
    void setDecrement(double step);
    void setPickedPrime(double prime);
    /// Overrides a key's state until the engine next sets it.
    void setEnabled(CalcKey key, bool enabled);

    /// Runs single steps of the engine as one change, for scripts and for restoring saved state.
    void edit(const std::function<void(Engine&)>& steps);

private:
    /// Applies a change of format and tells those who keep formatted texts.
    void editFormat(const std::function<void(Engine&)>& steps);

    std::unique_ptr<Engine> engine_;
};

} // namespace nb::calc
