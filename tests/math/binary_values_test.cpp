/*
 * Checks how typed text is recognised as binary, decimal or hexadecimal, how a value is written so
 * that it reads back as the same kind, and how bit operations behave at the edges of a 32-bit
 * word.
 */
#include "math/binary/binary_values.h"

#include <gtest/gtest.h>

namespace nb::math {
namespace {

TEST(BinaryValues, ReadsAnOperandByItsLook) {
    // Digits 0 and 1 alone mean binary, and a final D or H names the kind. AD is still
    // hexadecimal, 10 * 16 + 13 = 173, since A is no decimal digit.
    const std::tuple<const char*, OperandKind, double> cases[] = {
        {"", OperandKind::Binary, 0},          {"10", OperandKind::Binary, 2},
        {"10D", OperandKind::Decimal, 10},     {"10d", OperandKind::Decimal, 10},
        {"10H", OperandKind::Hexadecimal, 16}, {"1A", OperandKind::Hexadecimal, 26},
        {"25", OperandKind::Decimal, 25},      {"AD", OperandKind::Hexadecimal, 173},
    };
    for (const auto& [text, kind, value] : cases) {
        EXPECT_EQ(kindOf(text), kind) << text;
        EXPECT_EQ(valueOf(text), value) << text;
    }
}

TEST(BinaryValues, MarksATextThatWouldReadAsAnotherKind) {
    // Unmarked, 11 would read back as binary 3; 25 can't be binary and needs no mark.
    EXPECT_EQ(typedAs("11", OperandKind::Decimal), "11D");
    EXPECT_EQ(typedAs("25", OperandKind::Decimal), "25");
    EXPECT_EQ(typedAs("25", OperandKind::Hexadecimal), "25H");
    EXPECT_EQ(typedAs("1F", OperandKind::Hexadecimal), "1F");
    EXPECT_EQ(typedAs("-6", OperandKind::Decimal), "-6");
    EXPECT_EQ(typedAs("", OperandKind::Decimal), "");
    for (const char* text : {"11", "25", "0", "1"})
        EXPECT_EQ(valueOf(typedAs(text, OperandKind::Decimal)), QString(text).toDouble()) << text;
}

TEST(BinaryValues, BitOperationsStayInsideAWord) {
    // Bit 31 is the sign bit, so setting it gives the lowest 32-bit value.
    EXPECT_EQ(applyBits(BitOperation::Set, 0, 31), -2147483648.0);
    EXPECT_EQ(applyBits(BitOperation::LeftShift, 3, 31), -2147483648.0);
    EXPECT_EQ(applyBits(BitOperation::Clear, 7, 0), 6);
    // 4294967295 has the same bits as -1, and flipping the lowest gives -2.
    EXPECT_EQ(applyBits(BitOperation::Xor, 4294967295.0, 1), -2);
    EXPECT_EQ(applyBits(BitOperation::Test, 255, 32), std::nullopt);
    EXPECT_EQ(applyBits(BitOperation::And, 4294967296.0, 1), std::nullopt);
    EXPECT_EQ(resultOf(1099511627775.0).binary.size(), 40);
    EXPECT_EQ(resultOf(-6).hex, "6");
}

} // namespace
} // namespace nb::math
