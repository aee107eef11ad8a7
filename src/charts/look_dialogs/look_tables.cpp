/*
 * Defines the three tables of named looks from shared column lists, so that their fields follow
 * the same columns as the dialogs' controls. The backup table also ships one record, built from a
 * default-constructed look.
 */
#include "charts/look_dialogs/look_tables.h"

#include "charts/look/look_settings.h"

namespace nb::charts {
namespace {

/// The revert copy that the program ships: the look of a new chart.
std::vector<RecordValues> defaultParameterSet() {
    RecordValues values{QString("Default")};
    const chart::Look look;
    // The values follow the schema's order, name first and then the columns. A column without a
    // look setting takes the default label limit.
    for (const LookColumn& column : parameterSetColumns())
        values.push_back(column.setting.isEmpty() ? settings::labelLimit.defaultValue()
                                                  : column.fromLook(look));
    return {values};
}

} // namespace

LookTableSchema::LookTableSchema(const QString& table, const QString& nameField, Columns columns,
                                 int nameWidth, ShippedRows rows)
    : Schema(table, std::move(rows)), name(*this, nameField, FieldWidth{nameWidth}) {
    // Put off until first use, so that constructing these global schemas does not call the column
    // function yet.
    addFieldsOnFirstUse([columns] {
        std::vector<FieldInfo> fields;
        for (const LookColumn& column : columns())
            fields.push_back({column.column, column.fieldKind()});
        return fields;
    });
}

const LookTableSchema chartParameters{"ChartParameters", "Paraname", parameterSetColumns};
const LookTableSchema chartParamsBackup{"ChartParamsBackup", "Paraname", parameterSetColumns, 0,
                                        defaultParameterSet};
const LookTableSchema chartProfiles{"ChartProfiles", "ProfileNam", profileColumns, profileNameWidth};

} // namespace nb::charts
