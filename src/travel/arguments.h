#pragma once

#include "platform/script/conversion.h"

namespace nb::travel {

/// An opening argument, counted from 0, or null where the opener gave fewer.
inline Value argumentAt(Arguments arguments, size_t place) {
    return place < arguments.size() ? arguments[place] : Value();
}

} // namespace nb::travel
