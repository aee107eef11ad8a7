#pragma once

#include "platform/chart/look.h"
#include "platform/core/value.h"

#include <QString>

#include <functional>
#include <vector>

namespace nb::charts {

/// One setting of a chart's look as tables, controls and scripts hold it: a text, a flag or a number.
/// Colours are colour numbers, and a choice is the number that its enumeration gives it.
struct LookField {
    QString name;
    std::function<Value(const chart::Look&)> read;
    std::function<void(chart::Look&, const Value&)> write; ///< Brings a number into its range.
};

/// Every setting of the look.
const std::vector<LookField>& lookFields();

/// The setting of that name; an Error when there is none.
const LookField& lookField(const QString& name);

/// The alpha for a transparency in percent.
int alphaOfTransparency(double percent);

} // namespace nb::charts
