/*
 * Checks a value for a setting: its kind must equal the default's, and a number must also lie
 * between the bounds, both included.
 */
#include "platform/tables/setting.h"

#include <utility>

namespace nb {

SettingInfo::SettingInfo(FieldInfo field, Value defaultValue, double lowest, double highest)
    : field_(std::move(field)), default_(std::move(defaultValue)), lowest_(lowest), highest_(highest) {}

bool SettingInfo::accepts(const Value& value) const {
    if (value.kind() != default_.kind())
        return false;
    return !value.isNumber() || (value.number() >= lowest_ && value.number() <= highest_);
}

} // namespace nb
