/*
 * Checks the functions that treat a calculation history as plain text: splitting it into lines,
 * adding a line at either end, reversing the order and reading a result back by its line number.
 * The tests pass literal strings and compare the returned text or value, so they need no program
 * or table. The last one checks the wording of function errors.
 */
#include "expr/freeform/freeform_routines.h"
#include "expr/freeform/history_text.h"

#include <gtest/gtest.h>

namespace nb::expr {
namespace {

TEST(HistoryText, SplitsAtEveryKindOfBreakAndCountsWrappedLines) {
    // A closing break ends its line instead of opening an empty one, and "\r\n" counts as one
    // break, so four breaks give four lines.
    EXPECT_EQ(historyLines("a\rb\nc\r\nd\r"), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(historyLines("a\r\rb"), (QStringList{"a", "", "b"}));
    EXPECT_EQ(historyLines(""), QStringList{});
    // 65 characters still fit one row; the 66th opens a second.
    EXPECT_EQ(wrappedLineCount(QString(65, 'x') + "\r"), 1);
    EXPECT_EQ(wrappedLineCount(QString(66, 'x') + "\r"), 2);
    // Three lines, one of 80 characters: the next line is numbered 5.
    EXPECT_EQ(wrappedLineCount("1]  1 = 1\r2]  " + QString(76, '1') + "\r3]  3 = 3\r") + 1, 5);
}

TEST(HistoryText, AddsLinesAtTheChosenEndAndReversesThemBackAndForth) {
    const QString line = historyLine(12, "  2^10 ", "1,024");
    EXPECT_EQ(line, "12]  2^10 = 1,024");
    EXPECT_EQ(withLine("1]  a = 1\r", line, Sequence::AtBottom), "1]  a = 1\r" + line + "\r");
    EXPECT_EQ(withLine("1]  a = 1\r", line, Sequence::AtTop), line + "\r1]  a = 1\r");
    const QString text = "1]  a = 1\r2]  b = 2\r3]  c = 3\r";
    EXPECT_EQ(reversedHistory(text), "3]  c = 3\r2]  b = 2\r1]  a = 1\r");
    EXPECT_EQ(reversedHistory(reversedHistory(text)), text);
}

TEST(HistoryText, ReadsTheResultBehindTheEntryOfALineFoundByItsNumber) {
    const QString longText = QString(30, 'w');
    const QString text = "1]  3>=2 = 1\r2]  3-10 = -7\r3]  1E20*3 = 3.000E+20\r13]  2 = 2\r"
                         "4]  \"" +
                         longText + "\" = \"" + longText +
                         "\"\r"
                         "5]  \"a\" + \" = \" + \"b\" = \"a = b\"\r6]  1234567 = 1,234,567\r"
                         "86]  x = 42\r7]  DATE()\r";
    const struct {
        int line;
        Value expected;
    } cases[] = {
        {1, Value(1.0)},     {2, Value(-7.0)},      {3, Value(3e20)},  {13, Value(2.0)}, {4, Value(longText)},
        {5, Value("a = b")}, {6, Value(1234567.0)}, {86, Value(42.0)}, {7, Value(0.0)},  {99, Value(0.0)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lineValue(text, c.line), c.expected) << c.line;
    // Once the user has edited it, lines end in "\n", and a number inside a line is no line's.
    EXPECT_EQ(lineValue("1]  \"2] x\" = \"2] x\"\n2]  b = 5\n", 2), Value(5.0));
}

TEST(HistoryText, AFinderTakesTheFirstLineOfANumberWrittenAsNumbersAre) {
    // Number 2 occurs twice and the first line wins. "+3]" is not how 3 is written, so looking for
    // 3 gives 0.
    const LineFinder finder("2]  a = 1\r12]  b = 2\n2]  c = 3\r\n012]  d = 4\r-1]  e = 5\r+3]  f = 6\r");
    EXPECT_EQ(finder.lineValue(2), Value(1.0));
    EXPECT_EQ(finder.lineValue(12), Value(2.0));
    EXPECT_EQ(finder.lineValue(-1), Value(5.0));
    EXPECT_EQ(finder.lineValue(3), Value(0.0));
    EXPECT_EQ(LineFinder().lineValue(1), Value(0.0));
}

TEST(FunctionErrors, NameTheMissingFunctionInPlaceOfItsFile) {
    // The file name loses its extension, is set in capitals and gets parentheses; other messages
    // come back unchanged.
    EXPECT_EQ(functionErrorText("File 'sine.prg' does not exist"), "Function 'SINE()' does not exist");
    EXPECT_EQ(functionErrorText("Division by zero."), "Division by zero.");
}

} // namespace
} // namespace nb::expr
