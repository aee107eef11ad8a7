#pragma once

#include "platform/chart/look.h"
#include "platform/tables/field.h"

namespace nb::charts {

/// The chart window's list of types.
struct ChartTypeSchema : Schema {
    using Schema::Schema;
    TextField name{*this, "ccharttype"};
    Field<chart::Type> type{*this, "nchart"};
    FlagField refusesNegatives{*this, "lnotneg"};
};
inline const ChartTypeSchema chartTypes{"ChartTypes", ":/charts/chart_types.csv"};

/// The alternate chart window's list of types, which have numbers of their own.
struct AlternateChartTypeSchema : Schema {
    using Schema::Schema;
    TextField name{*this, "ccharttype"};
    IntField number{*this, "nchart"};
    IntField seriesNeeded{*this, "numreqvar"};
};
inline const AlternateChartTypeSchema alternateChartTypes{"ChartType", ":/charts/alternate_chart_types.csv"};

/// The names of the colour schemes, in the order of `chart::ColorScheme`.
struct ColorOptionSchema : Schema {
    using Schema::Schema;
    TextField name{*this, "colortype"};
};
inline const ColorOptionSchema colorOptions{"ColorOptions", ":/charts/color_options.csv"};

/// The labels and formats that charts were saved with.
struct SavedChartLabelsSchema : Schema {
    using Schema::Schema;
    TextField name{*this, "cChartName"};
    TextField title{*this, "ctitle"};
    TextField xCaption{*this, "cxaxis"};
    TextField yCaption{*this, "cyaxis"};
    IntField labelLimit{*this, "nmaxvals"};
    IntField typePosition{*this, "ncharttype"};
    IntField depthPosition{*this, "ndepth"};
    IntField transparency{*this, "ntranspar"};
    IntField scope{*this, "nscope"};
};
inline const SavedChartLabelsSchema savedChartLabels{"SavedChartLabels"};

} // namespace nb::charts
