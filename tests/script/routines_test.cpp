/*
 * Registers C++ functions as script routines and calls them by name with script values, to pin
 * down how arguments and results are converted. The fixture gives each test a fresh table holding
 * one routine, whose signature text supplies the argument names that the error messages quote.
 * Some tests add further routines to that table to see how they are listed and replaced.
 */
#include "platform/script/routines.h"

#include "platform/core/array.h"
#include "script/failure.h"

#include <gtest/gtest.h>

namespace nb {
namespace {

enum class Side { Left = 1, Right };

QString pad(const QString& text, std::optional<int> width, bool right) {
    return right ? text.rightJustified(width.value_or(3)) : text.leftJustified(width.value_or(3));
}

struct RoutinesTest : testing::Test {
    RoutinesTest() { texts.add("Pad(text, width, right)", pad, "Pads a text."); }

    Routines routines;
    // Initialised from the table above, so it must stay declared after it.
    const Routines::Category texts = routines.category("Texts");
};

TEST_F(RoutinesTest, LeftOutArgumentsAreAbsentOrFalse) {
    EXPECT_EQ(routines.call("pad", {"a"}), Value("a  "));
    // A fraction is cut off, not rounded: 2.9 pads to 2 characters.
    EXPECT_EQ(routines.call("PAD", {"a", 2.9}), Value("a "));
    // A false in the place of an optional number counts as left out, so the width falls back to 3.
    EXPECT_EQ(routines.call("Pad", {"a", false, true}), Value("  a"));
}

TEST_F(RoutinesTest, ErrorsNameRoutineAndArgument) {
    EXPECT_EQ(failureOf([&] { routines.call("Pad"); }), "Argument 'text' of Pad() is missing.");
    EXPECT_EQ(failureOf([&] {
                  routines.call("Pad", {"a", "b"});
              }),
              "Argument 'width' of Pad() must be a number, not a text.");
    EXPECT_EQ(failureOf([&] {
                  routines.call("Pad", {"a", 1e12});
              }),
              "Argument 'width' of Pad() is out of range.");
    EXPECT_EQ(failureOf([&] {
                  routines.call("Pad", {"a", 1, true, 4});
              }),
              "Too many arguments for Pad(), which takes 3.");
    // A name without a routine is taken for a script file in lower case, hence an error about a
    // file.
    EXPECT_EQ(failureOf([&] { routines.call("Abc"); }), "File 'abc.prg' does not exist");
}

TEST_F(RoutinesTest, ConvertsEveryKindOfParameterAndResult) {
    texts.add(
        "Fill(array, value)", [](Array& array, const Value& value) { array.fill(value); }, "");
    // An enumeration travels as its number: 1 arrives as Left, and Right goes back as 2.
    texts.add(
        "Other(side)", [](Side side) { return side == Side::Left ? Side::Right : Side::Left; }, "");
    // The last parameter collects whatever follows the first, so three arguments give a count of
    // 2.
    texts.add(
        "Count(first, others)", [](double, Arguments others) { return others.size(); }, "");
    texts.add(
        "Green(color)", [](const QColor& color) { return QColor(0, color.green(), 0); }, "");
    texts.add(
        "Echo(flag)", [](std::optional<bool> flag) { return flag; }, "");

    const auto array = std::make_shared<Array>(2);
    // A function that returns nothing gives true to the script. Elements count from 1, so at(2) is
    // the last of the two.
    EXPECT_EQ(routines.call("Fill", {array, 7}), Value(true));
    EXPECT_EQ(array->at(2), Value(7));
    EXPECT_EQ(routines.call("Other", {1}), Value(2));
    EXPECT_EQ(routines.call("Count", {1, "a", "b"}), Value(2));
    EXPECT_EQ(routines.call("Green", {0x112233}), Value(0x2200));
    EXPECT_EQ(routines.call("Echo", {false}), Value(false));
    EXPECT_TRUE(routines.call("Echo").isNull());
}

TEST_F(RoutinesTest, ListsTheLatestOfEachName) {
    routines.category("Numbers").add(
        "Add(a,b)", [](double a, double b) { return a + b; }, "Adds.");
    texts.add(
        "PAD()", [] {}, "Replaced.");

    const auto all = routines.all();
    // Three were added, but names ignore case, so PAD took the place of Pad.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->signature(), "Add(a, b)");
    EXPECT_EQ(all[1]->help, "Replaced.");
    EXPECT_EQ(routines.categories(), QStringList({"Texts", "Numbers"}));
}

TEST_F(RoutinesTest, DropsAHeadingWhoseOnlyRoutineMovedToAnother) {
    routines.category("Travel").add(
        "Route(a)", [](double a) { return a; }, "Goes.");
    routines.category("Web").add(
        "Route(a)", [](double a) { return a; }, "Goes by the web.");
    // Adding Route again moves it to Web and leaves Travel empty, so that heading goes. Texts
    // stays because it still holds Pad.
    EXPECT_EQ(routines.categories(), QStringList({"Texts", "Web"}));
    EXPECT_EQ(routines.find("Route")->category, "Web");
}

} // namespace
} // namespace nb
