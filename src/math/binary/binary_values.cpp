/*
 * Reads typed operands as binary, decimal or hexadecimal, computes on them and returns each result
 * in all three forms. kindOf decides how a text is read and valueOf follows that decision. Bit
 * operations first bring both operands into 32 bits, while rotation works on the digits as typed.
 * resultOf then turns the number into its displayed forms.
 */
#include "math/binary/binary_values.h"

#include "lib/integers/number_bases.h"
#include "platform/core/number_text.h"
#include "platform/core/rounding.h"

#include <cmath>
#include <cstdint>

namespace nb::math {
namespace {

constexpr double binaryLimit = 1'099'511'627'776.0; // 2^40
// The range spans signed and unsigned 32-bit numbers alike, so both -1 and 4294967295 are
// accepted.
constexpr double lowest32 = -2'147'483'648.0;
constexpr double highest32 = 4'294'967'295.0;
constexpr int bitsInWord = 32;

QString withoutLast(QString text, QChar letter) {
    if (text.endsWith(letter, Qt::CaseInsensitive))
        text.chop(1);
    return text;
}

std::optional<std::int32_t> word(double value) {
    if (value < lowest32 || value > highest32 || value != std::floor(value))
        return std::nullopt;
    // The step through 64 bits is needed because converting a negative double straight to an
    // unsigned type is undefined. 4294967295 comes out as -1.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::int64_t>(value)));
}

bool isBitPosition(double position) {
    return position >= 0 && position < bitsInWord && position == std::floor(position);
}

} // namespace

OperandKind kindOf(const QString& text) {
    // The order decides: "101" is binary although it is also valid decimal and hexadecimal, and
    // "12D" is decimal although D is a hexadecimal digit.
    if (lib::isBinaryText(text))
        return OperandKind::Binary;
    if (!text.endsWith('H', Qt::CaseInsensitive) && lib::isTypedDecimal(text))
        return OperandKind::Decimal;
    return OperandKind::Hexadecimal;
}

double valueOf(const QString& text) {
    switch (kindOf(text)) {
    case OperandKind::Binary: return lib::fromBinaryText(text);
    case OperandKind::Decimal: return leadingNumber(withoutLast(text, 'D'));
    case OperandKind::Hexadecimal: return lib::fromHexText(text);
    }
    return 0;
}

BinaryResult resultOf(double value) {
    const double size = std::abs(value);
    // Binary and hexadecimal show the size without its sign; only the decimal form keeps it.
    return {size < binaryLimit ? lib::toBinaryText(size) : QString(), value, lib::toHexText(size)};
}

QString typedAs(const QString& text, OperandKind kind) {
    if (text.isEmpty() || text.startsWith('-') || kindOf(text) == kind)
        return text;
    return text + (kind == OperandKind::Decimal ? "D" : kind == OperandKind::Hexadecimal ? "H" : "");
}

std::optional<double> applyBits(BitOperation operation, double first, double second) {
    const std::optional<std::int32_t> a = word(first);
    const std::optional<std::int32_t> b = word(second);
    if (!a || !b)
        return std::nullopt;
    const auto bits = static_cast<std::uint32_t>(*a);
    // Reads the 32 bits as signed, so a result with its top bit set comes out negative.
    const auto shifted = [&](std::uint32_t result) { return double(static_cast<std::int32_t>(result)); };
    switch (operation) {
    case BitOperation::And: return shifted(bits & static_cast<std::uint32_t>(*b));
    case BitOperation::Or: return shifted(bits | static_cast<std::uint32_t>(*b));
    case BitOperation::Xor: return shifted(bits ^ static_cast<std::uint32_t>(*b));
    default: break;
    }
    // Checked only now, since And, Or and Xor take any 32-bit second operand.
    if (!isBitPosition(second))
        return std::nullopt;
    const int position = *b;
    switch (operation) {
    case BitOperation::LeftShift: return shifted(bits << position);
    // Shifts the signed value, so the sign stays: -8 by 1 gives -4.
    case BitOperation::RightShift: return double(*a >> position);
    case BitOperation::Clear: return shifted(bits & ~(1u << position));
    case BitOperation::Set: return shifted(bits | (1u << position));
    case BitOperation::Test: return (bits >> position) & 1u ? 1.0 : 0.0;
    default: break;
    }
    return std::nullopt;
}

std::optional<BinaryResult> complementOf(const QString& text) {
    if (kindOf(text) == OperandKind::Binary) {
        // The typed width counts: "0101" becomes "1010", which is 10.
        return resultOf(lib::fromBinaryText(lib::invertBits(text)));
    }
    const std::optional<std::int32_t> value = word(valueOf(text));
    if (!value)
        return std::nullopt;
    // 5 gives -6, and 4294967295, held as -1, gives 0.
    return resultOf(-double(*value) - 1);
}

BinaryResult rotated(const QString& text, const QString& count, bool left) {
    const double positions = integerPart(leadingNumber(withoutLast(count.trimmed(), 'D')));
    // Taken before rotating, because hexadecimal "D12" can turn into "12D", which would read as
    // decimal.
    const OperandKind kind = kindOf(text);
    const QString digits =
        lib::rotateText(text, positions, left ? lib::Rotation::Left : lib::Rotation::Right);
    switch (kind) {
    case OperandKind::Binary: return resultOf(lib::fromBinaryText(digits));
    case OperandKind::Decimal: return resultOf(leadingNumber(digits));
    case OperandKind::Hexadecimal: return resultOf(lib::fromHexText(digits));
    }
    return {};
}

} // namespace nb::math
