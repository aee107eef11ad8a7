/*
 * Works a calculator through the script object that exposes it and compares what both sides see.
 * Keys pressed on the calculator show up in the object's members, and calls on the object change
 * the calculator, since the fixture binds both to one engine.
 */
#include "keyed_calculator.h"

#include "calc/scripting/engine_members.h"
#include "platform/core/error.h"
#include "platform/script/script_object.h"

namespace nb::calc {
namespace {

class EngineMembers : public testing::Test {
protected:
    EngineMembers() {
        addEngineProperties(object, keyed.calculator);
        addEngineMethods(object, keyed.calculator);
    }

    Value call(const QString& name, std::initializer_list<Value> arguments = {}) {
        return callMethod(object, name, arguments);
    }

    // Declared before the object, so it is destroyed after the object whose members reach into it.
    KeyedCalculator keyed;
    ScriptObject object;
};

TEST_F(EngineMembers, ShowTheStacksWhileAnEntryIsTyped) {
    keyed.press("2 * ( 3 + 1000");
    EXPECT_EQ(object.member("ValLevel"), Value(3));
    EXPECT_EQ(object.member("OpNdx"), Value(4));
    EXPECT_EQ(object.member("rpoffset"), Value(1));
    EXPECT_EQ(call("OpStack", {3, 2}), Value("L2"));
    EXPECT_EQ(call("OpStack", {4, 3}), Value(3));
    EXPECT_EQ(call("OpStack", {5, 1}), Value(""));
    EXPECT_EQ(call("ValueStack", {3, 1}), Value("1000"));
    EXPECT_EQ(call("ValueStack", {3, 2}), Value(0));
    EXPECT_EQ(call("ValConverted", {3}), Value(false));
    EXPECT_EQ(call("preconvertedcalclevelval", {2}), Value("1,000"));
}

TEST_F(EngineMembers, DriveTheCalculator) {
    // Gives 9 + 81, then log base 3 of 81 = 4, raised by 2 to 6; turning the + at level 1 into *
    // makes it 9 * 6 = 54.
    call("Assemblenum", {"9"});
    call("ProcBinaryOP", {"+"});
    call("LoadConst", {"Gas", "8.1E1"});
    call("LogN", {3});
    object.setMember("nincval", 2);
    call("UnaryOperator", {"incx"});
    call("ChangeOperator", {"1", "*"});
    call("ProcBinaryOP", {"="});
    EXPECT_EQ(keyed.value(), 54);
}

TEST_F(EngineMembers, RefuseWhatTheCalculatorCannotHold) {
    EXPECT_THROW(call("ValueStack", {16, 1}), Error);
    EXPECT_THROW(call("OpStack", {1, 4}), Error);
    EXPECT_THROW(call("ProcBinaryOP", {"x"}), Error);
    EXPECT_THROW(call("Assemblenum", {""}), Error);
    // With no operation pending, neither call may upset the next calculation.
    call("PopOperator");
    call("DoBinaryOp", {"+"});
    EXPECT_EQ(keyed.press("1 + 1 =").value(), 2);
}

} // namespace
} // namespace nb::calc
