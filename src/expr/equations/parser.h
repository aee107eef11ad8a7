#pragma once

#include <QString>
#include <QStringList>

namespace nb::expr {

/// What reading an equation found: its names, its functions and the text to show.
struct ParsedEquation {
    /// Why the equation could not be read, or empty when it could.
    QString error;
    /// The equation in lower case with ")(" made ")*(" and each function name in upper case.
    QString equation;
    /// The equation without its function names and opening parentheses.
    QString working;
    /// The variables in lower case, in order of first use; the first is the result.
    QStringList variables;
    /// One entry per opening parenthesis, lower case; empty for a grouping parenthesis.
    QStringList functions;

    bool ok() const { return error.isEmpty(); }
};

/// The most variables an equation has, the result included, and the most opening parentheses.
inline constexpr int maxEquationVariables = 10;
inline constexpr int maxEquationParentheses = 20;

/// Reads an equation such as "y = a*sin(b)+a". A name directly before "(" is a function; any
/// other run of letters, digits, "_" and inner blanks that holds a letter is a variable. Quoted
/// text, numbers and the words and, or, not, .t. and .f. are not variables.
ParsedEquation parseEquation(const QString& text);

/// Replaces each whole-word use of `name` outside quoted text by `field`, case-sensitively.
QString replaceName(const QString& text, const QString& name, const QString& field);

/// Whether a character can stand inside a word: a letter, a digit or "_".
bool isWordCharacter(QChar character);

} // namespace nb::expr
