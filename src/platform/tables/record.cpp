/*
 * Hands reads and writes of a record on to its table, under the record's number, and builds the
 * sort keys of an order. Names and field handles are first turned into an index, by which the
 * table is asked. The methods can be const because a write changes the table and not the handle.
 */
#include "platform/tables/record.h"

#include "platform/tables/table.h"

#include <utility>

namespace nb {

void Record::set(std::initializer_list<FieldValue> values) const {
    for (const FieldValue& entry : values)
        setValue(entry.field, entry.value);
}

const Value& Record::value(const FieldHandle& field) const {
    return table_->value(number_, table_->fieldIndex(field));
}

const Value& Record::value(int fieldIndex) const {
    return table_->value(number_, fieldIndex);
}

const Value& Record::value(const QString& fieldName) const {
    return table_->value(number_, table_->fieldIndex(fieldName));
}

void Record::setValue(const FieldHandle& field, Value value) const {
    table_->setValue(number_, table_->fieldIndex(field), std::move(value));
}

void Record::setValue(int fieldIndex, Value value) const {
    table_->setValue(number_, fieldIndex, std::move(value));
}

void Record::setValue(const QString& fieldName, Value value) const {
    table_->setValue(number_, table_->fieldIndex(fieldName), std::move(value));
}

RecordValues Record::values() const {
    RecordValues result;
    const int width = static_cast<int>(table_->fields().size());
    result.reserve(width);
    for (int index = 0; index < width; ++index)
        result.push_back(value(index));
    return result;
}

// Goes by the length of `values`: with three values, fields 0 to 2 are written and later ones keep
// their content.
void Record::setValues(const RecordValues& values) const {
    for (int index = 0; index < std::ssize(values); ++index)
        setValue(index, values[index]);
}

bool Record::isMarked() const {
    return table_->isMarked(number_);
}

void Record::setMarked(bool marked) const {
    table_->setMarked(number_, marked);
}

SortKey::SortKey(const FieldHandle& field) : of([field](Record record) { return record.value(field); }) {}

SortKey::SortKey(std::function<Value(Record)> computed) : of(std::move(computed)) {}

// Flips the direction rather than setting it, so applying it twice gives back the first order.
SortKey descending(SortKey key) {
    key.isDescending = !key.isDescending;
    return key;
}

// Compares upper-case copies: "Apple" and "apple" become equal keys and so stay in their earlier
// order.
SortKey ignoringCase(const TextField& field) {
    return SortKey([field](Record record) { return Value(record[field].toUpper()); });
}

} // namespace nb
