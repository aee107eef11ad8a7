/*
 * Registers the script routines that convert, test and rotate binary and hexadecimal digits.
 * Binary digits come in two forms, a text such as "101" or a number whose decimal digits read 101,
 * and the small helpers pick the matching conversion from the kind of the script value. The rest
 * passes straight to the number functions, and nothing is kept between calls.
 */
#include "lib/integers/number_bases.h"
#include "lib/routines/routine_groups.h"
#include "platform/core/number_text.h"
#include "platform/script/routines.h"

namespace nb::lib {
namespace {

// Lets the DECTOBIN routines take any of three kinds of value: a flag counts as 1 or 0, a text
// gives the number it starts with, and anything else is read as a number.
double decimalOf(const Value& value) {
    if (value.isFlag())
        return value.flag() ? 1 : 0;
    return value.isText() ? leadingNumber(value.text()) : value.number();
}

// The kind of the value decides how it is read. The number 101 is one hundred and one, but its
// decimal digits are taken as bits: 4 + 0 + 1 = 5.
double fromBinary(const Value& binary) {
    return binary.isText() ? fromBinaryText(binary.text()) : fromBinaryDigits(binary.number());
}

Rotation rotation(bool left) {
    return left ? Rotation::Left : Rotation::Right;
}

} // namespace

void addNumberBaseRoutines(Routines& routines) {
    const auto bases = routines.category("Binary and Hexadecimal");
    bases.add(
        "DECTOBINc(value)", [](const Value& value) { return toBinaryText(decimalOf(value)); },
        "The binary digits as a text: 5 gives \"101\".");
    // The result only looks binary: 5 comes back as one hundred and one. It suits display and
    // BINTODEC, not arithmetic.
    bases.add(
        "DECTOBIN(value)", [](const Value& value) { return toBinaryDigits(decimalOf(value)); },
        "The binary digits as a number: 5 gives 101.");
    bases.add("BINTODEC(binary)", fromBinary, "The value of binary digits: 101 and \"101\" give 5.");
    bases.add("CBINTODEC(text)", fromDisplayedBinary, "The value of a binary text, which may hold commas.");
    bases.add("IsBinary(number)", hasBinaryDigits, "True when the whole part has only the digits 0 and 1.");
    bases.add("IsBinaryStr(text)", isBinaryText, "True when the text holds only 0 and 1.");
    bases.add("cBitNot(text)", invertBits, "The binary text with every digit inverted.");
    bases.add("SanitizeBinary(text)", significantBits, "The text from its first 1 on, at most 24 digits.");
    bases.add(
        "RotateString(text, positions, left)",
        [](QStringView text, double positions, bool left) {
            return rotateText(text, positions, rotation(left));
        },
        "The text rotated to the right or the left.");
    // Rotates the binary digits of a number, while RotateString rotates the characters of a text.
    // Both turn the script's flag into a Rotation in the same way.
    bases.add(
        "nRotate(number, positions, left)",
        [](double number, double positions, bool left) {
            return rotateBits(number, positions, rotation(left));
        },
        "The binary digits of the number, rotated to the right or the left.");

    bases.add("DecimalToHex(number)", toHexText, "The hexadecimal digits: 255 gives \"FF\".");
    bases.add("cGetHexValue(text)", fromHexText, "The value of a hexadecimal text.");
    bases.add("IsHexStr(text)", isHexText, "True when the text holds only 0 to 9 and A to F.");
    // D is a hexadecimal digit and also the mark that may close a decimal value. A text such as
    // 12D could be either, so this test leaves it to lIsDecimalStr, while IsHexStr accepts it as
    // plain digits.
    bases.add("lIsHexStr(text)", isTypedHex,
              "True for a hexadecimal value, which may end in H but not in D.");
    bases.add("lIsDecimalStr(text)", isTypedDecimal, "True for decimal digits, which may end in D.");
}

} // namespace nb::lib
