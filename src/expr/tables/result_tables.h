#pragma once

#include "platform/tables/field.h"
#include "platform/tables/setting.h"

namespace nb::expr {

/// The x,y table that the f(x) processor makes; the viewer writes the display copies.
struct MathTableSchema : Schema {
    using Schema::Schema;
    NumberField x{*this, "nx"};
    NumberField y{*this, "ny"};
    NumberField shownX{*this, "nxx"};
    NumberField shownY{*this, "nyy"};
    TextField title{*this, "ctitle"};
};
inline const MathTableSchema mathTable{"MathTable"};

/// The x,y,z table of a pair of formulas.
struct XyzTableSchema : Schema {
    using Schema::Schema;
    NumberField x{*this, "nx"};
    NumberField y{*this, "ny"};
    NumberField z{*this, "nz"};
    NumberField shownX{*this, "nxx"};
    NumberField shownY{*this, "nyy"};
    NumberField shownZ{*this, "nzz"};
    TextField title{*this, "ctitle"};
};
inline const XyzTableSchema xyzTable{"XYZ"};

/// The steps of an iteration over several variables: the result, up to four stepped variables, the
/// step number and the display copies.
struct VariableTableSchema : Schema {
    using Schema::Schema;
    NumberField result{*this, "nva"};
    NumberField first{*this, "nvb"};
    NumberField second{*this, "nvc"};
    NumberField third{*this, "nvd"};
    NumberField fourth{*this, "nve"};
    NumberField step{*this, "nstep"};
    NumberField shownResult{*this, "nvaa"};
    NumberField shownFirst{*this, "nvbb"};
    NumberField shownSecond{*this, "nvcc"};
    NumberField shownThird{*this, "nvdd"};
    NumberField shownFourth{*this, "nvee"};
};
inline const VariableTableSchema variableTable{"VTable"};

/// The steps of an iteration over one variable, with the two names in the first row.
struct EquationTableSchema : Schema {
    using Schema::Schema;
    TextField xName{*this, "cvarx"};
    TextField yName{*this, "cvary"};
    NumberField x{*this, "nx"};
    NumberField y{*this, "ny"};
    NumberField shownX{*this, "nxx"};
    NumberField shownY{*this, "nyy"};
};
inline const EquationTableSchema equationTable{"EqTable"};

/// The saved formulas of the f(x) processor, found by name.
struct FormulaSchema : Schema {
    using Schema::Schema;
    TextField formula{*this, "fx"};
    NumberField method{*this, "method"};
    NumberField begin{*this, "begx"};
    NumberField increment{*this, "inc_x"};
    NumberField limit{*this, "n_inc"};
    NumberField comparison{*this, "ccompare"};
    TextField name{*this, "descript"};
    NumberField x{*this, "xx"};
    FlagField justSaved{*this, "ljustsaved"};
};
inline const FormulaSchema formulaTable{"Formulas"};

/// The names of the seven ways of making a table, in the order of the method list.
struct MethodSchema : Schema {
    using Schema::Schema;
    TextField choice{*this, "choice"};
};
inline const MethodSchema methodTable{"FunctionMethods", ":/expr/function_methods.csv"};

/// The processor's saved formula and its boxes, kept from one opening to the next.
inline const Setting<QString> lastFormulaName{"cfxproceq", QString()};
inline const Setting<int> lastFormulaPosition{"nfxprocli", 1};
inline const Setting<bool> autoPlot{"lfprocaplt", false};
inline const Setting<bool> alternatePlot{"lfprocaltp", false};

} // namespace nb::expr
