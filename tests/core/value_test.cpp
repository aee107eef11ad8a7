/*
 * Checks the building blocks that hold and pass values: typed values, object references, arrays
 * and signals. Misuse must raise an Error instead of giving a converted or default value. The
 * tests are independent of one another; Thing is a minimal Object for the reference test to point
 * to.
 */
#include "platform/core/array.h"
#include "platform/core/error.h"
#include "platform/core/signal.h"
#include "platform/core/value.h"

#include <gtest/gtest.h>

namespace nb {
namespace {

struct Thing : Object {
    bool hasMember(const QString&) override { return true; }
    Value member(const QString& name) override { return name; }
    void setMember(const QString&, const Value&) override {}
    Value callMember(const QString&, std::span<const Value>) override { return {}; }
};

TEST(Value, IsNeverCoerced) {
    EXPECT_EQ(Value(3).number(), 3.0);
    EXPECT_TRUE(Value("3").isText());
    EXPECT_THROW(Value("3").number(), Error);
    EXPECT_THROW(Value(1).flag(), Error);
    EXPECT_FALSE(Value(1) == Value(true));
}

TEST(ObjectRef, ReportsAnObjectThatHasGoneAndKeepsAnOwnedOneAlive) {
    auto thing = std::make_unique<Thing>();
    const ObjectRef borrowed(*thing);
    thing.reset();
    EXPECT_THROW(borrowed->member("a"), Error);

    const ObjectRef owner(std::make_shared<Thing>());
    EXPECT_EQ(owner->member("a").text(), "a");
    EXPECT_TRUE(owner == ObjectRef(*owner));
}

TEST(Array, CountsFromOneRowAfterRowAndRefusesWhatIsOutside) {
    Array array(2, 3);
    array.at(2, 1) = 7;
    // Position 4 is row 2, column 1, because row 1 fills positions 1 to 3.
    EXPECT_EQ(array.at(4).number(), 7);
    EXPECT_THROW(array.at(0), Error);
    EXPECT_THROW(array.at(1, 4), Error);
    EXPECT_THROW(array.resize(100'000, 100'000), Error);
}

TEST(Signal, SkipsAListenerThatAnEarlierOneDisconnected) {
    Signal<int> signal;
    int sum = 0;
    // Declared before the first listener, whose lambda captures it and cuts it off during the
    // call; the sum is then 2, not 202.
    Connection second;
    const Connection first = signal.connect([&](int n) {
        sum += n;
        second.disconnect();
    });
    second = signal.connect([&](int n) { sum += 100 * n; });
    signal(2);
    EXPECT_EQ(sum, 2);
}

} // namespace
} // namespace nb
