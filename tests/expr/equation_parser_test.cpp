/*
 * Parses equation text into its variables, its functions, a tidied equation and an error that is
 * empty on success. Variable and function names come back in lower case, whereas the tidied text
 * shows function names in upper case. replaceName is tested separately: it swaps one whole name
 * for a field name and leaves quoted text alone.
 */
#include "expr/equations/parser.h"

#include <gtest/gtest.h>

namespace nb::expr {
namespace {

TEST(Parser, ListsEachNameOnceInOrderOfFirstUse) {
    // A name directly before a parenthesis counts as a function, so a(b+c) does not list a. Only
    // plain numbers are left out: 2x and 1e3 are listed as names, and so is pi.
    const struct {
        const char* text;
        QStringList variables;
    } cases[] = {
        {"y = a*sin(b)+a", {"y", "a", "b"}},
        {"a*sin(b)+a", {"a", "b"}},
        {"(a+b)(c+d)", {"a", "b", "c", "d"}},
        {"Y = A + b + a", {"y", "a", "b"}},
        {"y = x > 1 and x < 5", {"y", "x"}},
        {"y = 'abc' + b", {"y", "b"}},
        {"y = 2x + 1e3", {"y", "2x", "1e3"}},
        {"y = a(b+c)", {"y", "b", "c"}},
        {"y = pi", {"y", "pi"}},
        {"y = cost*cos(x)", {"y", "cost", "x"}},
        // A comparison sign ends a function name.
        {"y = x>sqrt(z)", {"y", "x", "z"}},
        // And, or and not are operators as whole words only, however often.
        {"y = factor or x", {"y", "factor", "x"}},
        {"y = a and b and c", {"y", "a", "b", "c"}},
        {"y = android or organ", {"y", "android", "organ"}},
        {"y = not a", {"y", "a"}},
        {"y = a .and. .t.", {"y", "a"}},
        // Quoted text is skipped whole, punctuation and all.
        {"y = iif(x>0,'yes!','no')", {"y", "x"}},
        {"y = iif(x>0,\"it's\",'no')", {"y", "x"}},
    };
    for (const auto& c : cases) {
        const ParsedEquation parsed = parseEquation(c.text);
        ASSERT_TRUE(parsed.ok()) << c.text << ": " << parsed.error.toStdString();
        EXPECT_EQ(parsed.variables, c.variables) << c.text;
    }
}

TEST(Parser, UpperCasesOnlyTheNamesBeforeTheirParentheses) {
    // Each opening parenthesis outside quotes adds an entry to functions, an empty one where no
    // name stands before it. Five spaces between two groups become a multiplication sign, while
    // six are left as they are.
    const struct {
        const char* text;
        const char* shown;
        QStringList functions;
    } cases[] = {
        {"y = a*sin(b)+a", "y = a*SIN(b)+a", {"sin"}},
        {"y = basin + sin(x)", "y = basin + SIN(x)", {"sin"}},
        {"y = cost*cos(x)", "y = cost*COS(x)", {"cos"}},
        {"y = x>sqrt(z)", "y = x>SQRT(z)", {"sqrt"}},
        {"(a+b)     (c+d)", "(a+b)*(c+d)", {"", ""}},
        {"(a+b)      (c+d)", "(a+b)      (c+d)", {"", ""}},
        {"y = cAddBrackets('sin(x)')", "y = CADDBRACKETS('sin(x)')", {"caddbrackets"}},
    };
    for (const auto& c : cases) {
        const ParsedEquation parsed = parseEquation(c.text);
        ASSERT_TRUE(parsed.ok()) << c.text;
        EXPECT_EQ(parsed.equation, c.shown) << c.text;
        EXPECT_EQ(parsed.functions, c.functions) << c.text;
    }
}

TEST(Parser, ScansTheWholeTextBehindAParenthesis) {
    // The 55 repeats put 110 characters between the parenthesis and the last name, which must
    // still be found.
    const QString text = "y = sqrt(" + QStringLiteral("1+").repeated(55) + "late)";
    const ParsedEquation parsed = parseEquation(text);
    ASSERT_TRUE(parsed.ok());
    EXPECT_EQ(parsed.variables, QStringList({"y", "late"}));
}

TEST(Parser, SaysWhyItFailed) {
    auto nested = [](int count) {
        return "y = " + QString("(").repeated(count) + "a" + QString(")").repeated(count);
    };
    // The left side y counts as a name too, so the loop adds only count - 1 others: names(10) is y
    // with v1 to v9 and is the longest list accepted.
    auto names = [](int count) {
        QStringList terms;
        for (int k = 1; k < count; ++k)
            terms.append(QStringLiteral("v%1").arg(k));
        return "y = " + terms.join('+');
    };
    // One closing and one opening parenthesis pass even in the wrong order, as in a)+(b, and a
    // quoted parenthesis is not counted.
    const struct {
        QString text;
        QString error;
    } cases[] = {
        {"y = (a", "Likely unbalanced parenthesese"},
        {"y = a)+(b", ""},
        {nested(20), ""},
        {nested(21), "More than 20 parentheses"},
        {names(10), ""},
        {names(11), "More than 10 variables"},
        {"y = '(' + a", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseEquation(c.text).error, c.error) << c.text.toStdString();
}

TEST(Parser, ReplacesWholeNamesOutsideQuotedText) {
    // Letters and underscores beside a match make it part of a longer name, so ab and a_1 stay
    // when a is replaced.
    const struct {
        const char* text;
        const char* name;
        const char* result;
    } cases[] = {
        {"y = ab + a*b", "a", "y = ab + NV3*b"},
        {"y = a_1 + a", "a", "y = a_1 + NV3"},
        {"y = CADDBRACKETS('y')", "y", "NV3 = CADDBRACKETS('y')"},
        {"y = SIN(x) + sin", "sin", "y = SIN(x) + NV3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(replaceName(c.text, c.name, "NV3"), c.result) << c.text;
}

} // namespace
} // namespace nb::expr
