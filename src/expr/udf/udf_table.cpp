/*
 * Seeds the table with rows numbered from 1 upward, each giving just its slot number.
 */
#include "expr/udf/udf_table.h"

namespace nb::expr {

UdfSchema::UdfSchema()
    : Schema("UDF", [] {
          std::vector<RecordValues> rows;
          for (int slot = 1; slot <= udfSlots; ++slot)
              rows.push_back({Value(slot)});
          return rows;
      }) {}

} // namespace nb::expr
