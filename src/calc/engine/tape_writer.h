#pragma once

#include "calc/engine/operators.h"

#include <QString>

namespace nb::calc {

/// Whether a step leaves its line on the tape.
enum class Taping { Silent, Taped };

/// How a text goes onto the tape.
struct TapeOptions {
    bool leaveOpen = false;  ///< No line end: the next text continues the line.
    bool keepBlanks = false; ///< The text is not trimmed.
};

/// A label in front of a result, which the tape leaves out directly after an "=" line.
enum class TapeLabel { InterimResult, ConvertedValue };

/// The fixed texts by which the tape knows a line's kind.
namespace tape_text {
inline constexpr const char* clear = "[CLR]";
inline constexpr const char* newCalculation = "[New Calc]";
inline constexpr const char* divideByZero = "Error: Divide by zero!";
inline constexpr const char* tooLarge = "Error: Result too large!";
inline constexpr const char* invalidInput = "Error: Invalid input!";
inline constexpr const char* baseConversion = "Base ";
} // namespace tape_text

/// The width in which a value is right-aligned.
inline constexpr int tapeValueWidth = 18;

/// The column behind which an operator stands.
inline constexpr int tapeOperatorColumn = 40;

/// Where the calculator's steps are written. Whether they are recorded is the tape's business.
class TapeWriter {
public:
    virtual ~TapeWriter() = default;

    virtual void write(const QString& text, TapeOptions options) = 0;
    virtual void writeLabel(TapeLabel label) = 0;

    /// Rewrites the latest line of the operator that follows a level.
    virtual void replaceOperator(int level, Operator previous, Operator replacement) = 0;
};

} // namespace nb::calc
