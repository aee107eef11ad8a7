/*
 * Builds the tables behind the equation tabs: the record layout with its ten starting records, and
 * six lists of loop conditions. The schemas are given functions that make the first rows instead
 * of the rows themselves.
 */
#include "expr/equations/equation_tables.h"

namespace nb::expr {
namespace {

// The names have to agree with those that process writes into evaluation texts: the value of slot
// 3 is nv3 here and NV3 there.
EquationSlotFields makeSlot(Schema& schema, int number) {
    // The braces build the name before the value, which keeps the fields in turn.
    return {TextField{schema, QStringLiteral("v%1").arg(number)},
            NumberField{schema, QStringLiteral("nv%1").arg(number)}};
}

TextField stringField(Schema& schema, int number) {
    return TextField{schema, QStringLiteral("sv%1").arg(number)};
}

std::vector<RecordValues> blankTabs(const EquationListSchema& schema) {
    RecordValues values = schema.initialValues();
    values[schema.limit.declaredIndex()] = Value(1000.0);
    // Position 3 means two decimals. The type "N" below lets setDecimalsPosition work on a tab
    // before its first result.
    values[schema.decimalsPosition.declaredIndex()] = Value(3.0);
    values[schema.resultType.declaredIndex()] = Value(QStringLiteral("N"));
    return std::vector<RecordValues>(equationTabCount, values);
}

ShippedRows conditionRows(bool withFixedCount) {
    return [withFixedCount] {
        // The order counts, because the iteration window stores the chosen position: ">=" is 2
        // with the fixed count in front and 1 without it.
        QStringList texts{">=", ">", "<=", "<", "==", "<>"};
        if (withFixedCount)
            texts.prepend(QStringLiteral("Fixed Repetitions"));
        std::vector<RecordValues> rows;
        for (const QString& text : texts)
            rows.push_back({Value(text)});
        return rows;
    };
}

} // namespace

// The base is constructed before the fields that blankTabs reads, so it gets a function to call
// later and not finished rows.
EquationListSchema::EquationListSchema()
    : Schema(QStringLiteral("VariableList2"), [this] { return blankTabs(*this); }),
      slot{makeSlot(*this, 1), makeSlot(*this, 2), makeSlot(*this, 3), makeSlot(*this, 4),
           makeSlot(*this, 5), makeSlot(*this, 6), makeSlot(*this, 7), makeSlot(*this, 8),
           makeSlot(*this, 9), makeSlot(*this, 10)},
      strings{stringField(*this, 1), stringField(*this, 2), stringField(*this, 3), stringField(*this, 4),
              stringField(*this, 5)} {}

const EquationListSchema equationList;

const ConditionListSchema conditionLists[6] = {
    {QStringLiteral("Conditions"), conditionRows(true)},
    {QStringLiteral("Conditions1"), conditionRows(true)},
    {QStringLiteral("Conditions2"), conditionRows(true)},
    {QStringLiteral("Conditions3"), conditionRows(true)},
    {QStringLiteral("Conditions4"), conditionRows(true)},
    {QStringLiteral("Conditions1a"), conditionRows(false)},
};

} // namespace nb::expr
