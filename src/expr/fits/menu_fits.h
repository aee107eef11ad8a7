#pragma once

#include "expr/fits/curves.h"

#include <QString>

#include <optional>

namespace nb::tools {
struct Suite;
}

namespace nb::expr {

/// The menu's fits come in the present form, which keeps an error column and tells the average
/// error, and in an earlier form without either, which scripts reach by names beginning "Earlier".
enum class FitForm { WithErrors, Earlier };

/// The curve-fit menu and its fits over the table `CalcSubset`, whose rows are points at their
/// cell numbers.
class MenuFits {
public:
    MenuFits(const tools::Suite& suite, FitForm form) : suite_(suite), form_(form) {}

    /// What a fit came to: the text that scripts are given, and why it was refused, if it was.
    struct Answer {
        QString text;
        std::optional<FitRefusal> refusal{};
    };

    /// Fits and writes the fit's table. Gives "equation|average error" (the earlier form: the
    /// equation alone), "NEG" for a value that the curve cannot take, or "" when it cannot be fitted.
    /// A fit whose values no table can hold writes nothing.
    Answer attempt(CurveKind kind, int degree = 1) const;
    QString fit(CurveKind kind, int degree = 1) const { return attempt(kind, degree).text; }
    /// Tells the fit, copies its equation, and charts its table. `allMemory` only words the texts.
    bool display(const QString& tableName, const QString& caption, const QString& result,
                 bool allMemory) const;
    /// Tells why a fit was refused.
    void showRefusal(const QString& result, const QString& shortWord) const;
    /// Fits, then displays or refuses: what a bar of the menu does.
    void run(CurveKind kind, int degree, bool allMemory) const;
    /// The menu at the pointer: "Polynomial" with its six degrees, "Exponential", "Logarithmic", "Power".
    void showMenu(bool allMemory) const;

private:
    const tools::Suite& suite_;
    FitForm form_;
};

} // namespace nb::expr
