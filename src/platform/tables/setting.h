#pragma once

#include "platform/core/value.h"
#include "platform/tables/field.h"

#include <QString>

#include <limits>
#include <type_traits>

namespace nb {

/// A field of the settings record with its default and its range, whatever its type.
class SettingInfo {
public:
    const FieldInfo& field() const { return field_; }
    const QString& key() const { return field_.name; }
    const Value& defaultValue() const { return default_; }
    /// Whether a stored value is of the setting's kind and within its range.
    bool accepts(const Value& value) const;

protected:
    static constexpr double unlimited = std::numeric_limits<double>::max();

    SettingInfo(FieldInfo field, Value defaultValue, double lowest, double highest);

private:
    FieldInfo field_;
    Value default_;
    double lowest_;
    double highest_;
};

/// A setting that lasts between runs: a bool, an int, an enum, a double, a text or a date.
///
///     inline const Setting<int> decimalsEntry{"ndecimals", 4, 1, 14};
template <typename T>
class Setting : public SettingInfo {
public:
    explicit Setting(const QString& key, const T& defaultValue = T{})
        : SettingInfo({key, Field<T>::kind()}, Field<T>::toValue(defaultValue), -limit(), limit()) {}
    Setting(const QString& key, T defaultValue, T lowest, T highest)
        : SettingInfo({key, Field<T>::kind()}, Field<T>::toValue(defaultValue), static_cast<double>(lowest),
                      static_cast<double>(highest)) {}

private:
    static constexpr double limit() {
        return std::is_floating_point_v<T> ? unlimited : std::numeric_limits<int>::max();
    }
};

} // namespace nb
