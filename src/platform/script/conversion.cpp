/*
 * Converts colours to and from script numbers, and settles what a left-out argument means for the
 * typed conversions.
 */
#include "platform/script/conversion.h"

namespace nb {
namespace {

constexpr int channelBits = 8;
constexpr int channelMask = 0xFF;

} // namespace

// Red 255, green 128, blue 0 gives 255 + 128 * 256 = 33023; alpha is dropped.
int colorNumber(const QColor& color) {
    return color.red() | (color.green() << channelBits) | (color.blue() << 2 * channelBits);
}

QColor colorFromNumber(int number) {
    return {number & channelMask, (number >> channelBits) & channelMask,
            (number >> 2 * channelBits) & channelMask};
}

const Value& conversion::valueAt(Arguments arguments, std::size_t position) {
    static const Value leftOut{false};
    return position < arguments.size() ? arguments[position] : leftOut;
}

bool conversion::isAbsent(Arguments arguments, std::size_t position, Value::Kind kind) {
    if (position >= arguments.size())
        return true;
    // For these kinds .F. is a real argument, so only a missing position counts as absent.
    const bool falseIsAValue = kind == Value::Kind::Flag || kind == Value::Kind::Null;
    const Value& value = arguments[position];
    return !falseIsAValue && value.isFlag() && !value.flag();
}

} // namespace nb
