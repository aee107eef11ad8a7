#pragma once

#include "platform/tables/field.h"

namespace nb::memory {

struct KeyCaptionSchema : Schema {
    using Schema::Schema;

    TextField caption{*this, "cbutton"};
};

/// What the eight function keys do and, in record 9, what the global key does.
inline const KeyCaptionSchema keyCaptionTable{"SavedCalcButtons", ":/memory/key_captions.csv"};

} // namespace nb::memory
