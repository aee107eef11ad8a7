#pragma once

#include "platform/tables/field.h"
#include "platform/tables/record.h"

#include <algorithm>
#include <array>

namespace nb::expr {

/// The name and value of one slot of an equation: slot 1 is the result, slots 2 to 10 the variables.
struct EquationSlotFields {
    TextField name;
    NumberField value;
};

inline constexpr int equationTabCount = 10;
inline constexpr int equationSlotCount = 10;
inline constexpr int tabStringCount = 5;

/// One record per tab of the Equation Processor. The slots come first, name and value in turn, and
/// the five string variables last: scripts reach both by position.
struct EquationListSchema : Schema {
    EquationListSchema();
    std::array<EquationSlotFields, equationSlotCount> slot;
    TextField equation{*this, "cequation"};
    TextField processedText{*this, "cpreveq"};
    TextField evaluation{*this, "cevx"};
    NumberField variableCount{*this, "nvariables"};
    TextField shownResult{*this, "nvd1"};
    TextField resultType{*this, "crestype", FieldWidth{1}};
    NumberField decimalsPosition{*this, "ndecndx"};
    TextField description{*this, "eq_descrip"};
    NumberField limit{*this, "nlimit"};
    std::array<TextField, tabStringCount> strings;
};
extern const EquationListSchema equationList;

/// How many slots of a tab's record are in use, the result's among them, whatever a script stored.
inline int slotsInUse(const Record& tab) {
    return static_cast<int>(std::clamp(tab[equationList.variableCount], 0.0, double(equationSlotCount)));
}

/// The iteration settings of the processed equation, one row per variable, row 1 the result.
struct VariableNamesSchema : Schema {
    using Schema::Schema;
    TextField name{*this, "cvx"};
    NumberField tab{*this, "npage"};
    NumberField variable{*this, "nvarx"};
    NumberField method{*this, "nmethodx"};
    NumberField direction{*this, "nincdec"};
    NumberField initialValue{*this, "ninitval"};
    NumberField step{*this, "ndeltaval"};
    NumberField amount{*this, "nincamt"};
    NumberField times{*this, "nmaxtimes"};
    NumberField startValue{*this, "nstartval"};
    FlagField resets{*this, "lresetval"};
    FlagField steps{*this, "lautoinc"};
};
inline const VariableNamesSchema variableNames{"VnameList"};

/// A list of loop conditions: "Fixed Repetitions" and comparison operators.
struct ConditionListSchema : Schema {
    using Schema::Schema;
    TextField condition{*this, "condition"};
};
extern const ConditionListSchema conditionLists[6];

/// The variables that a tab may step, one row per slot 2 onwards, the source of its variable list.
struct VariableChoiceSchema : Schema {
    using Schema::Schema;
    TextField variable{*this, "variable"};
};
inline const VariableChoiceSchema variableChoices{"VariableSelect"};

/// The 1000 general string variables: record n is variable n.
struct StringVariablesSchema : Schema {
    using Schema::Schema;
    TextField name{*this, "vname"};
    TextField value{*this, "strval"};
};
inline constexpr int stringVariableCount = 1000;
inline const StringVariablesSchema stringVariables{"StringVariables", stringVariableCount};

} // namespace nb::expr
