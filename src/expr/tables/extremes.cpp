#include "expr/tables/extremes.h"

#include "platform/tables/table.h"

namespace nb::expr {

Extreme findExtreme(Table& table, const QString& field, const QString& companionField, bool largest) {
    const int count = table.count();
    if (count == 0)
        return {};
    const int valueIndex = table.fieldIndex(field);
    const int companionIndex = table.fieldIndex(companionField);
    auto number = [&table](int record, int index) {
        return NumberField::fromValue(table.value(record, index));
    };
    Extreme extreme{number(1, valueIndex), number(1, companionIndex), 1};
    for (int record = 2; record <= count; ++record) {
        const double value = number(record, valueIndex);
        if (largest ? value > extreme.value : value < extreme.value)
            extreme = {value, number(record, companionIndex), record};
    }
    return extreme;
}

} // namespace nb::expr
