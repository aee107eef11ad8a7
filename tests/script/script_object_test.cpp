/*
 * Exercises objects whose members are reached by name in any case: bound variables, computed
 * properties, fallbacks, children built on demand and methods. Several cases turn on lifetime,
 * where an object goes while another refers to it or while its own method runs.
 */
#include "platform/script/script_object.h"

#include "script/failure.h"

#include <gtest/gtest.h>

namespace nb {
namespace {

TEST(ScriptObject, PropertiesConvertAndRefuse) {
    int level = 1;
    ScriptObject object;
    object.addVariable("Level", level);
    object.addProperty("Twice", [&] { return 2 * level; });

    // The bound variable is an int, so 4.5 is stored as 4 and Twice gives 8.
    object.setMember("LEVEL", 4.5);
    EXPECT_EQ(object.member("twice"), Value(8));
    EXPECT_EQ(failureOf([&] { object.setMember("Level", "a"); }),
              "The value for Level must be a number, not a text.");
    EXPECT_EQ(failureOf([&] { object.setMember("Twice", 1); }), "The member 'TWICE' cannot be set.");
    EXPECT_EQ(failureOf([&] { object.member("Other"); }), "The object has no member 'OTHER'.");
}

TEST(ScriptObject, AFallbackAnswersOnlyWhileItLives) {
    ScriptObject object;
    auto other = std::make_unique<ScriptObject>();
    other->addValue("Tag", 1);
    object.addFallback(*other);

    // The object has no Tag of its own, so the write lands in the fallback.
    object.setMember("Tag", "a");
    EXPECT_EQ(other->member("Tag"), Value("a"));
    other.reset();
    EXPECT_FALSE(object.hasMember("Tag"));
}

TEST(ScriptObject, ALazyChildIsBuiltOnceWhenAskedFor) {
    ScriptObject object;
    ScriptObject page;
    int builds = 0;
    object.addLazyChild("Page", [&]() -> ObjectRef {
        ++builds;
        return page;
    });

    EXPECT_TRUE(object.hasMember("Page"));
    EXPECT_EQ(builds, 0);
    EXPECT_EQ(object.member("Page"), object.member("Page"));
    EXPECT_EQ(builds, 1);
}

TEST(ScriptObject, AMethodMayDestroyItsObject) {
    auto object = std::make_unique<ScriptObject>();
    // The reset destroys the object this function was added to, and farewell is read only
    // afterwards. The call must therefore keep the function and its captures alive until it
    // returns.
    object->addMethod("Release()", [&object, farewell = QString("gone")] {
        object.reset();
        return farewell;
    });
    EXPECT_EQ(callMethod(*object, "Release"), Value("gone"));
}

} // namespace
} // namespace nb
