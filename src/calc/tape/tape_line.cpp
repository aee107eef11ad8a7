/*
 * Sorts the texts of the tape into kinds, which decide how the styled tape sets them.
 * classifyWritten takes texts one at a time as they are written and may hold a label back, while
 * classifyTape takes a whole tape that is read back. Both try the fixed marks first and then fall
 * back to labelled values and plain numbers. replacedOperatorLine writes a form that levelLine
 * recognises by the same words, so the two have to change together.
 */
#include "calc/tape/tape_line.h"

#include "calc/engine/tape_writer.h"
#include "platform/core/text.h"

#include <utility>

namespace nb::calc {
namespace {

constexpr const char* levelTagStart = "[L";
constexpr int levelTagLength = 4;
constexpr const char* replacedBy = "replaced by:";

bool startsLikeNumber(const QString& text) {
    return !text.isEmpty() && (text.front().isDigit() || text.front() == '-' || text.front() == '.');
}

// Splits `[L2]  Op "+" replaced by:   *` into the label `[L2]  Op "+" replaced by:` and the value
// `*`. The words searched for hold a blank themselves, so a last blank is found. Without them, all
// that follows the tag is the value.
TapeLine levelLine(const QString& text) {
    const qsizetype tagEnd = text.indexOf(']') + 1;
    const QString tag = text.left(tagEnd);
    const QString rest = trimBlanks(text.mid(tagEnd));
    if (!rest.contains(replacedBy))
        return {LineKind::LabelAndValue, tag, rest};
    const qsizetype lastBlank = rest.lastIndexOf(' ');
    return {LineKind::ReplacedOperator, tag + "  " + trimBlanks(rest.left(lastBlank)),
            rest.mid(lastBlank + 1)};
}

// Cuts at the last "=", so "a=b=5" gives the label "a=b" and the value "5". Callers make sure that
// there is one.
TapeLine labelledLine(const QString& text) {
    const qsizetype equals = text.lastIndexOf('=');
    return {LineKind::LabelAndValue, trimBlanks(text.left(equals)), trimBlanks(text.mid(equals + 1))};
}

/// The line of a text that is known by a fixed mark; nothing for numbers and labelled values.
std::optional<TapeLine> markedLine(const QString& text) {
    if (text.startsWith(tape_text::clear))
        return TapeLine{LineKind::Clear};
    if (text.startsWith(tape_text::newCalculation))
        return TapeLine{LineKind::NewCalculation};
    if (text == "=")
        return TapeLine{LineKind::Result};
    if (text.startsWith("Error:"))
        return TapeLine{.kind = LineKind::Error, .value = text};
    if (text.contains('/') && text.contains("::"))
        return TapeLine{.kind = LineKind::DateTime, .value = text};
    if (text.startsWith(levelTagStart))
        return levelLine(text);
    // An empty text counts as contained in any string, so without the first test a blank line
    // would become an operator.
    if (!text.isEmpty() && QLatin1String("+-*/~").contains(text))
        return TapeLine{.kind = LineKind::Operator, .value = text};
    if (text == ")" || text.startsWith('('))
        return TapeLine{.kind = LineKind::Operator, .value = text.left(1)};
    return std::nullopt;
}

} // namespace

LabelRole roleOf(const QString& label) {
    if (label.startsWith(levelTagStart))
        return LabelRole::Level;
    if (label.startsWith("IRes", Qt::CaseInsensitive) || label.startsWith("Mem", Qt::CaseInsensitive))
        return LabelRole::InterimOrMemory;
    return LabelRole::Function;
}

bool isBracket(const QString& value) {
    return value == "(" || value == ")";
}

// Names are compared exactly, capitals included. Heading is not in the list, so no name leads to
// it.
LineKind lineKindNamed(const QString& name) {
    constexpr std::pair<const char*, LineKind> kinds[] = {
        {"DATETIME", LineKind::DateTime},
        {"CLR", LineKind::Clear},
        {"NEWCALC", LineKind::NewCalculation},
        {"RESULT", LineKind::Result},
        {"REPOP", LineKind::ReplacedOperator},
        {"OPERATOR", LineKind::Operator},
        {"ERROR", LineKind::Error},
        {"MARK", LineKind::Mark},
        {"LABELVAL", LineKind::LabelAndValue},
    };
    for (const auto& [known, kind] : kinds) {
        if (name == known)
            return kind;
    }
    return LineKind::Number;
}

std::optional<TapeLine> classifyWritten(const QString& text, bool leftOpen, QString& pendingLabel) {
    const QString trimmed = trimBlanks(text);
    // A waiting label takes the next text whatever it looks like, even an operator. The exchange
    // empties the label in the same step, so it is used once.
    if (!pendingLabel.isEmpty())
        return TapeLine{LineKind::LabelAndValue, std::exchange(pendingLabel, {}), trimmed};
    // "Rate =" left open stores "Rate" and makes no line; "12.50" written next then gives the
    // labelled line "Rate", "12.50".
    if (leftOpen && trimmed.contains('=')) {
        pendingLabel = labelledLine(trimmed).label;
        return std::nullopt;
    }
    if (const auto line = markedLine(trimmed))
        return line;
    if (trimmed.contains('=') && !startsLikeNumber(trimmed))
        return labelledLine(trimmed);
    return TapeLine{.value = trimmed};
}

std::vector<TapeLine> classifyTape(const QStringList& lines) {
    std::vector<TapeLine> classified;
    bool clearIsFirst = true;
    for (const QString& padded : lines) {
        const QString text = trimBlanks(padded);
        // Drops the separators, and empty lines too, because for them both counts are 0.
        if (text.count(tapeDash) == text.size())
            continue;
        // The exchange runs just for lines that start with the clear text: the first of them is
        // left out, later ones are kept.
        if (text.startsWith(tape_text::clear) && std::exchange(clearIsFirst, false))
            continue;
        if (const auto line = markedLine(text))
            classified.push_back(*line);
        else
            classified.push_back(text.contains('=') ? labelledLine(text) : TapeLine{.value = text});
    }
    return classified;
}

bool isOperatorLineOf(const QString& line, const QString& level) {
    return line.startsWith(levelTagStart + level);
}

// Keeps just the level tag of the old line, so a line whose operator was replaced before is
// rewritten rather than extended.
QString replacedOperatorLine(const QString& line, const QString& previous, const QString& replacement) {
    const QString note = QString(R"(%1  Op "%2" %3)").arg(line.left(levelTagLength), previous, replacedBy);
    return padRight(note, tapeOperatorColumn) + replacement;
}

} // namespace nb::calc
