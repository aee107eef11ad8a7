#pragma once

#include "charts/look/look_columns.h"
#include "platform/tables/field.h"
#include "platform/tables/setting.h"

namespace nb::charts {

/// The most characters of a profile's name.
constexpr int profileNameWidth = 15;

/// A table of named looks: a name field, then the fields of a list of stored look fields.
struct LookTableSchema : Schema {
    using Columns = const std::vector<LookColumn>& (*)();

    LookTableSchema(const QString& table, const QString& nameField, Columns columns, int nameWidth = 0,
                    ShippedRows rows = {});

    TextField name;
};

/// The named parameter sets of the titles dialog, in the order in which they were stored.
extern const LookTableSchema chartParameters;
/// The one record to which the titles dialog reverts: the chart as it was when the dialog opened.
extern const LookTableSchema chartParamsBackup;
/// The named colour profiles, in the order of their names.
extern const LookTableSchema chartProfiles;

namespace settings {
/// Picking a parameter set recalls it at once.
inline const Setting<bool> autoRecall{"lccautosel"};
/// A recall also redraws the chart.
inline const Setting<bool> autoUpdate{"lccautoup"};
/// Choosing saved labels closes the labels dialog.
inline const Setting<bool> autoExit{"lccautoex"};
} // namespace settings

} // namespace nb::charts
