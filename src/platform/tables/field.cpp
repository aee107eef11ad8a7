/*
 * Keeps a field's name and, when a schema is given, declares the field there and stores the
 * resulting index.
 */
#include "platform/tables/field.h"

#include "platform/core/rounding.h"

namespace nb {

FieldHandle::FieldHandle(QString name) : name_(std::move(name)) {}

FieldHandle::FieldHandle(Schema& schema, const FieldInfo& field)
    : name_(field.name), declaredIndex_(schema.addField(field)) {}

int FieldHandle::wholeNumber(const Value& value) {
    return clampedInt(value.number());
}

} // namespace nb
