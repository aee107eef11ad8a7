#pragma once

#include "calc/engine/calculator.h"
#include "calc/engine/calculator_host.h"

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

namespace nb::calc {

/// A calculator that is worked by key sequences, and that keeps what it writes and says.
class KeyedCalculator : public CalculatorHost, public TapeWriter {
public:
    explicit KeyedCalculator(const QString& keys = {}) {
        calculator.setFormatPosition(firstFormatPosition);
        calculator.clearAll();
        calculator.attachTape(this);
        press(keys);
    }

    /// Presses keys written with blanks between them: numbers (typed character by character, "_"
    /// for the sign and "e" for the exponent mark), operators, commands and unary operations.
    KeyedCalculator& press(const QString& keys) {
        for (const QString& key : keys.split(' ', Qt::SkipEmptyParts))
            pressOne(key);
        return *this;
    }

    const CalculatorState& state() const { return calculator.state(); }
    double value() const { return calculator.value(); }
    std::string display() const { return state().levels.active().display.text.toStdString(); }

    /// The tape with "|" for each line end and one blank for each run of blanks.
    std::string shortTape() const {
        QStringList lines = tape.split('\n');
        for (QString& line : lines)
            line = line.simplified();
        return lines.join('|').toStdString();
    }

    void warn(const QString& title, const QString&) override { said << title; }
    void notify(const QString& message) override { said << message; }
    void inform(const QString&, const QString& message) override { said << message; }
    bool pickPrime() override {
        if (picksPrime)
            calculator.setPickedPrime(97);
        return picksPrime;
    }
    double randomFraction() override { return 0.5; }

    void write(const QString& text, TapeOptions options) override {
        tape += text + (options.leaveOpen ? "" : "\n");
    }
    void writeLabel(TapeLabel label) override {
        if (!tape.endsWith("=\n"))
            tape += label == TapeLabel::InterimResult ? "IRes =" : "Cvt = ";
    }
    void replaceOperator(int level, Operator previous, Operator replacement) override {
        tape += QString("L%1 %2 to %3\n").arg(level).arg(symbolOf(previous), symbolOf(replacement));
    }

    QString tape;
    QStringList said;
    /// Whether the prime picker is left with a choice or without one.
    bool picksPrime = true;
    Calculator calculator{*this};

private:
    void pressOne(const QString& key) {
        static const QRegularExpression number("^[0-9._e]+$");
        if (number.match(key).hasMatch()) {
            const QString entry = key.toUpper().replace('_', '-');
            for (const QChar character : entry)
                calculator.type(character);
        } else if (const auto op = operatorOf(key)) {
            calculator.press(*op);
        } else if (!pressCommand(key)) {
            calculator.applyUnary(key);
        }
    }

    bool pressCommand(const QString& key) {
        if (key == "Back")
            calculator.back();
        else if (key == "Ce")
            calculator.clearEntry();
        else if (key == "Clr")
            calculator.clearAll();
        else if (key == "Swap")
            calculator.swap();
        else if (key == "Recall")
            calculator.recall();
        else if (key == "Deg")
            calculator.setAngleUnit(AngleUnit::Degrees);
        else if (key == "Decimal" || key == "Time" || key == "Binary")
            calculator.setMode(modeOfLetter(key.left(1)));
        else if (key.startsWith('@'))
            calculator.convert(key.mid(1));
        else
            return false;
        return true;
    }
};

/// A key sequence with what it must give.
template <class Expected>
struct KeyCase {
    const char* keys;
    Expected expected;
};

/// Expects each sequence to leave exactly that value, or one within `tolerance` of it.
inline void expectValues(std::initializer_list<KeyCase<double>> cases, double tolerance = 0) {
    for (const auto& [keys, expected] : cases)
        EXPECT_NEAR(KeyedCalculator(keys).value(), expected, tolerance) << keys;
}

/// Expects each sequence to leave that text on the active level's display.
inline void expectDisplays(std::initializer_list<KeyCase<const char*>> cases) {
    for (const auto& [keys, expected] : cases)
        EXPECT_EQ(KeyedCalculator(keys).display(), expected) << keys;
}

/// Expects each sequence to write that `shortTape`.
inline void expectTapes(std::initializer_list<KeyCase<const char*>> cases) {
    for (const auto& [keys, expected] : cases)
        EXPECT_EQ(KeyedCalculator(keys).shortTape(), expected) << keys;
}

} // namespace nb::calc
