#pragma once

#include "platform/tables/field.h"

#include <array>
#include <optional>
#include <vector>

namespace nb {
class Store;
class Record;
} // namespace nb

namespace nb::expr {

/// The library of named equations, with or without the values and iteration settings of their tab.
struct SavedEquationsSchema : Schema {
    SavedEquationsSchema();
    TextField name{*this, "eq_desc"};
    TextField equation{*this, "c_equation"};
    FlagField justSaved{*this, "ljustsaved"};
    FlagField withData{*this, "lwithdata"};
    std::array<NumberField, 10> values;
    FlagField iterates{*this, "lauto"};
    NumberField direction{*this, "logv"};
    NumberField variablePosition{*this, "nc3li"};
    NumberField step{*this, "ninc"};
    NumberField watchedPosition{*this, "nc5li"};
    NumberField comparisonPosition{*this, "nc4li"};
    NumberField until{*this, "ncpval"};
    FlagField recordsSteps{*this, "lsaveres"};
};
extern const SavedEquationsSchema savedEquations;

/// How a tab stepped a variable, as a saved equation keeps it.
struct SavedIteration {
    int direction = 1;
    int variablePosition = 1;
    double step = 0;
    int watchedPosition = 1;
    int comparisonPosition = 1;
    double until = 0;
    bool recordsSteps = true;
};

/// The values of a tab, kept "With Data": the result and the variables of slots 2 to 10.
struct SavedData {
    std::array<double, 10> values{};
    /// Only while the tab's iteration options were shown.
    std::optional<SavedIteration> iteration;
};

/// The saved equations in the order of the list: by name, upper-cased.
std::vector<int> savedInListOrder(Store& store);

/// The saved equation of exactly that name, blanks at its ends aside.
std::optional<int> findSavedEquation(Store& store, const QString& name);

/// Saves an equation under a name, into the row given or a new one, and marks it as just saved.
/// Gives its record number.
int saveEquation(Store& store, std::optional<int> row, const QString& name, const QString& equation,
                 const std::optional<SavedData>& data);

/// Writes a tab's values and iteration into a saved equation.
void storeData(Record saved, const SavedData& data);

/// What a saved equation keeps of its tab, if it was saved with its data.
std::optional<SavedData> savedData(const Record& row);
/// The values and iteration that a saved equation holds, whether saved with its data or not.
SavedData dataIn(const Record& row);

/// Deletes a saved equation for good.
void deleteSavedEquation(Store& store, int row);

} // namespace nb::expr
