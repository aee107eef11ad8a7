/*
 * Checks the tables behind the calculator's function keys: their names, the values for which a key
 * is enabled, and the tooltips. A key is looked up by name, its domain is tested against flags
 * computed from the value and angle unit, and its tip is built from facts passed in by the caller.
 * No window is needed, because whether another key is enabled is answered by a callback.
 */
#include "calc/engine/value_flags.h"
#include "math/functions/key_tips.h"
#include "math/functions/page_keys.h"
#include "math/functions/top_keys.h"

#include <gtest/gtest.h>

#include <set>

namespace nb::math {
namespace {

using calc::AngleUnit;
using calc::ValueFlags;

TEST(FunctionKeys, EveryKeyHasOneNameAndCaption) {
    std::set<QString> names;
    for (const TopKey& key : topKeys()) {
        // Names are compared in lower case because lookup ignores case; two names differing only
        // in case would collide.
        EXPECT_TRUE(names.insert(QString(key.name).toLower()).second) << key.name;
        EXPECT_NE(QString(key.caption), "");
    }
    EXPECT_EQ(names.size(), 41u);
    // Both are pointers, so this asks for the same table entry, not just an equal one.
    EXPECT_EQ(findTopKey("SQRT"), findTopKey("SqRt"));
    EXPECT_EQ(findTopKey("nothing"), nullptr);
}

TEST(FunctionKeys, DomainsFollowTheValue) {
    struct Case {
        const char* key;
        double value;
        AngleUnit unit;
        bool enabled;
    };
    // The cases sit on the limits: ASIN still admits -1 but not 1.01, and ACosh admits 1 where
    // Atanh doesn't. Sec is off at 90 and 270 degrees, where the cosine is 0, and csc at 0 and
    // 180, where the sine is.
    const Case cases[] = {
        {"Ln", 0, AngleUnit::Radians, false},      {"Ln", 2, AngleUnit::Radians, true},
        {"SqRt", 0, AngleUnit::Radians, true},     {"SqRt", -1, AngleUnit::Radians, false},
        {"Tan", 0, AngleUnit::Radians, false},     {"ASIN", -1, AngleUnit::Radians, true},
        {"ASIN", 1.01, AngleUnit::Radians, false}, {"ACosh", 1, AngleUnit::Radians, true},
        {"Atanh", 1, AngleUnit::Radians, false},   {"Atanh", -0.5, AngleUnit::Radians, true},
        {"Sec", 90, AngleUnit::Degrees, false},    {"Sec", 180, AngleUnit::Degrees, true},
        {"csc", 180, AngleUnit::Degrees, false},   {"csc", 90, AngleUnit::Degrees, true},
        {"Sec", 270, AngleUnit::Degrees, false},   {"csc", 0, AngleUnit::Radians, false},
    };
    for (const Case& c : cases) {
        const TopKey* key = findTopKey(c.key);
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(admits(key->domain, ValueFlags::of(c.value, c.unit)), c.enabled)
            << c.key << " at " << c.value;
    }
}

TEST(FunctionKeys, TooltipsNameTheValueAndTheInverse) {
    bool lnEnabled = true;
    // The callback holds a reference to the flag, so changing the flag later changes the answer
    // for the same facts.
    const TipFacts facts{
        .text = "2", .value = 2, .inRadians = false, .isEnabled = [&](const char*) { return lnEnabled; }};
    EXPECT_EQ(topKeyTip(*findTopKey("Sin"), facts), "Click to calculate the Sine of \"2\"  Degrees");
    EXPECT_EQ(topKeyTip(*findTopKey("Sec"), facts), "Click to calculate the Sec of \"2\"  in Degrees\r -- Or "
                                                    "--\rRight-click to calculate the ArcSec of \"2\" ");
    EXPECT_EQ(topKeyTip(*findTopKey("Exp"), facts), "Click to calculate e raised to the power of \"2\" \r -- "
                                                    "Or --\rRight-click to calculate the natural log "
                                                    "of \"2\" ");
    lnEnabled = false;
    // With Ln disabled, the right-click half of the Exp tip disappears, because that click would
    // take the logarithm.
    EXPECT_EQ(topKeyTip(*findTopKey("Exp"), facts), "Click to calculate e raised to the power of \"2\" ");
    EXPECT_EQ(topKeyTip(*findTopKey("Round"), facts).section('\r', 0, 0),
              "Click to Round  \"2\"  to the nearest whole integer value");

    const TipFacts large{
        .text = "1234567.8", .value = 1234567.8, .isEnabled = [](const char*) { return true; }};
    // The limit shown is rounded and grouped: 1234567.8 becomes 1,234,568.
    EXPECT_TRUE(topKeyTip(*findTopKey("Prime"), large).contains("less than \"1,234,568\"\r -- OR --\r"));
    const TipFacts negative{.text = "--5", .value = -5, .isEnabled = [](const char*) { return true; }};
    // The upper bound is shown without a sign, even when the typed text starts with two.
    EXPECT_TRUE(topKeyTip(*findTopKey("Randx"), negative)
                    .startsWith("Click to Return a Random Integer between 1 and \"5\" "));
}

TEST(FunctionKeys, ConversionTipsGoBothWays) {
    EXPECT_EQ(conversionTip(" 1,200 ", "miles", "feet"),
              "Click to convert \"1,200\" miles to feet\r -- Or --\rRight-click to convert \"1,200\" feet to "
              "miles");
    EXPECT_EQ(conversionKeys(1).size(), 16u);
    EXPECT_EQ(conversionKeys(2).size(), 16u);
}

TEST(FunctionKeys, ScopeWordsAndNumbers) {
    // A scope may be given as a word or a number, regardless of case and outer blanks; an unknown
    // word falls back to 1.
    EXPECT_EQ(scopeOfWord("nz"), 4);
    EXPECT_EQ(scopeOfWord("2"), 2);
    EXPECT_EQ(scopeOfWord(" Un "), 3);
    EXPECT_EQ(scopeOfWord("other"), 1);
}

} // namespace
} // namespace nb::math
