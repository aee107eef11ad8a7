/*
 * Splits an equation's text into its functions and variables, and puts field names in place of
 * variable names. parseEquation normalises the text, checks the parentheses and lets readFunctions
 * build a working text without function names; readVariables then collects names from that text,
 * so the order of the two matters. Quoted text is left out of all these searches through
 * quotedCharacters. The first problem found is put in the error of the result, and reading stops
 * there.
 */
#include "expr/equations/parser.h"

#include <QRegularExpression>

#include <vector>

namespace nb::expr {
namespace {

bool isQuote(QChar character) {
    return character == u'\'' || character == u'"';
}

/// Marks every character of quoted text, the quotes included. An unclosed quote runs to the end.
std::vector<bool> quotedCharacters(const QString& text) {
    std::vector<bool> quoted(text.size(), false);
    QChar open;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Only the character that opened the text closes it, so the apostrophe in "it's" is
        // ordinary text.
        if (!open.isNull()) {
            quoted[i] = true;
            if (text[i] == open)
                open = QChar();
        } else if (isQuote(text[i])) {
            quoted[i] = true;
            open = text[i];
        }
    }
    return quoted;
}

bool isFunctionCharacter(QChar character) {
    // The dot lets a dotted name before a parenthesis be taken as one function name.
    return isWordCharacter(character) || character == u'.';
}

bool holdsLetter(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

QString normalised(const QString& text) {
    // Writes out the product between touching parentheses: "(A+1) (B)" becomes "(a+1)*(b)". Lower
    // case makes A and a the same variable and lets the word operators be matched in one spelling.
    static const QRegularExpression touching(QStringLiteral("\\) {0,5}\\("));
    return text.trimmed().toLower().replace(touching, QStringLiteral(")*("));
}

/// Finds the functions, upper-cases their names and leaves out the names and their "(".
bool readFunctions(ParsedEquation& parsed) {
    const QString& text = parsed.equation;
    const std::vector<bool> quoted = quotedCharacters(text);
    std::vector<bool> dropped(text.size(), false);
    QString shown = text;
    for (qsizetype open = 0; open < text.size(); ++open) {
        if (text[open] != u'(' || quoted[open])
            continue;
        // Checked before adding, so exactly the maximum is allowed and the next one fails.
        if (parsed.functions.size() == maxEquationParentheses) {
            parsed.error = QStringLiteral("More than %1 parentheses").arg(maxEquationParentheses);
            return false;
        }
        qsizetype end = open;
        // Steps back over spaces, so "sin (x)" still yields sin.
        while (end > 0 && text[end - 1] == u' ')
            --end;
        qsizetype start = end;
        while (start > 0 && !quoted[start - 1] && isFunctionCharacter(text[start - 1]))
            --start;
        // A parenthesis that only groups adds an empty name, so the list has one entry for each
        // opening parenthesis. "2*sin (x)+(y)" gives "sin" and "", the equation "2*SIN (x)+(y)"
        // and the working text "2* x)+y)".
        parsed.functions.append(text.mid(start, end - start));
        for (qsizetype i = start; i < end; ++i) {
            shown[i] = text[i].toUpper();
            dropped[i] = true;
        }
        dropped[open] = true;
    }
    parsed.working.clear();
    for (qsizetype i = 0; i < text.size(); ++i)
        if (!dropped[i])
            parsed.working.append(text[i]);
    // Has to come last: text refers to parsed.equation, and the loops above need it unchanged.
    parsed.equation = shown;
    return true;
}

bool addVariable(ParsedEquation& parsed, const QString& name) {
    // Plain numbers and repeated names are passed over as success; false is kept for too many
    // variables.
    if (name.isEmpty() || !holdsLetter(name) || parsed.variables.contains(name))
        return true;
    if (parsed.variables.size() == maxEquationVariables) {
        parsed.error = QStringLiteral("More than %1 variables").arg(maxEquationVariables);
        return false;
    }
    parsed.variables.append(name);
    return true;
}

/// A run of words may hold the operators and, or and not; the names between them stay whole.
bool addNames(ParsedEquation& parsed, const QString& run) {
    static const QRegularExpression word(QStringLiteral("\\S+"));
    static const QStringList operators{QStringLiteral("and"), QStringLiteral("or"), QStringLiteral("not")};
    qsizetype start = -1;
    qsizetype end = -1;
    // Cuts the name from the run itself, so spaces between its words stay and those around it go.
    // "unit price and tax" gives "unit price" and "tax". With no name begun it reports success,
    // which covers a run that starts or ends with an operator.
    auto flush = [&] { return start < 0 || addVariable(parsed, run.mid(start, end - start)); };
    for (const QRegularExpressionMatch& match : word.globalMatch(run)) {
        if (operators.contains(match.captured())) {
            if (!flush())
                return false;
            start = -1;
        } else {
            if (start < 0)
                start = match.capturedStart();
            end = match.capturedEnd();
        }
    }
    return flush();
}

/// The dotted words of logic: .t., .f., .and., .or., .not.
qsizetype dottedWordLength(const QString& text, qsizetype at) {
    static const QRegularExpression dotted(QStringLiteral("\\.(t|f|and|or|not)\\."));
    // Anchored, so a match must begin exactly at the given position and a later dotted word is not
    // reported here.
    const QRegularExpressionMatch match = dotted.match(text, at, QRegularExpression::NormalMatch,
                                                       QRegularExpression::AnchorAtOffsetMatchOption);
    return match.hasMatch() ? match.capturedLength() : 0;
}

bool readVariables(ParsedEquation& parsed) {
    const QString& text = parsed.working;
    const std::vector<bool> quoted = quotedCharacters(text);
    qsizetype i = 0;
    while (i < text.size()) {
        if (quoted[i]) {
            ++i;
        } else if (const qsizetype dotted = dottedWordLength(text, i)) {
            // Without this skip the t in .t. would be read as a variable.
            i += dotted;
        } else if (isWordCharacter(text[i])) {
            qsizetype end = i;
            while (end < text.size() && !quoted[end] && (isWordCharacter(text[end]) || text[end] == u' '))
                ++end;
            if (!addNames(parsed, text.mid(i, end - i)))
                return false;
            i = end;
        } else {
            ++i;
        }
    }
    return true;
}

} // namespace

bool isWordCharacter(QChar character) {
    // The dot is left out, so 2.5 is read as the runs 2 and 5, and addVariable drops both for
    // having no letter.
    return character.isLetterOrNumber() || character == u'_';
}

ParsedEquation parseEquation(const QString& text) {
    ParsedEquation parsed;
    parsed.equation = normalised(text);
    parsed.working = parsed.equation;
    const std::vector<bool> quoted = quotedCharacters(parsed.equation);
    qsizetype balance = 0;
    for (qsizetype i = 0; i < parsed.equation.size(); ++i)
        if (!quoted[i] && (parsed.equation[i] == u'(' || parsed.equation[i] == u')'))
            balance += parsed.equation[i] == u'(' ? 1 : -1;
    if (balance != 0) {
        parsed.error = QStringLiteral("Likely unbalanced parenthesese");
        return parsed;
    }
    if (readFunctions(parsed))
        readVariables(parsed);
    return parsed;
}

QString replaceName(const QString& text, const QString& name, const QString& field) {
    const QString wanted = name.trimmed();
    // An empty name would match at each unquoted place without moving on, and the loop below would
    // not end.
    if (wanted.isEmpty())
        return text;
    QString result;
    const std::vector<bool> quoted = quotedCharacters(text);
    qsizetype i = 0;
    while (i < text.size()) {
        const bool before = i > 0 && isWordCharacter(text[i - 1]);
        const qsizetype after = i + wanted.size();
        // The name must stand alone: replacing x by f1 in "x+max*x1" gives "f1+max*x1". Case
        // counts, so a lower-case variable does not match a function name that readFunctions has
        // put in capitals.
        if (!quoted[i] && !before && QStringView(text).mid(i).startsWith(wanted) &&
            (after >= text.size() || !isWordCharacter(text[after]))) {
            // The field goes into a separate result and is not searched again, so it may itself
            // contain the name.
            result.append(field);
            i = after;
        } else {
            result.append(text[i++]);
        }
    }
    return result;
}

} // namespace nb::expr
