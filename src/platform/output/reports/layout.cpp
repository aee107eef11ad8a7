/*
 * A field name becomes a handle first; the reading function keeps its own copy.
 */
#include "platform/output/reports/layout.h"

namespace nb::output {

Source::Source(const FieldHandle& field) : read_([field](Record record) { return record.value(field); }) {}

Source::Source(const QString& fieldName) : Source(FieldHandle(fieldName)) {}

} // namespace nb::output
