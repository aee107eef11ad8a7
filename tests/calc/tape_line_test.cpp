/*
 * Checks how a text written to the tape becomes a line with a kind, a label and a value, how Time
 * mode words the times in it, and how a line turns into HTML. A label may be written ahead of its
 * value; the caller then holds it in pendingLabel between two calls.
 */
#include "calc/tape/markup.h"
#include "calc/tape/tape_line.h"
#include "calc/tape/time_wording.h"

#include <gtest/gtest.h>

namespace nb::calc {
namespace {

using enum LineKind;

TEST(TapeLine, AWrittenTextGetsItsKind) {
    // Each line is its kind, its label and its value, with outer blanks taken off. A label ends at
    // the equals sign outside its brackets, so Mem(a=b) stays in one piece. Text that fits no
    // other kind counts as a number, even the heading of a mode.
    const std::pair<const char*, TapeLine> cases[] = {
        {"[CLR]", {Clear}},
        {"[New Calc]", {NewCalculation}},
        {"=", {Result}},
        {"Error: Divide by zero!", {Error, "", "Error: Divide by zero!"}},
        {"03/07/2026::14:05:09", {DateTime, "", "03/07/2026::14:05:09"}},
        {"[L2]      *", {LabelAndValue, "[L2]", "*"}},
        {R"([L2]  Op "+" replaced by:    -)", {ReplacedOperator, R"([L2]  Op "+" replaced by:)", "-"}},
        {"~", {Operator, "", "~"}},
        {"(     ", {Operator, "", "("}},
        {"      -2.5", {Number, "", "-2.5"}},
        {"5! =   120", {Number, "", "5! =   120"}},
        {"Mem(a=b) =   7", {LabelAndValue, "Mem(a=b)", "7"}},
        {"----- Time Mode -----", {Number, "", "----- Time Mode -----"}},
        {"", {Number}},
    };
    for (const auto& [text, line] : cases) {
        // A new label for every case, so that one left open cannot join the next text.
        QString pendingLabel;
        EXPECT_EQ(classifyWritten(text, false, pendingLabel), line) << text;
    }
}

TEST(TapeLine, AnOpenLabelWaitsForItsValue) {
    QString pendingLabel;
    // The open text gives no line yet. The next text completes it and must empty the label, or a
    // later value would get it again.
    EXPECT_EQ(classifyWritten("Sqrt(16) = ", true, pendingLabel), std::nullopt);
    EXPECT_EQ(classifyWritten("    4", false, pendingLabel), (TapeLine{LabelAndValue, "Sqrt(16)", "4"}));
    EXPECT_TRUE(pendingLabel.isEmpty());
}

TEST(TapeLine, AWholeTapeDropsSeparatorsAndItsFirstClear) {
    const std::vector<TapeLine> expected{
        {LabelAndValue, "5!", "120"}, {Clear}, {DateTime, "", "[Mark]—— 03/07/2026::14:05:09"}};
    // The rules of the dash and the blank text go, as does the first clear; the second one stays.
    // Unlike a single written text, 5! = 120 is split into label and value here.
    EXPECT_EQ(classifyTape({"———", "[CLR]", "5! =   120", " ", "[CLR]", "[Mark]—— 03/07/2026::14:05:09"}),
              expected);
}

TEST(TapeLine, TimeModeWordsTimes) {
    // The digits after the point are minutes, not a fraction: 1.3 is 30 minutes past one, and
    // 1.456 is cut to 45. Numbers inside a label or after leading blanks are left alone.
    const std::pair<const char*, const char*> cases[] = {
        {"12", "12 hr 00 min"},
        {"1.3", "1 hr 30 min"},
        {"1.456", "1 hr 45 min"},
        {".5", "0 hr 50 min"},
        {"   1.30", "   1.30"},
        {"[L1]   +", "[L1]   +"},
        {"2 Modes", "2 Modes"},
        {"Mem(3)[0.45]+ = 2.15", "Mem(3)[0.45]+ = 2 hr 15 min"},
        {"Mem(3) =  -0.20", "Mem(3) =  -0 hr 20 min"},
        {"Mem(0.45) =", "Mem(0.45) ="},
    };
    for (const auto& [text, worded] : cases)
        EXPECT_EQ(inHoursAndMinutes(text).toStdString(), worded);
}

TEST(TapeMarkup, TheLabelChoosesTheClasses) {
    const std::pair<const char*, const char*> cases[] = {{"mem Count", "lbl ires_lbl"},
                                                         {"IRes", "val ires_val"},
                                                         {"[L3]", "lbl lbl_op"},
                                                         {"Amount", "lbl conv_lbl"}};
    for (const auto& [label, classes] : cases)
        EXPECT_TRUE(markupOf({LabelAndValue, label, "1"}).contains(classes)) << label;
}

TEST(TapeMarkup, TextsAreEscaped) {
    // The %1 must come through unchanged. Filling in a template with one arg call after another
    // would take it for a place to fill.
    EXPECT_EQ(markupOf({Number, "", R"(<i>&"'%1)"}).toStdString(),
              "<div class='number'>&lt;i&gt;&amp;&quot;&#39;%1</div>");
    EXPECT_FALSE(markupOf({LabelAndValue, "a<i>b", "<i>"}).contains("<i>"));
}

} // namespace
} // namespace nb::calc
