#include "platform/tables/field.h"

#include <algorithm>
#include <limits>

namespace nb {

FieldHandle::FieldHandle(QString name) : name_(std::move(name)) {}

FieldHandle::FieldHandle(Schema& schema, const FieldInfo& field)
    : name_(field.name), declaredIndex_(schema.addField(field)) {}

int FieldHandle::wholeNumber(const Value& value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(value.number(), Limits::min(), Limits::max()));
}

} // namespace nb
