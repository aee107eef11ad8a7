#pragma once

#include "platform/tables/field.h"
#include "platform/tables/setting.h"

namespace nb::expr {

/// The free-form calculator's history text, in its one record. Lines end in a carriage return.
struct CalcHistorySchema : Schema {
    CalcHistorySchema() : Schema("CalcHistory", 1) {}
    MemoField text{*this, "calchist"};
};
inline const CalcHistorySchema calcHistoryTable;

/// One record for each history line that a computation wrote.
struct FreeFormResultSchema : Schema {
    using Schema::Schema;
    NumberField line{*this, "nlineno"};
    NumberField number{*this, "nresult"};
    TextField text{*this, "cresult", FieldWidth{254}};
};
inline const FreeFormResultSchema freeFormResultTable{"FreeFormResultsHistory"};

/// The distinct expressions that the free-form calculator has stored, in the order they came.
struct StoredExpressionSchema : Schema {
    using Schema::Schema;
    TextField expression{*this, "cexpr", FieldWidth{254}};
};
inline const StoredExpressionSchema storedExpressionTable{"ComputeHistory"};

/// Whether "Clear" asks first.
inline const Setting<bool> confirmClear{"fflcc", true};
/// Whether closing forgets the stored expressions.
inline const Setting<bool> forgetOnExit{"fflfon", false};
/// Where new lines go: 1 at the bottom, 2 at the top; 0 reads as 2.
inline const Setting<int> historySequence{"ffseq", 2};

} // namespace nb::expr
