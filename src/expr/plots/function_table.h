#pragma once

#include "platform/tables/field.h"

namespace nb::expr {

/// The 200 functions that the function plot draws, one a record; record 1 also holds the look of
/// the whole plot.
struct FunctionDefinitionSchema : Schema {
    using Schema::Schema;
    NumberField number{*this, "nfn_no"};
    FlagField checked{*this, "lchecked"};
    TextField name{*this, "cfn_name"};
    TextField formula{*this, "cfn"};
    NumberField begin{*this, "nbegval"};
    NumberField end{*this, "nendval"};
    NumberField step{*this, "ninc"};
    TextField colorCell{*this, "ccolor"};
    IntField color{*this, "ncolor"};
    NumberField width{*this, "nplotwidth"};
    NumberField tint{*this, "ntranspcy"};
    // The look of the plot, in record 1.
    NumberField xAxisPercent{*this, "nxaxis1"};
    NumberField yAxisPercent{*this, "nyaxis1"};
    NumberField axisWidth{*this, "naxiswidth"};
    IntField xAxisColor{*this, "nxaxiscol"};
    IntField yAxisColor{*this, "nyaxiscol"};
    IntField canvasColor{*this, "ncanvasbc"};
    TextField title{*this, "ctitle"};
};
inline const FunctionDefinitionSchema functionDefinition{"FunctionDefinition",
                                                         ":/plots/function_definition.csv"};

/// How many functions there are.
constexpr int functionCount = 200;

} // namespace nb::expr
