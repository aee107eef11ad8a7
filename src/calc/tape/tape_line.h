#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace nb::calc {

/// What a line of the styled tape is. The numbers are stored, so new kinds go at the end.
enum class LineKind {
    Number,
    DateTime,
    Clear,
    NewCalculation,
    Result,
    ReplacedOperator,
    Operator,
    Error,
    Mark,
    LabelAndValue,
    Heading, ///< The time stamp that a tape begins with.
};

/// A line of the styled tape.
struct TapeLine {
    LineKind kind = LineKind::Number;
    QString label = {};
    QString value = {};

    bool operator==(const TapeLine&) const = default;
};

/// What a label stands for, which decides how its line is set.
enum class LabelRole { Level, InterimOrMemory, Function };

/// Ends each line of the tape text.
inline constexpr QChar tapeLineEnd = u'\r';

/// What the separators of the tape are drawn with.
inline constexpr QChar tapeDash = u'—';

/// What a mark begins with.
inline constexpr const char* markTag = "[Mark]";

LabelRole roleOf(const QString& label);

/// Whether an operator line's value is a bracket.
bool isBracket(const QString& value);

/// The kind that scripts call "CLR", "LABELVAL" and so on; a number for any other name.
LineKind lineKindNamed(const QString& name);

/// The line that a text makes as it is written. A text that is left open and holds "=" makes none:
/// it waits in `pendingLabel` for the next text, its value.
std::optional<TapeLine> classifyWritten(const QString& text, bool leftOpen, QString& pendingLabel);

/// The lines that a whole tape text makes.
std::vector<TapeLine> classifyTape(const QStringList& lines);

/// Whether a line of the tape text records the operator that follows a level.
bool isOperatorLineOf(const QString& line, const QString& level);

/// What an operator line becomes when its operator is replaced.
QString replacedOperatorLine(const QString& line, const QString& previous, const QString& replacement);

} // namespace nb::calc
